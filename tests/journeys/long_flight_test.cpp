/*
 * Flies with a TestPilot at the controls and measures what the player would see and hear. The
 * first journey covers 50 km and looks for any jump in the picture, a trail, the sound or a parked
 * aircraft as the world's origin shifts. The second compares recordings of the engine at two
 * throttles, with the guns firing and from inside the cockpit.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/ribbons.h"
#include "game/core/sea_level.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/sim_aircraft.h"
#include "support/battle.h"
#include "support/listening.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

/// The greatest change of a value from one frame to the next.
template <class T>
struct Jump {
  // The first value has nothing to be compared with and is just remembered.
  void see(T value) {
    if (last) greatest = std::max(greatest, glm::distance(*last, value));
    last = value;
  }

  std::optional<T> last;
  float greatest = 0;
};

TEST(Journey, FiftyKilometresThroughOriginShifts) {
  Battle battle;
  Object& player = Battle::player();
  const Object& runway = Driver::object("side_1_hard_land_fighter");
  Object& parked = Template::get(VehicleSheets::templates("US_P40").playerPath())
                       .instantiate(runway.position(), runway.rotation());
  parked.setTag("Aircraft");
  parked.findChild("FlightSimulation")->setActive(false);  // or it would answer the player's stick
  const auto trail = Template::get("effects/fuel_leak").instantiate(&player).get<TrailRenderer>();
  TestPilot::board(player).hold({.height = 2500, .heading = player.euler().y});
  Audio::startRecording();
  battle.wait(40);

  // Positions are taken relative to the sea level origin, so that a shift doesn't count as
  // distance flown or as movement of the parked aircraft.
  const Vec3 start = player.position() - seaLevelOrigin();
  const Vec3 parkedAt = parked.position() - seaLevelOrigin();
  Jump<Vec3> onScreen, trailSize;
  Jump<float> loudness;
  int shifts = 0;
  while (distance(player.position() - seaLevelOrigin(), start) < 50000) {
    const Vec3 origin = seaLevelOrigin();
    for (int frame = 0; frame < 12; ++frame) {
      Scene::runFrame();
      // Seen from the camera, the player jumps if a shift moves one of them without the other.
      onScreen.see(Camera::main()->object().pointToLocal(player.position()));
      // Trail points left behind by a shift would stretch this box suddenly.
      trailSize.see(trail->bounds().high - trail->bounds().low);
    }
    const float heard = Heard{Audio::takeRecording()}.loudness();
    // In logarithms a step is a ratio: the limit of 0.5 allows a factor of about 1.65 between
    // neighbouring rounds of 12 frames. Rounds up to and including the first shift are left out.
    if (shifts > 0) loudness.see(std::log(heard));
    shifts += seaLevelOrigin() != origin;
    ASSERT_LT(Clock::now(), 700);
  }
  // Makes sure that the limits below were really put to the test: over 50 km this means a shift at
  // least every 1250 m or so.
  EXPECT_GT(shifts, 40);
  EXPECT_LT(onScreen.greatest, 0.1f);
  EXPECT_LT(trailSize.greatest, 15);
  EXPECT_LT(loudness.greatest, 0.5f);
  EXPECT_LT(distance(parked.position() - seaLevelOrigin(), parkedAt), 1);
}

TEST(Journey, TheEngineFollowsTheThrottleAndTheCanopyDampsIt) {
  Battle battle;
  TestPilot& pilot = TestPilot::board(Battle::player());
  Audio::startRecording();
  // The ten seconds let the engine and the flight settle before the one second that is judged.
  const auto listenAt = [&](float throttle) {
    pilot.hold({.bank = 0, .throttle = throttle});
    battle.wait(10);
    return Heard::over(1);
  };
  const Heard idling = listenAt(0.2f);
  const Heard outside = listenAt(1);
  EXPECT_GT(outside.fundamental(50, 400), 1.4f * idling.fundamental(50, 400));
  EXPECT_GT(outside.decibels(), idling.decibels() + 3);
  EXPECT_GT(outside.shareAbove(150), 0.6f);  // where a small speaker plays

  battle.run("key Space down");
  const Heard firing = Heard::over(2);
  battle.run("key Space up");
  EXPECT_GT(firing.loudness(), outside.loudness());
  // Samples must stay below full scale even with guns and engine together.
  EXPECT_LT(std::ranges::max(firing.samples), 1);

  battle.run("key V\nkey V");  // by the fly-by to the cockpit
  const Heard inside = listenAt(1);
  EXPECT_EQ(Audio::parameter("SFX_outdoor_vol"), -7.5f);
  // Same throttle as outside, so the view makes the difference: at least 3 dB quieter, but by less
  // than 10 dB, so the engine stays audible.
  EXPECT_LT(inside.decibels(), outside.decibels() - 3);
  EXPECT_GT(inside.decibels(), outside.decibels() - 10);
}

}  // namespace
}  // namespace skyrend
