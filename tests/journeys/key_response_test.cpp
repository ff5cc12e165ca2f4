// The pitch keys as a newcomer uses them on his first take-off: he holds the key to rotate, and
// taps it to hold the nose where he wants it.

#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/flight/sim_aircraft.h"
#include "support/battle.h"
#include "support/newcomer.h"

namespace skyrend {
namespace {

constexpr float kLiftedOff = 1;  // m higher than it stands on its wheels

const SimAircraft& flown() { return *Battle::player().getBelow<SimAircraft>(); }

/// From the runway at full throttle, with nothing touched until it reaches that speed. Returns
/// the height at which it stood.
float rollTo(Driver& battle, float speed) {
  battle.wait(2);
  const float parked = flown().altitudeAGL;
  battle.run("key \"Left Shift\" down\nwait 2\nkey \"Left Shift\" up");
  battle.waitUntil([&] { return flown().fwdIndicatedAirspeed > speed; }, 60,
                   "it did not reach its lift-off speed");
  EXPECT_LT(flown().altitudeAGL, parked + kLiftedOff / 2) << "it lifted off by itself";
  return parked;
}

/// Holds the pitch key until the wheels leave the runway.
void rotate(Driver& battle, float parked, float patience) {
  battle.run("key S down");
  battle.waitUntil([&] { return flown().altitudeAGL > parked + kLiftedOff; }, patience,
                   "holding the key did not lift it off");
  battle.run("key S up");
}

struct FirstAircraft {
  const char* vehicle;
  AircraftType type;
};

class JourneyFirstTakeOff : public testing::TestWithParam<FirstAircraft> {};

/// The take-off and intercept lessons' fighters, each nation's first fighter of the hangar, the
/// bomber that the hangar gives for nothing and the gunnery lesson's.
INSTANTIATE_TEST_SUITE_P(
    Journey, JourneyFirstTakeOff,
    testing::Values(FirstAircraft{"US_P35", AircraftType::land_fighter},
                    FirstAircraft{"JAPAN_PREM_A6M2", AircraftType::land_fighter},
                    FirstAircraft{"JAPAN_A5M", AircraftType::land_fighter},
                    FirstAircraft{"UK_HURRICANE_MK1", AircraftType::land_fighter},
                    FirstAircraft{"NAZI_BF110", AircraftType::land_fighter},
                    FirstAircraft{"SOVIET_I_16", AircraftType::land_fighter},
                    FirstAircraft{"NAZI_STUKA", AircraftType::bomber},
                    FirstAircraft{"HUDSON", AircraftType::bomber}),
    [](const auto& info) { return std::string(info.param.vehicle); });

/// Into the take-off lesson, past its tour of the controls, and the throttle opened until the
/// lesson asks him to pull up; the height at which the aircraft stood parked.
float runToThePromptToPullUp(Newcomer& pupil) {
  pupil.open({"Open Training", "Train Take-off"});
  pupil.waitUntil([] { return Driver::shows("Basic controls"); }, 45, "no tour of the controls");
  const float parked = flown().altitudeAGL;
  pupil.tap("Got it");
  pupil.run("key \"Left Shift\" down\nwait 2\nkey \"Left Shift\" up");
  pupil.waitUntil([] { return Driver::shows("Now slightly pull up"); }, 60, "no prompt to pull up");
  return parked;
}

/// In the easy model (the hard rules of battle) and in the hard one (the realistic rules).
TEST_P(JourneyFirstTakeOff, HoldingThePitchKeyRotatesItAtItsLiftOffSpeed) {
  constexpr float kRotation = 2;  // s from the press to the wheels leaving the runway
  for (const GameDiffMode rules : {GameDiffMode::Hard, GameDiffMode::Realistic}) {
    SCOPED_TRACE(enumName(rules));
    Battle battle({.vehicle = GetParam().vehicle, .type = GetParam().type, .difficulty = rules});
    rotate(battle, rollTo(battle, 1.1f * flown().stallSpeed), kRotation);
  }
}

/// Let go as the altimeter passes 350 ft, at the throttle of the take-off and with the wheels still
/// down, as a pupil lets go to look for the lesson's ring: for a minute it climbs on or levels off
/// by itself, and never dives back towards the ground.
TEST_P(JourneyFirstTakeOff, LetGoAfterTheTakeOffItFliesOnWithoutDiving) {
  constexpr float kLetGoAt = 107;   // m above the runway
  constexpr float kWatched = 60;    // s
  constexpr float kMostLost = 100;  // m below where it was let go
  for (const GameDiffMode rules : {GameDiffMode::Hard, GameDiffMode::Realistic}) {
    SCOPED_TRACE(enumName(rules));
    Battle battle({.vehicle = GetParam().vehicle, .type = GetParam().type, .difficulty = rules});
    rotate(battle, rollTo(battle, 1.1f * flown().stallSpeed), 2);
    battle.waitUntil([] { return flown().altitudeAGL > kLetGoAt; }, 60, "no climb away");
    float lowest = kInfinity;
    const double until = Clock::sinceSceneLoad() + kWatched;
    battle.waitUntil(
        [&] {
          lowest = std::min(lowest, flown().altitudeAGL);
          return Clock::sinceSceneLoad() >= until;
        },
        kWatched + 1, "the minute did not pass");
    std::cout << fmt::format("  {}: lowest {:.0f} m, at the end {:.0f} m and {:.0f} mph\n",
                             enumName(rules), lowest, flown().altitudeAGL,
                             2.237f * flown().fwdIndicatedAirspeed);
    EXPECT_GT(lowest, kLetGoAt - kMostLost) << "it dived";
  }
}

/// The lesson asks him to pull up before the aircraft can fly: held from there, the key lifts it
/// off as soon as it can.
TEST(Journey, HeldFromTheTakeOffLessonsPromptThePitchKeyLiftsOffWithinAFewSeconds) {
  constexpr float kFewSeconds = 5;
  Newcomer pupil;
  const float parked = runToThePromptToPullUp(pupil);
  ASSERT_LT(flown().fwdIndicatedAirspeed, flown().stallSpeed) << "it could fly already";
  rotate(pupil, parked, kFewSeconds);
}

/// A pupil who holds the key until the altimeter shows a climb and then lets go of it makes a hop:
/// the P-35 sinks back onto the runway. The lesson does not praise the climb and ask for the wheels
/// up on the way down, which would put him on his belly.
TEST(Journey, TheTakeOffLessonAsksForTheWheelsUpOnlyOnceTheClimbLasts) {
  constexpr float kClimbShown = 9;  // m: 30 ft on the altimeter
  Newcomer pupil;
  const float parked = runToThePromptToPullUp(pupil);
  bool asked = false;
  const auto looks = [&] {
    asked |= Driver::shows("Excellent!") || Driver::shows("Tap on GEAR button");
  };
  pupil.run("key S down");
  pupil.waitUntil([&] { return looks(), flown().altitudeAGL > parked + kClimbShown; }, 20,
                  "no lift-off");
  pupil.run("key S up");
  bool sank = false;
  pupil.waitUntil(
      [&] {
        looks();
        sank |= flown().verticalSpeed < 0;
        return sank && flown().altitudeAGL < parked + kLiftedOff;
      },
      30, "no hop: it climbed away");
  EXPECT_FALSE(asked) << "asked for the wheels up at the top of a hop";
}

/// The pitch, every tenth of a second, of the lesson's P-35 as it climbs away after a take-off by
/// the keys: over the second before the pitch key was tapped (or not), and the two after.
struct ClimbOut {
  static constexpr int kSamplesBefore = 10, kSamplesAfter = 20;
  static constexpr float kSample = 0.1f;  // s
  static constexpr float kTap = 0.2f;     // s

