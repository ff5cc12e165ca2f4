#include <fmt/ranges.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_auto_canopy.h"
#include "game/world/sound/sim_sound_effect_planes.h"
#include "support/battle.h"
#include "support/listening.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

/// Presses the view key, as a player does, until the view is from the cockpit.
void lookFromCockpit(Battle& battle) {
  for (int press = 0; press < 3 && !listeningFromCockpit(); ++press) battle.run("key V\nwait 0.3");
  ASSERT_TRUE(listeningFromCockpit());
}

/// The level of all that was heard, in decibels.
float levelOf(const std::vector<Heard>& stretches) {
  Heard all;
  for (const Heard& heard : stretches)
    all.samples.insert(all.samples.end(), heard.samples.begin(), heard.samples.end());
  return all.decibels();
}

TEST(Journey, EveryViewHearsTheBattleAndTheClosedCockpitIsTheQuietest) {
  Battle battle;
  TestPilot::board(Battle::player()).hold({.bank = 20, .throttle = 1});
  Audio::startRecording();
  // The outside view first; then the fly-by, the cockpit, the outside view and the fly-by again.
  std::vector<std::vector<Heard>> views;
  float loudest = 0;
  for (int view = 0; view < 5; ++view) {
    std::vector<Heard>& seconds = views.emplace_back();
    for (int second = 0; second < 25; ++second) {
      seconds.push_back(Heard::over(1));
      loudest = std::max(loudest, std::ranges::max(seconds.back().samples));
    }
    battle.run("key V");
  }
  std::vector<float> levels;
  for (const auto& seconds : views) levels.push_back(levelOf(seconds));
  const float outside = levels[0];
  const std::string heard = fmt::format("{} dB", levels);
  // Second by second, from the first after each change of view: a fly-by's swell as the aircraft
  // passes, and its wait far ahead for the next pass, stay within reach of the outside view.
  for (std::size_t view = 0; view < views.size(); ++view) {
    for (std::size_t second = 0; second < views[view].size(); ++second) {
      EXPECT_GT(views[view][second].decibels(), outside - 10)
          << "view " << view << ", second " << second << "; " << heard;
    }
  }
  EXPECT_NEAR(levels[3], outside, 1) << heard;
  EXPECT_EQ(std::ranges::min_element(levels) - levels.begin(), 2) << heard;
  EXPECT_LT(levels[2], outside - 3) << heard;
  EXPECT_LT(loudest, 1);
}

TEST(Journey, TheBombSightHearsTheCabinAsTheCockpitDoes) {
  Battle battle({.vehicle = "HUDSON", .type = AircraftType::bomber});
  TestPilot::board(Battle::player()).hold({.bank = 0, .throttle = 1});
  Audio::startRecording();
  const auto listen = [&] {
    battle.wait(3);
    return Heard::over(4).decibels();
  };
  lookFromCockpit(battle);
  const float cockpit = listen();
  battle.run("key V");
  EXPECT_EQ(Scene::first<CameraManager>()->index, CameraManager::kOutside);
  const float outside = listen();
  battle.run("key B");  // straight from the outside view
  const float sighting = listen();
  EXPECT_EQ(Camera::main()->object().name(), "Telescope");
  EXPECT_NEAR(sighting, cockpit, 2);
  EXPECT_GT(sighting, outside - 10);
}

TEST(Journey, TheTailGunnerHearsTheBomberAsItsPilotDoes) {
  Battle battle({.vehicle = "US_B24", .type = AircraftType::heavy_bomber});
  Audio::startRecording();
  battle.wait(8);
  const float outside = Heard::over(4).decibels();
  lookFromCockpit(battle);
  battle.wait(3);
  const float cockpit = Heard::over(4).decibels();
  battle.run("key Tab\nwait 0.2");
  battle.tap("Tail Turret", 1);
  battle.wait(5);
  ASSERT_TRUE(listeningFromCockpit());  // the cockpit's camera, taken to the turret
  const float tail = Heard::over(4).decibels();
  EXPECT_NEAR(tail, cockpit, 3);
  EXPECT_GT(tail, outside - 10);
}

struct EngineCase {
  const char* vehicle;
  const char* kind;
};

