/*
 * Checks voice chat from the microphone to the speaker's player. The fixture writes a tone to a
 * WAV file that replaces the microphone, sets known sound levels and spawns a VoiceChatManager
 * beside a NetworkView. The tests then open the microphone by message and watch the levels, send
 * encoded batches through the view as remote calls, or read the fed samples directly.
 */
#include "game/net/voice/voice_chat.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "game/core/global.h"
#include "services/realtime/realtime.h"
#include "support/temp_folder.h"
#include "support/test.h"

namespace skyrend {
namespace {

using VoiceChat::VoiceChatCompression;

/// A 16-bit mono WAV file of a tone, as espeak-ng writes speech.
void writeTone(const std::string& path, int rate, float seconds) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(rate * seconds));
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // A peak of 12000 out of 32768 is about 0.37, which leaves some room above the 0.3 that the
    // microphone test demands.
    pcm[i] = static_cast<std::int16_t>(12000 * std::sin(static_cast<float>(i) * 0.12f));
  }
  std::ofstream file(path, std::ios::binary);
  // Writes a number lowest byte first, as the format requires: put(16, 2) gives the bytes 16 and
  // 0.
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  file.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: the header has 44, so 36 plus the
  // samples remain.
  put(36 + bytes, 4);
  file.write("WAVEfmt ", 8);
  // The format chunk has 16 bytes: PCM, one channel, the rate, then bytes per second, bytes per
  // frame and bits per sample. Another sample size or a second channel would change these
  // together.
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  file.write("data", 4);
  put(bytes, 4);
  file.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

class VoiceChatTest : public testing::Test {
 protected:
  void SetUp() override {
    writeTone(folder.path() + "/phrase.wav", 22050, 3);
    // Has to be set before a test opens the microphone, which then hears the file in place of a
    // device.
    setenv("SKYREND_MICROPHONE_FILE", (folder.path() + "/phrase.wav").c_str(), 1);
    Audio::setParameter("musicVol", -6);
    Audio::setParameter("sfxVol", -3);
  }
  void TearDown() override {
    // The recorder is a shared instance, so one left recording would carry over into the next
    // test; the variable, too, would still name this test's file there.
    VoiceChatRecorder::instance().StopRecording();
    unsetenv("SKYREND_MICROPHONE_FILE");
  }

  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  TempFolder folder;
  Object& root = spawnYaml(R"(
    MessageBoxCaller:
    children:
      - name: Voice
        NetworkView: {id: 9}
        VoiceChatManager: {voiceChatPlayerTemplate: objects/VoiceChatPlayer}
  )");
  // This reference and the next are taken from the tree above, so root has to stay declared before
  // them.
  Object& voice = *root.children().front();
  VoiceChatManager& manager = *voice.get<VoiceChatManager>();
};

TEST_F(VoiceChatTest, TheGamesSoundIsTurnedDownOnlyWhileTheMicrophoneIsOpen) {
  // Leaving voice before any use of the microphone leaves the levels as they were.
  manager.TurnOffVoiceChat();
  runUntil([] { return false; }, 1.5f);
  EXPECT_FLOAT_EQ(Audio::parameter("musicVol"), -6);

  voice.broadcast("TurnOnMic");  // the first tap prepares the microphone
  ASSERT_TRUE(runUntil([&] { return manager.mic_requested; }, 1));
  EXPECT_FLOAT_EQ(Audio::parameter("musicVol"), -6);
  voice.broadcast("TurnOnMic");
  ASSERT_TRUE(runUntil([&] { return manager.ducked(); }, 1));
  EXPECT_FLOAT_EQ(Audio::parameter("musicVol"), VoiceChatManager::kDucked);
  voice.broadcast("TurnOnMic");  // opened again while open: the ducked level is not saved
  runUntil([] { return false; }, 0.5f);
  // No message closes the microphone here; it has to stop by itself within 8 s, and the levels
  // must then be the ones set in SetUp, not kDucked.
  ASSERT_TRUE(runUntil([&] { return !manager.ducked(); }, 8));
  EXPECT_FLOAT_EQ(Audio::parameter("musicVol"), -6);
  EXPECT_FLOAT_EQ(Audio::parameter("sfxVol"), -3);
}

TEST_F(VoiceChatTest, OnlyTheOwnSideIsHeardAndBadBatchesAreDropped) {
  Realtime::goOffline();
  // Offline, the calls come back to the player who sent them, so the local player is speaker and
  // listener at once. playerSide is the listener's side and mySide the speaker's; 1 against 2
  // makes the batch come from the other side.
  Global::playerSide = 1;
  Realtime::setPlayerProperties({{"mySide", 2}});
  NetworkView& view = *voice.get<NetworkView>();
  VoiceEncoder encoder(VoiceChatCompression::Speex);
  std::array<VoiceChat::VoiceChatPacket, VoiceSettings::kFramesPerBatch> packets;
  std::vector<float> loud(VoiceSettings::kSampleSize, 0.3f);
  for (std::size_t i = 0; i < packets.size(); ++i) packets[i] = encoder.encode(loud, i);
  const Bytes batch = VoiceBatch::write(packets);
  // The counter is static and may already have counted, so the checks below compare with its value
  // at this point.
  const int before = VoiceChatManager::droppedBatches;
  view.call("RPC_NewSampleArrive", CallTarget::All, batch);
  runUntil([] { return false; }, 0.1f);
  EXPECT_EQ(VoiceChatManager::droppedBatches, before + 1);
  EXPECT_TRUE(manager.voiceChatPlayers.empty());

  Realtime::setPlayerProperties({{"mySide", 1}});
  view.call("RPC_NewSampleArrive", CallTarget::All, Bytes(batch.begin(), batch.end() - 3));
  view.call("RPC_NewSampleArrive", CallTarget::All, batch);  // makes the speaker's player
  view.call("RPC_NewSampleArrive", CallTarget::All, batch);  // and is heard
  ASSERT_TRUE(runUntil([&] { return !manager.voiceChatPlayers.empty(); }, 1));
  EXPECT_EQ(VoiceChatManager::droppedBatches, before + 2);
  VoiceChatPlayer& speaker = *manager.voiceChatPlayers.begin()->second;
  ASSERT_TRUE(runUntil([&] { return speaker.myAudio->isPlaying(); }, 1));
  EXPECT_EQ(speaker.waiting(), 0u);

  // However much arrives at once, at most a second of it waits.
  for (int i = 0; i < 3; ++i) {
    for (auto& packet : packets) speaker.OnNewSample(packet);
  }
  EXPECT_LE(speaker.waiting(), VoiceChatPlayer::kMostWaiting);
}

TEST_F(VoiceChatTest, AFedFileIsWhatTheMicrophoneHears) {
  ASSERT_TRUE(Microphone::start("", VoiceSettings::kFrequency));
  // It hears in real time, as a microphone does.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::vector<float> heard = Microphone::take();
  Microphone::stop();
  EXPECT_GE(heard.size(), static_cast<std::size_t>(VoiceSettings::kFrequency / 2));
  EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.3f);
  // The file's 3 s at 22050 per second are 66150 samples; read at 8000 per second they become
  // 24000, with 5 allowed for rounding.
  EXPECT_NEAR(static_cast<double>(Microphone::readWav(folder.path() + "/phrase.wav", 8000).size()),
              24000, 5);
}

}  // namespace
}  // namespace skyrend