  float tappedAt = 0;  ///< s after the battle's scene loaded
  std::vector<float> before, after;

  static ClimbOut flown(const char* tapped) {
    ClimbOut climb;
    Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});
    rotate(battle, rollTo(battle, 1.1f * skyrend::flown().stallSpeed), 2);
    battle.waitUntil([&] { return skyrend::flown().altitudeAGL > 30; }, 30, "no climb away");
    climb.before = pitches(battle, kSamplesBefore);
    climb.tappedAt = Clock::sinceSceneLoad();
    battle.run(tapped ? fmt::format("key {0} down\nwait {1}\nkey {0} up", tapped, kTap)
                      : fmt::format("wait {}", kTap));
    climb.after = pitches(battle, kSamplesAfter);
    return climb;
  }

  /// How far the tap moved the nose from where it would have gone, at most, nose up positive.
  float movedFrom(const ClimbOut& untapped) const {
    float farthest = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      const float moved = after[i] - untapped.after[i];
      if (std::abs(moved) > std::abs(farthest)) farthest = moved;
    }
    return farthest;
  }

 private:
  static std::vector<float> pitches(Battle& battle, int count) {
    std::vector<float> pitch;
    for (int i = 0; i < count; ++i) {
      battle.wait(kSample);
      pitch.push_back(skyrend::flown().pitchAngle);
    }
    return pitch;
  }
};