TEST(Journey, EachEngineKindIsLouderAndHigherAtFullThrottleWhereSmallSpeakersPlay) {
  const EngineCase cases[] = {{"US_P51D", "inline"}, {"US_P35", "radial"}, {"ME262A1", "jet"}};
  for (const auto& [vehicle, kind] : cases) {
    Battle battle({.vehicle = vehicle});
    TestPilot& pilot = TestPilot::board(Battle::player());
    Audio::startRecording();
    const auto listenAt = [&](float throttle) {
      pilot.hold({.bank = 0, .throttle = throttle});
      battle.wait(8);
      return Heard::over(3);
    };
    const Heard idling = listenAt(0);
    const Heard full = listenAt(1);
    EXPECT_GT(full.decibels(), idling.decibels() + 3) << kind;
    EXPECT_GT(full.fundamental(50, 400), 1.3f * idling.fundamental(50, 400)) << kind;
    for (const Heard* heard : {&idling, &full}) EXPECT_GT(heard->shareAbove(150), 0.6f) << kind;
    // Power is heard growing all the way to full, not only off idle.
    EXPECT_GT(full.decibels(), listenAt(0.5f).decibels() + 1.5f) << kind;

    // Under the closed canopy power is still heard, if less.
    lookFromCockpit(battle);
    const Heard insideIdling = listenAt(0);
    const Heard insideFull = listenAt(1);
    EXPECT_GT(insideFull.decibels(), insideIdling.decibels() + 2.5f) << kind;
    EXPECT_GT(insideFull.decibels(), full.decibels() - 10) << kind;
    EXPECT_LT(insideFull.decibels(), full.decibels() - 3) << kind;
  }
  // A helicopter's turbine keeps its governed speed; the collective, on the throttle, is heard in
  // the blades, which grow louder and slap faster as they bite.
  Battle battle({.vehicle = "UH1"});
  TestPilot& pilot = TestPilot::board(Battle::player());
  Audio::startRecording();
  const auto listenAt = [&](float collective) {
    pilot.holdStick({.throttle = collective});
    battle.wait(6);
    return Heard::over(3);
  };
  const Heard hovering = listenAt(0.5f);
  const Heard idling = listenAt(0);
  const Heard biting = listenAt(0.3f);
  const Heard full = listenAt(1);
  EXPECT_GT(full.decibels(), idling.decibels() + 3);
  EXPECT_GT(full.decibels(), hovering.decibels() + 1.5f);
  EXPECT_GT(full.beat(4, 16), 1.3f * biting.beat(4, 16));
  for (const Heard* heard : {&idling, &hovering, &full}) EXPECT_GT(heard->shareAbove(150), 0.6f);
  // Its cabin hears the rotor at a quarter, but the turbine through the airframe.
  lookFromCockpit(battle);
  const float cabin = listenAt(0.5f).decibels();
  EXPECT_GT(cabin, hovering.decibels() - 10);
  EXPECT_LT(cabin, hovering.decibels() - 3);
}

TEST(Journey, AnOpenCockpitIsHeardOpenAfterAFlightUnderAClosedCanopy) {
  {
    Battle closed;
    TestPilot::board(Battle::player()).hold({.bank = 0, .throttle = 1});
    const SimAutoCanopy& canopy = *Battle::player().getBelow<SimAutoCanopy>();
    closed.waitUntil([&] { return !canopy.isCanopyOpen; }, 20, "the canopy stays open");
  }
  Battle battle({.vehicle = "SOVIET_I_16"});
  TestPilot::board(Battle::player()).hold({.bank = 0, .throttle = 1});
  Audio::startRecording();
  battle.wait(3);
  const float outside = Heard::over(4).decibels();
  lookFromCockpit(battle);
  battle.wait(3);
  // Nothing shuts the engine out: it is right in front, and the wind is all round.
  EXPECT_GT(Heard::over(4).decibels(), outside);
}

TEST(Journey, ACrashIsFollowedByTheWindAndARespawnByTheEngine) {
  Battle battle;
  Audio::startRecording();
  battle.wait(5);
  const float flying = Heard::over(3).decibels();
  // Pushed and rolled into the ground: pushed alone, it may bunt round an outside loop instead.
  battle.run("key Up down\nkey Left down");
  battle.waitUntil([] { return Driver::shows("You are out of the fight"); }, 60, "no crash");
  battle.wait(5);
  const Heard after = Heard::over(15);
  EXPECT_GT(after.decibels(), -40);
  EXPECT_GT(after.shareAbove(150), 0.5f);

  battle.run("key Up up\nkey Left up\nkey Return\nwait 1");
  battle.awaitControls();
  battle.wait(8);
  EXPECT_NEAR(Heard::over(3).decibels(), flying, 3);
}

TEST(Journey, TheTitleHasMusicAndABattlesStartFadesItOut) {
  Driver driver;
  Audio::startRecording();
  // Nothing is silent from the first second: the formation is heard before the music comes in.
  std::vector<float> title;
  for (int second = 0; second < 10; ++second) title.push_back(Heard::over(1).decibels());
  EXPECT_EQ(Scene::name(), "intro");
  for (const float level : title) EXPECT_GT(level, -50) << fmt::format("{} dB", title);
  EXPECT_GT(title[8], title[4] + 3) << fmt::format("{} dB", title);  // the music

  driver.run("scene MainUI\nwait 10");
  Battle::choose({});
  const Heard start = Heard::over(1);
  driver.run("scene MainGamePlay");
  const std::vector<Heard> fading{Heard::over(0.5f), Heard::over(1), Heard::over(1)};
  EXPECT_GT(fading[0].decibels(), start.decibels() - 3);
  EXPECT_LT(fading[1].decibels(), fading[0].decibels() - 2);
  EXPECT_LT(fading[2].decibels(), fading[1].decibels() - 3);
  float greatestStep = 0;
  for (const Heard* heard : {&start, &fading[0], &fading[1]}) {
    for (std::size_t i = 1; i < heard->samples.size(); ++i) {
      greatestStep = std::max(greatestStep, std::abs(heard->samples[i] - heard->samples[i - 1]));
    }
  }
  EXPECT_LT(greatestStep, 0.02f);  // no click
}

}  // namespace
}  // namespace skyrend
