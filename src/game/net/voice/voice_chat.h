#pragma once

// Team voice: the microphone's frames go, ten to a batch, to the players of one's own side who
// take part, and each speaker is heard through a voice player of its own.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "services/voice/voice_codec.h"

namespace skyrend {

class AudioSource;
class Button;
class Player;

/// Cuts what the microphone hears into numbered, encoded frames, and hands them to those who
/// listen while it records.
class VoiceChatRecorder {
 public:
  using OnFrame = std::function<void(const VoiceChat::VoiceChatPacket&)>;

  static VoiceChatRecorder& instance();

  int NetworkId = 0;
  std::string Device;
  bool transmitting = false;
  /// Frames that carry no speech are kept back.
  bool autoDetectSpeech = false;
  VoiceChat::VoiceChatCompression compression = VoiceChat::VoiceChatCompression::Speex;

  std::vector<std::string> AvailableDevices() const;
  bool StartRecording();
  void StopRecording();
  bool recording() const { return recording_; }
  int subscribe(OnFrame onFrame);
  void unsubscribe(int subscription);
  /// Takes what the microphone heard; once a frame.
  void poll();

 private:
  bool recording_ = false;
  std::vector<float> heard_;
  std::uint64_t nextPacket_ = 0;
  std::unique_ptr<VoiceEncoder> encoder_;
  std::map<int, OnFrame> listeners_;
  int nextSubscription_ = 1;
};

/// Plays one speaker's frames, in the order they come, after a short start delay.
class VoiceChatPlayer final : public Component {
 public:
  static constexpr std::size_t kMostWaiting = VoiceSettings::kFrequency;  ///< samples: a second

  Ref<AudioSource> myAudio;
  float playDelay = 0;
  bool shouldPlay = false;
  float lastRecvTime = 0;
  float playbackDelay = 0.1f;
  int heardSamples = 0;  ///< samples that have begun to play, for whoever watches
  std::map<std::uint64_t, VoiceChat::VoiceChatPacket> packetsToPlay;
  std::function<void()> PlayerStarted;  ///< raised at start

  void OnNewSample(const VoiceChat::VoiceChatPacket& packet);
  float LastRecvTime() const { return lastRecvTime; }
  /// Samples decoded and not yet playing.
  std::size_t waiting() const { return waiting_.size(); }

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  VoiceDecoder decoder_;
  std::vector<float> waiting_;
  int ownMicrophone_ = 0;  ///< the subscription to the own recorder while debugging
};

/// Publishes whether the local player takes part, keeps the listeners of the own side, sends the
/// microphone's batches to them and turns the game's sound down while it is open.
class VoiceChatManager final : public Component {
 public:
  static constexpr int voice_chat_packet_buffer_size = VoiceSettings::kFramesPerBatch;
  static constexpr float kDucked = -40;  ///< dB of music and effects while the microphone is open
  /// Batches that were refused: malformed, oversized or from the other side.
  static inline int droppedBatches = 0;

  Template voiceChatPlayerTemplate;
  std::vector<Ref<Player>> receiver_players;
  std::map<int, Ref<VoiceChatPlayer>> voiceChatPlayers;
  Ref<Button> voiceChat_button_image;
  Ref<Button> microphone_button_image;
  std::array<VoiceChat::VoiceChatPacket, voice_chat_packet_buffer_size> voice_chat_packet_buffer;
  bool blnMicOn = false;
  bool mic_requested = false;
  float musicVol = -80;
  float sfxVol = -80;
  bool blnVoiceOn = false;
  int packet_index = 0;

  void OnJoinedRoom();
  void OnDisconnected();
  void ToggleVoice();
  void ToggleMic();
  void TurnOnVoiceChat();
  void TurnOffVoiceChat();
  Routine TurnOnMic();
  void TurnOffMic();
  void SlowTurnOffMic();
  void RPC_ChatMemberChanged();
  void RPC_NewSampleArrive(const Bytes& batch);
  void RefreshButtons();
  void RebuildListeners();
  bool ducked() const { return ducked_; }

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  void onRecorded(const VoiceChat::VoiceChatPacket& packet);
  void saveLevels();
  void restoreLevels();

  int subscription_ = 0;
  bool ducked_ = false;
};

}  // namespace skyrend
