#include "engine/audio/audio_source.h"
#include "game/combat/damage/damage_feedback.h"
#include "support/test.h"

namespace skyrend {
namespace {

AudioClipPtr silence(float seconds) {
  return std::make_shared<const AudioClip>(
      AudioClip{.samples = std::vector<float>(static_cast<std::size_t>(seconds * 44100))});
}

// The clips differ in length, so whether one still plays tells which was drawn.
TEST(HitSounds, ABigHitPlaysABigClipAndEveryClipOfAListIsDrawn) {
  Object& unit = Scene::create("Unit");
  auto& source = unit.add<AudioSource>();
  auto& sounds = unit.add<SimDamageSoundEffects>();
  sounds.audioSource = source;
  sounds.audioClips = {silence(0.1f)};
  sounds.audioClip_bigDamage = {silence(1)};
  const auto playsAfterAWhile = [&](float amount) {
    sounds.Damage({amount, 0});
    Scene::runFor(0.3f);
    const bool playing = source.isPlaying();
    source.stop();
    return playing;
  };
  EXPECT_FALSE(playsAfterAWhile(199));
  EXPECT_TRUE(playsAfterAWhile(200));

  sounds.audioClip_bigDamage.clear();  // a big hit without big clips plays a small one
  EXPECT_FALSE(playsAfterAWhile(500));

  sounds.audioClips = {silence(0.1f), silence(1)};
  int longOnes = 0;
  for (int hit = 0; hit < 40; ++hit) longOnes += playsAfterAWhile(10);
  EXPECT_GT(longOnes, 5);
  EXPECT_LT(longOnes, 35);
}

}  // namespace
}  // namespace skyrend