TEST(Journey, ATapOfThePitchKeyMovesTheNoseALittleAndVisibly) {
  const ClimbOut untapped = ClimbOut::flown(nullptr);
  struct Tap {
    const char* key;
    float sign;  // nose up positive
  };
  for (const Tap tap : {Tap{"S", 1}, Tap{"W", -1}}) {
    SCOPED_TRACE(tap.key);
    const ClimbOut tapped = ClimbOut::flown(tap.key);
    // The same start flies the same climb, so all that differs afterwards is the tap's.
    ASSERT_EQ(tapped.tappedAt, untapped.tappedAt);
    for (int i = 0; i < ClimbOut::kSamplesBefore; ++i) {
      ASSERT_NEAR(tapped.before[i], untapped.before[i], 0.001f) << i;
    }
    const float moved = tap.sign * tapped.movedFrom(untapped);
    EXPECT_GT(moved, 1) << "a tap should show, and the right way";
    EXPECT_LT(moved, 5) << "a tap should not throw the nose about";
  }
}

/// In a bomber's turret the keys swing the guns: a tap aims, a hold comes round to a new side.
TEST(Journey, InAGunnersSeatATapAimsAndAHoldSwingsTheGunsRound) {
  Battle battle({.vehicle = "US_B24", .type = AircraftType::heavy_bomber});
  battle.run("wait 8\nkey Tab\nwait 0.2");
  battle.tap("Tail Turret", 1);
  battle.wait(1);
  const auto seat =
      Battle::player().findDescendant("Tail Turret Seat")->get<PlayableGunnerManager>();
  ASSERT_TRUE(seat->isSelected);
  const auto swing = [&](float seconds) {
    const float before = seat->yaw;
    battle.run(fmt::format("key D down\nwait {}\nkey D up\nwait 0.5", seconds));
    return std::abs(signedAngle(seat->yaw - before));
  };
  const float tap = swing(0.2f);
  EXPECT_GT(tap, 0.5f) << "a tap should show";
  EXPECT_LT(tap, 4) << "a tap should not throw the sight off the target";
  EXPECT_GT(swing(2), 45) << "holding should swing the guns round";

  // W, as Up, raises the guns (their pitch counts downwards), as it raises a tank's gun.
  for (const auto& [key, rises] : {std::pair{"W", true}, std::pair{"S", false}}) {
    const float before = seat->pitch;
    battle.run(fmt::format("key {} down\nwait 0.5\nkey {} up\nwait 0.3", key, key));
    EXPECT_GT(rises ? before - seat->pitch : seat->pitch - before, 2) << key;
  }
}

}  // namespace
}  // namespace skyrend
