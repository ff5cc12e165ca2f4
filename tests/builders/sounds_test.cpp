#include "engine/audio/audio_clip.h"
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
      EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.01f) << path;
    } else {
      EXPECT_LT(std::abs(samples.back()), 0.01f) << path;
    }
  }
}

}  // namespace
}  // namespace skyrend
