/*
 * Carries team voice from the microphone to other players. The manager polls the shared recorder
 * once a frame; the recorder cuts the samples into frames, encodes them and hands the packets to
 * its subscribers within that call. While the recorder's transmitting flag is set, the manager
 * gathers packets into a batch and sends it to each receiver in its list. At the far end the batch
 * goes to the voice player kept under the speaker's actor number, which decodes it and plays it
 * clip by clip. Recording goes on between taps; the flag decides whether packets leave.
 */
#include "game/net/voice/voice_chat.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"
#include "services/realtime/realtime.h"
#include "services/realtime/room_protocol.h"

namespace skyrend {
namespace {

constexpr float kSpeechFloor = 0.01f;  // loudness below which a frame holds no speech
constexpr float kMicOpen = 5;          // s that a tap opens the microphone for

// Compares the frame's root mean square with the floor: samples of 0.005 and -0.005 give 0.005,
// which is quiet. The sum is divided by the length, so the frame must not be empty.
bool quiet(std::span<const float> samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(samples.size())) < kSpeechFloor;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

VoiceChatRecorder& VoiceChatRecorder::instance() {
  static VoiceChatRecorder recorder;
  return recorder;
}

std::vector<std::string> VoiceChatRecorder::AvailableDevices() const {
  return Microphone::devices();
}

// Device and compression are read only when a recording starts; while one runs, the call returns
// at once and leaves its encoder alone. nextPacket_ is not reset, so packet numbers keep rising
// across restarts.
bool VoiceChatRecorder::StartRecording() {
  if (recording_) return true;
  recording_ = Microphone::start(Device, VoiceSettings::kFrequency);
  encoder_ = std::make_unique<VoiceEncoder>(compression);
  heard_.clear();
  return recording_;
}

void VoiceChatRecorder::StopRecording() {
  Microphone::stop();
  recording_ = false;
  transmitting = false;
  heard_.clear();
}

// Numbers start at 1 and are not reused, which lets a holder keep 0 for "no subscription".
int VoiceChatRecorder::subscribe(OnFrame onFrame) {
  listeners_.emplace(nextSubscription_, std::move(onFrame));
  return nextSubscription_++;
}

void VoiceChatRecorder::unsubscribe(int subscription) { listeners_.erase(subscription); }

void VoiceChatRecorder::poll() {
  if (!recording_) return;
  const std::vector<float> heard = Microphone::take();
  heard_.insert(heard_.end(), heard.begin(), heard.end());
  std::size_t used = 0;
  // Only whole frames are taken. If a frame held 320 samples, 700 waiting ones would give two
  // frames, and the last 60 would stay for the next poll.
  for (; heard_.size() - used >= static_cast<std::size_t>(VoiceSettings::kSampleSize);
       used += VoiceSettings::kSampleSize) {
    const std::span<const float> frame(heard_.data() + used, VoiceSettings::kSampleSize);
    // A quiet frame is used up but gets no packet number, so the numbers handed out have no gaps.
    // While transmitting, quiet frames are sent too, or batches would stop filling in a pause.
    if (autoDetectSpeech && !transmitting && quiet(frame)) continue;
    VoiceChat::VoiceChatPacket packet = encoder_->encode(frame, nextPacket_++);
    packet.NetworkId = NetworkId;
    // The loop runs over a copy, so a listener may subscribe or unsubscribe during its call
    // without upsetting it.
    for (const auto& [id, listener] : std::map<int, OnFrame>(listeners_)) listener(packet);
  }
  heard_.erase(heard_.begin(), heard_.begin() + static_cast<std::ptrdiff_t>(used));
}

// ---------------------------------------------------------------------------------------------

COMPONENT(VoiceChatPlayer, FIELDS(myAudio, playbackDelay, heardSamples));

void VoiceChatPlayer::onStart() {
  if (!myAudio) myAudio = get<AudioSource>();
  // Without looping, isPlaying() turns false when the clip ends, and onFrame waits for that before
  // it starts the next clip.
  if (myAudio) myAudio->loop = false;
  if (VoiceSettings::localDebug) {
    ownMicrophone_ = VoiceChatRecorder::instance().subscribe(
        [self = Ref<VoiceChatPlayer>(this)](const VoiceChat::VoiceChatPacket& packet) {
          if (self) self->OnNewSample(packet);
        });
  }
  if (PlayerStarted) PlayerStarted();
}

void VoiceChatPlayer::onDestroy() {
  if (ownMicrophone_ != 0) VoiceChatRecorder::instance().unsubscribe(ownMicrophone_);
}

// Files the packet under its number and takes the lowest number out, so a call decodes one packet
// at most. One that fails to decode is dropped and not tried again.
void VoiceChatPlayer::OnNewSample(const VoiceChat::VoiceChatPacket& packet) {
  lastRecvTime = Clock::now();
  packetsToPlay.try_emplace(packet.PacketId, packet);
  if (packetsToPlay.empty()) return;
  const auto first = packetsToPlay.begin();
  const std::optional<std::vector<float>> samples = decoder_.decode(first->second);
  packetsToPlay.erase(first);
  if (!samples) return;
  // A second at most waits; the oldest goes first when more comes.
  waiting_.insert(waiting_.end(), samples->begin(), samples->end());
  if (waiting_.size() > kMostWaiting) {
    waiting_.erase(waiting_.begin(),
                   waiting_.begin() + static_cast<std::ptrdiff_t>(waiting_.size() - kMostWaiting));
  }
  if (myAudio && !myAudio->isPlaying()) {
    shouldPlay = true;
    // Only a spent delay is set anew, so packets that arrive during the wait do not prolong it.
    // The delay is a tenth of a frame's length: 0.002 s if a frame lasted 0.02 s.
    if (playDelay <= 0) {
      playbackDelay = 0.1f;
      playDelay = playbackDelay * VoiceSettings::kSampleSize / VoiceSettings::kFrequency;
    }
  }
}

// Starts a clip once none plays and the delay has run out. Samples that came while a clip played
// can follow it without a new delay, because playDelay was left at 0.
void VoiceChatPlayer::onFrame() {
  if (!myAudio || myAudio->isPlaying()) return;
  if (!shouldPlay && waiting_.empty()) return;
  playDelay -= Clock::delta();
  if (playDelay > 0 || waiting_.empty()) return;
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = VoiceSettings::kFrequency;
  clip->samples = std::exchange(waiting_, {});
  heardSamples += static_cast<int>(clip->samples.size());
  myAudio->clip = clip;
  myAudio->play();
  shouldPlay = false;
  playDelay = 0;
}

// ---------------------------------------------------------------------------------------------

COMPONENT(VoiceChatManager,
          FIELDS(voiceChatPlayerTemplate, voiceChat_button_image, microphone_button_image),
          MESSAGES(OnJoinedRoom, OnDisconnected, ToggleVoice, ToggleMic, TurnOnVoiceChat,
                   TurnOffVoiceChat, TurnOnMic, TurnOffMic, SlowTurnOffMic, RPC_ChatMemberChanged,
                   RPC_NewSampleArrive));
STATICS(VoiceChatManager, droppedBatches);

void VoiceChatManager::onStart() {
  if (Realtime::offline()) {
    for (const Ref<Button>& button : {voiceChat_button_image, microphone_button_image}) {
      if (button && button->object().parent()) button->object().parent()->setActive(false);
    }
    return;
  }
  voiceChatPlayers.clear();
}

void VoiceChatManager::onFrame() { VoiceChatRecorder::instance().poll(); }

void VoiceChatManager::onDestroy() {
  TurnOffVoiceChat();
  // TurnOffVoiceChat gives the levels back only through a message a second later, too late for a
  // component that is being destroyed, so they are restored here at once.
  restoreLevels();
}

void VoiceChatManager::OnJoinedRoom() {
  if (Realtime::offline()) return;
  VoiceChatRecorder::instance().NetworkId = 0;
  callAfter("TurnOnVoiceChat", 5);
  RefreshButtons();
}

void VoiceChatManager::OnDisconnected() {
  if (!Realtime::offline()) TurnOffMic();
}

void VoiceChatManager::RefreshButtons() {
  if (microphone_button_image) {
    microphone_button_image->selected = blnMicOn;
    microphone_button_image->text = blnMicOn ? "Mic on" : "Mic";
  }
  if (voiceChat_button_image) {
    voiceChat_button_image->selected = blnVoiceOn;
    voiceChat_button_image->text = blnVoiceOn ? "Voice" : "Voice off";
  }
}

void VoiceChatManager::ToggleVoice() {
  const bool wasOn = blnVoiceOn;
  blnVoiceOn = !blnVoiceOn;
  if (!wasOn) {
    object().broadcastRequired("TurnOnVoiceChat");
  } else {
    MessageBoxCaller::notice(object(), "VoiceChat DISABLED!", colors::kRed);
    broadcast("TurnOffVoiceChat");
  }
  RefreshButtons();
}

void VoiceChatManager::ToggleMic() {
  const bool wasOn = blnMicOn;
  blnMicOn = !blnMicOn;
  if (wasOn) {
    broadcast("TurnOffMic");
  } else {
    object().broadcastRequired("TurnOnMic");
  }
  RefreshButtons();
}

void VoiceChatManager::TurnOnVoiceChat() {
  // The property is set before the call goes out, because RebuildListeners at the other end reads
  // enableVoiceChat to choose its receivers.
  Realtime::setPlayerProperties({{"enableVoiceChat", 1}});
  if (const Ref<NetworkView> view = get<NetworkView>()) {
    view->call("RPC_ChatMemberChanged", CallTarget::All);
  }
  blnVoiceOn = true;
  Preferences::setInt("VoiceChatMuted", 0);
  RefreshButtons();
}

// Tells the room only while in one, but shuts the local side in either case. TurnOffMic alone
// would transmit for another second; StopRecording ends that at once.
void VoiceChatManager::TurnOffVoiceChat() {
  if (!Realtime::offline() && Realtime::inRoom()) {
    Realtime::setPlayerProperties({{"enableVoiceChat", 0}});
    if (const Ref<NetworkView> view = get<NetworkView>()) {
      view->call("RPC_ChatMemberChanged", CallTarget::All);
    }
  }
  blnVoiceOn = false;
  TurnOffMic();
  if (mic_requested) {
    VoiceChatRecorder::instance().StopRecording();
    VoiceChatRecorder::instance().unsubscribe(subscription_);
    mic_requested = false;
  }
  RefreshButtons();
  Preferences::setInt("VoiceChatMuted", 1);
}

// The levels are saved only while the sound is not turned down, and given back only while it is:
// otherwise the first closing would set the initial -80 dB, and a second opening save -40.
void VoiceChatManager::saveLevels() {
  if (ducked_) return;
  musicVol = Audio::parameter("musicVol");
  sfxVol = Audio::parameter("sfxVol");
}

void VoiceChatManager::restoreLevels() {
  if (!ducked_) return;
  Audio::setParameter("musicVol", musicVol);
  Audio::setParameter("sfxVol", sfxVol);
  ducked_ = false;
}

// Runs in two stages told apart by mic_requested. The first subscribes, starts recording and ends
// with the microphone closed; later calls turn the sound down and transmit.
Routine VoiceChatManager::TurnOnMic() {
  VoiceChatRecorder& recorder = VoiceChatRecorder::instance();
  co_await nextFrame();  // the platform's answer to the microphone's permission
  const std::vector<std::string> devices = recorder.AvailableDevices();
  if (devices.empty()) {
    MessageBoxCaller::notice(object(),
                             "Permission to use the microphone is OFF.\nPlease allow microphone "
                             "access for this game.",
                             colors::kRed);
    TurnOffMic();
    RefreshButtons();
    co_return;
  }
  saveLevels();
  TurnOnVoiceChat();
  if (!mic_requested) {
    subscription_ = recorder.subscribe(
        [self = Ref<VoiceChatManager>(this)](const VoiceChat::VoiceChatPacket& packet) {
          if (self) self->onRecorded(packet);
        });
    recorder.Device = devices.front();
    if (!recorder.StartRecording()) {
      // mic_requested is still false, so the next try subscribes again; if this subscription
      // stayed, each packet would arrive twice.
      recorder.unsubscribe(subscription_);
      MessageBoxCaller::notice(object(),
                               "Permission to use the microphone is OFF.\nPlease allow "
                               "microphone access for this game.",
                               colors::kRed);
      TurnOffMic();
      RefreshButtons();
      co_return;
    }
    recorder.autoDetectSpeech = true;
    mic_requested = true;
    MessageBoxCaller::notice(object(), "VoiceChat is ENABLED.\n\nTap MIC button to talk.",
                             colors::kRed);
    object().broadcastRequired("TurnOffMic");
    co_return;
  }
  RebuildListeners();
  blnMicOn = true;
  saveLevels();
  Audio::setParameter("musicVol", kDucked);
  Audio::setParameter("sfxVol", kDucked);
  ducked_ = true;
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
  // Drops a part-filled batch from the last time, so old speech does not open the new
  // transmission.
  packet_index = 0;
  recorder.transmitting = true;
  // Restarts the timer instead of adding a second one. After 5 s TurnOffMic runs and waits one
  // more, so a single tap transmits for about 6 s.
  cancel("TurnOffMic");
  callAfter("TurnOffMic", kMicOpen);
  RefreshButtons();
}

void VoiceChatManager::TurnOffMic() {
  cancel("TurnOffMic");
  callAfter("SlowTurnOffMic", 1);
}

void VoiceChatManager::SlowTurnOffMic() {
  VoiceChatRecorder::instance().transmitting = false;
  blnMicOn = false;
  RefreshButtons();
  restoreLevels();
}

// A player who has not published both mySide and enableVoiceChat is left out. Outside a room the
// list ends up empty.
void VoiceChatManager::RebuildListeners() {
  receiver_players.clear();
  if (!Realtime::inRoom()) return;
  for (const Ref<Player>& player : Realtime::otherPlayers()) {
    const auto side = property<int>(player->properties, "mySide");
    const auto enabled = property<int>(player->properties, "enableVoiceChat");
    if (side && *side == Global::playerSide && enabled && *enabled == 1) {
      receiver_players.push_back(player);
    }
  }
}

void VoiceChatManager::RPC_ChatMemberChanged() { RebuildListeners(); }

void VoiceChatManager::onRecorded(const VoiceChat::VoiceChatPacket& packet) {
  if (!VoiceChatRecorder::instance().transmitting) return;
  voice_chat_packet_buffer[static_cast<std::size_t>(packet_index)] = packet;
  // With ten frames to a batch, the first nine packets return here and the tenth sends. The index
  // goes back to 0 before the view is tested, so it stays inside the array even when there is no
  // view.
  if (++packet_index < voice_chat_packet_buffer_size) return;
  packet_index = 0;
  const Ref<NetworkView> view = get<NetworkView>();
  if (!view) return;
  const Bytes batch = VoiceBatch::write(voice_chat_packet_buffer);
  for (const Ref<Player>& listener : receiver_players) {
    if (listener) view->call("RPC_NewSampleArrive", listener, batch);
  }
}

void VoiceChatManager::RPC_NewSampleArrive(const Bytes& bytes) {
  const Ref<Player> speaker = Realtime::sender();
  if (!speaker) return;
  // Only the own side is heard, whatever reached this player.
  const auto side = property<int>(speaker->properties, "mySide");
  const std::optional<std::vector<VoiceChat::VoiceChatPacket>> batch =
      bytes.size() <= room_protocol::kMaxBulkEvent ? VoiceBatch::read(bytes) : std::nullopt;
  if (!side || *side != Global::playerSide || !batch) {
    ++droppedBatches;
    return;
  }
  const auto known = voiceChatPlayers.find(speaker->actorNumber);
  // The entry can outlive its player; then a new one is made below and takes over the same actor
  // number.
  if (known != voiceChatPlayers.end() && known->second) {
    for (const VoiceChat::VoiceChatPacket& packet : *batch) known->second->OnNewSample(packet);
    return;
  }
  if (!voiceChatPlayerTemplate) return;
  Object& made = voiceChatPlayerTemplate.instantiate(&object());
  made.setLocalPosition(Vec3(0));
  made.setActive(true);
  voiceChatPlayers[speaker->actorNumber] = made.get<VoiceChatPlayer>();
}

}  // namespace skyrend
