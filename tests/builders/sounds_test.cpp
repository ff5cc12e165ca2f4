/*
 * Measures the samples of the content's sounds instead of playing them. The first test goes
 * through the whole library for level and for clean ends. The second asks of a list of loud
 * effects that enough of their sound lies above the lowest tones.
 */
#include "engine/audio/audio_clip.h"
#include "support/listening.h"
#include "support/test.h"

namespace skyrend {
namespace {

TEST(Sounds, NoneClipsAndNoneClicksWhereItEndsOrLoops) {
  for (const std::string& path : Library<AudioClip>::paths()) {
    const std::vector<float>& samples = Library<AudioClip>::get(path)->samples;
    float peak = 0, steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]));
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_TRUE(peak > 0.1f && peak < 0.9f) << path << " peaks at " << peak;
    if (ContentFiles::read("sounds/effects")[ContentFiles::stem(path)]["loop"]) {
      // From the last sample back to the first, a loop may jump hardly more than it does inside:
      // with a steepest step of 0.05, up to 0.0505. A larger jump would be heard as a click each
      // time round.
      EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.01f) << path;
    } else {
      EXPECT_LT(std::abs(samples.back()), 0.01f) << path;
    }
  }
}

TEST(Sounds, BlastsShotsAndFireAreHeardWhereSmallSpeakersPlay) {
  // A phone's or a laptop's speaker plays little below 150 Hz: a thump alone would be lost there.
  for (const char* name : {"explosion", "explosion_small", "cannon", "flak_gun", "gun_heavy",
                           "gun_light", "tank_gun", "rocket_launch", "release", "fire"}) {
    const AudioClip& clip = *Library<AudioClip>::get(fmt::format("sounds/{}", name));
    const Heard heard{clip.samples, clip.sampleRate};
    EXPECT_GT(heard.shareAbove(150), 0.55f) << name;
    EXPECT_GT(heard.shareAbove(500), 0.25f) << name;
  }
}

}  // namespace
}  // namespace skyrend
