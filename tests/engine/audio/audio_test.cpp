/*
 * Plays generated tones through the audio system and measures what comes out. Tests with the Sound
 * fixture record the mix and compare loudness or pitch, mostly as a ratio to an earlier
 * measurement, so they don't depend on absolute levels. The SilentSound tests do without a
 * recording and look only at the terminal's output and the state of a source. Sound is made while
 * the scene runs, so each change needs some time to pass before it is measured.
 */
#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "support/listening.h"
#include "support/temp_folder.h"
#include "support/test.h"

namespace skyrend {
namespace {

AudioSource& addTone(float frequency, Vec3 position = {}) {
  auto clip = std::make_shared<AudioClip>();
  // Half a second holds a whole number of waves for the tones used here, 200 at 400 Hz for
  // instance, so the loop joins without a click.
  for (int i = 0; i < clip->sampleRate / 2; ++i) {
    clip->samples.push_back(0.5f * sinDeg(360 * frequency * i / clip->sampleRate));
  }
  Object& object = Scene::create("Tone");
  object.setPosition(position);
  auto& source = object.add<AudioSource>();
  source.clip = clip;
  source.loop = source.playOnEnable = true;
  source.play();
  return source;
}

class Sound : public testing::Test {
 protected:
  Sound() {
    Audio::startRecording();
    ears.add<AudioListener>();
  }

  static float loudness() {
    // Lets the change just made take hold before the tenth of a second that is measured.
    Scene::runFor(0.05f);
    return Heard::over(0.1f).loudness();
  }

