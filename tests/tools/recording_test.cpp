/*
 * Checks the sound that a run mixes into a WAV file, by reading the file back and by running the
 * recording script on one. WavFile splits a file into its header and its samples; the tests then
 * compare header fields with the number of samples, that number with the seconds played, and the
 * loudness with silence and full scale.
 */
#include <fstream>

#include "support/listening.h"
#include "support/program.h"
#include "support/test.h"

namespace skyrend {
namespace {

// Expects a header of exactly 58 bytes followed by 4-byte float samples up to the end of the file.
struct WavFile {
  std::string header;
  Heard heard;

  explicit WavFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Sized before the read, so that a short or absent file leaves zero bytes and the checks fail
    // on the values.
    header.resize(58);
    file.read(header.data(), 58);
    for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), 4);) {
      heard.samples.push_back(sample);
    }
  }

  std::uint32_t field(std::size_t at) const {
    std::uint32_t value = 0;
    // Copied byte by byte because offsets such as 46 are not multiples of 4. The bytes are taken
    // in the machine's own order, which must be little-endian as in the file.
    std::memcpy(&value, header.data() + at, 4);
    return value;
  }
};

TEST(Journey, ARunMixesTheGameIntoAWavFile) {
  const TempFolder folder;
  const std::string path = folder.path() + "/battle.wav";
  const Outcome run = runProgram("skyrend-drive --record " + path, R"(
    set Global.PlayerAircraftName prop_US_P51D_player
    set Global.PlayerAircraftType land_fighter
    set Global.TerrainPrefabName Terrain_Oahu2
    set Global.SelectedMissionPrefabName default
    scene MainGamePlay
    wait 12
    key Space down
    wait 2
    key Space up
    record )" + folder.path() + "/after.wav\n    wait 1");
  ASSERT_EQ(run.status, 0) << run.output;

  const WavFile battle(path);
  EXPECT_EQ(battle.header.substr(0, 4), "RIFF");
  EXPECT_EQ(battle.header.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(battle.field(24), Audio::kRecordingRate);
  // The offsets follow from the chunks: a format chunk of 18 bytes starting at 20 ends at 38, the
  // sample count of "fact" is at 46, and the data size at 54, just before the samples at 58.
  EXPECT_EQ(battle.header.substr(38, 4), "fact");
  EXPECT_EQ(battle.field(46), battle.heard.samples.size());
  EXPECT_EQ(battle.field(54), 4 * battle.heard.samples.size());
  // The script waits 12 and 2 s, and each key command runs a frame more; the tolerance takes up
  // the rest.
  EXPECT_NEAR(static_cast<float>(battle.heard.samples.size()) / Audio::kRecordingRate, 14.2f, 0.5f);
  // The last three seconds take in the two for which Space is held.
  const Heard flight{
      {battle.heard.samples.end() - Audio::kRecordingRate * 3, battle.heard.samples.end()}};
  EXPECT_GT(flight.decibels(), -30);
  EXPECT_LT(std::ranges::max(battle.heard.samples), 1);
  // The record command replaces the running recording, so this second file holds only the final
  // wait of 1 s.
  const float afterSeconds =
      static_cast<float>(WavFile(folder.path() + "/after.wav").heard.samples.size()) /
      Audio::kRecordingRate;
  EXPECT_NEAR(afterSeconds, 1, 0.05f);
}

TEST(Journey, TheRecordingScriptPrintsTheLevelsAndDrawsTheSpectrogram) {
  const TempFolder folder;
  // The tools folder lies beside the content folder.
  const std::string tools =
      std::filesystem::path(ContentFiles::defaultFolder()).parent_path() / "tools";
  const Outcome run = runProgram(
      fmt::format("echo 'wait 8' > {0}/title.drive && SKYREND_DRIVE=skyrend-drive {1}/record_sound "
                  "{0}/title.drive {0}/title.wav",
                  folder.path(), tools));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "8.000000")) << run.output;  // s
  EXPECT_TRUE(contains(run.output, "RMS     amplitude") &&
              !contains(run.output, "RMS     amplitude:     0.000000"))  // the title's music
      << run.output;
  // A missing picture fails too, since file_size throws.
  EXPECT_TRUE(std::filesystem::file_size(folder.path() + "/title.png") > 1000);
}

}  // namespace
}  // namespace skyrend