  Object& ears = Scene::create("Ears");
};

TEST(SilentSound, TheSpeakersOpenWithoutAWordOnTheTerminal) {
  const TempFolder folder;
  const std::string path = folder.path() + "/terminal";
  const int terminal = dup(STDERR_FILENO);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Redirects the descriptor itself, so that a library that writes past std::cerr is caught too.
  // The terminal is put back before the file is read.
  dup2(file, STDERR_FILENO);
  AudioOutput::speakers().reset();
  dup2(terminal, STDERR_FILENO);
  close(file);
  close(terminal);
  std::stringstream written;
  written << std::ifstream(path).rdbuf();
  EXPECT_EQ(written.str(), "");
}

TEST(SilentSound, KeepsTimeByPitchAndPause) {
  AudioSource& source = addTone(400);
  source.loop = false;
  source.mute = true;
  source.setPitch(0.5f);
  source.setVolume(3);
  EXPECT_EQ(source.volume(), 1);
  Audio::setPaused(true);
  Scene::runFor(2);
  Audio::setPaused(false);
  // At half pitch the clip of half a second lasts one second, and the two paused seconds don't
  // count. So it still plays after 0.9 s and has ended after 1.1 s.
  Scene::runFor(0.9f);
  EXPECT_TRUE(source.isPlaying());
  Scene::runFor(0.2f);
  EXPECT_FALSE(source.isPlaying());
  source.setEnabled(false);
  source.setEnabled(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(Sound, FallsWithDistanceMixerAndPause) {
  AudioSource& source = addTone(400, {0, 0, 10});
  const float near = loudness();
  ASSERT_GT(near, 0.05f);
  source.object().setPosition({0, 0, 40});
  // Four times the distance leaves a quarter of the loudness. The -6 dB below halve that to 0.125,
  // and the listener's volume halves it again to 0.0625.
  EXPECT_NEAR(loudness() / near, 0.25f, 0.02f);
  Audio::setParameter("sfxVol", -6);
  EXPECT_NEAR(loudness() / near, 0.125f, 0.01f);
  Audio::setListenerVolume(0.5f);
  EXPECT_NEAR(loudness() / near, 0.0625f, 0.005f);
  Audio::setListenerVolume(1);
  Audio::setPaused(true);
  EXPECT_LT(loudness(), 0.001f);
  source.ignoreListenerPause = true;
  EXPECT_GT(loudness(), 0.01f);
  source.setPitch(0);
  EXPECT_LT(loudness(), 0.001f);
  // Pitch 0 is silent but holds the clip at its place, so the source still counts as playing.
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(Sound, ACabinsRoarIsHeardAllRoundWithinItsReach) {
  AudioSource& roar = addTone(400);
  roar.minDistance = 4;
  roar.around = true;
  const float atTheEars = loudness();
  // Both places, about 3.6 m and 3 m away, are within minDistance, so neither distance nor side
  // may change the loudness.
  for (const Vec3 place : {Vec3{0, 2, -3}, Vec3{-3, 0, 0}}) {
    roar.object().setPosition(place);
    EXPECT_NEAR(loudness() / atTheEars, 1, 0.05f);
  }
  roar.around = false;  // a point beside the ears is heard from that side
  EXPECT_LT(loudness() / atTheEars, 0.9f);
}

TEST_F(Sound, TheDrawnCameraListensWhereverTheLastEarsWereEnabled) {
  addTone(400, {0, 0, 2000});
  Object& view = Scene::create("View");
  view.setTag("MainCamera");
  view.setPosition({0, 0, 1990});
  view.add<AudioListener>();
  auto& camera = view.add<Camera>();
  ears.get<AudioListener>()->setEnabled(false);
  // Enabled last but 2000 m from the tone, these ears would hear nothing; the camera's are 10 m
  // away.
  ears.get<AudioListener>()->setEnabled(true);
  EXPECT_GT(loudness(), 0.05f);
  camera.setEnabled(false);
  EXPECT_LT(loudness(), 0.001f);
  camera.setEnabled(true);
  EXPECT_GT(loudness(), 0.05f);
}

TEST_F(Sound, ALoopRisesAndAStoppedSoundDiesAwayEvenOnceItsSourceIsGone) {
  AudioSource& quick = addTone(400);
  const float rising = Heard::over(0.05f).loudness();
  const float playing = loudness();
  EXPECT_LT(rising, 0.75f * playing);
  quick.stop();
  EXPECT_LT(loudness(), 0.001f);

  AudioSource& slow = addTone(400);
  slow.fadeOut = 2;
  Scene::runFor(0.1f);
  slow.object().destroy();
  // The fade over two seconds is linear. From 1 to 0.5 the root mean square is sqrt(1.75 / 3),
  // about 0.76; from 0.5 to 0 it is sqrt(0.25 / 3), about 0.29.
  EXPECT_NEAR(Heard::over(1).loudness() / playing, 0.76f, 0.05f);
  EXPECT_NEAR(Heard::over(1).loudness() / playing, 0.29f, 0.05f);
  EXPECT_LT(Heard::over(0.2f).loudness(), 0.001f);
}

TEST_F(Sound, AClipNobodyHoldsIsLetGoOnceItHasDiedAway) {
  AudioSource& tone = addTone(400);
  tone.fadeOut = 0.5f;
  // A weak pointer watches the clip without keeping it alive.
  const std::weak_ptr<const AudioClip> clip = tone.clip;
  Scene::runFor(0.1f);
  tone.object().destroy();
  Scene::runFor(0.2f);
  EXPECT_FALSE(clip.expired()) << "while it is still dying away";
  Scene::runFor(0.5f);
  EXPECT_TRUE(clip.expired());
}

TEST_F(Sound, OneShotsOverlapALoopAndTheLoudestGetTheVoices) {
  // A hundred faint tones compete for the voices; the loud one, though added last, must still get
  // one.
  for (int i = 0; i < 100; ++i) addTone(200).setVolume(0.004f);
  AudioSource& loud = addTone(800);
  EXPECT_NEAR(Heard::over(0.2f).pitch(100, 1000), 800, 8);
  const float alone = loudness();
  AudioSource& shot = addTone(500);
  shot.stop();
  loud.playOneShot(shot.clip);
  // Two equally loud tones of different pitch add by power, so together they are sqrt(2), about
  // 1.4 times, as loud.
  EXPECT_NEAR(loudness() / alone, 1.4f, 0.1f);
}

TEST_F(Sound, ApproachRaisesThePitchButAnOriginShiftDoesNot) {
  Object& tone = addTone(400, {0, 0, 100}).object();
  const auto pitchWhile = [](const std::function<void()>& eachFrame) {
    for (int frame = 0; frame < 45; ++frame) {
      // Drops the first 25 frames, so that only the settled pitch is measured.
      if (frame == 25) Audio::takeRecording();
      eachFrame();
      Scene::runFrame();
    }
    return Heard{Audio::takeRecording()}.pitch(300, 600);
  };
  EXPECT_NEAR(pitchWhile([] { Scene::shiftOrigin({0, 0, 900}); }), 400, 4);
  // Coming nearer at 68 m/s with sound at 340 m/s gives 400 * 340 / (340 - 68) = 500 Hz.
  EXPECT_NEAR(pitchWhile([&] { tone.translate({0, 0, -68 * Clock::kFrame}); }), 500, 6);
}

}  // namespace
}  // namespace skyrend
