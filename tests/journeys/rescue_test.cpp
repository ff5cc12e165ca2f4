/*
 * Runs a whole rescue as one journey: a pilot appears beside the helicopter, boards, is flown to
 * the nearest "ReLoad" area and leaves the cabin there. Body mass is the thread through it: read
 * empty at the start, it must rise by one unit weight on boarding and fall back after unloading.
 * The flight helper steers by rewriting autopilot set-points until the helicopter is low over the
 * spot.
 */
#include "engine/physics/body.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/helicopter/sim_heli_auto_pilot.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/transport/sim_transportable.h"
#include "support/battle.h"

namespace skyrend {
namespace {

/// Flies there on the autopilot, as a player who works its set-points would: up, across nose down,
/// slowing as it comes, and down to the ground.
void fly(Battle& battle, Object& helicopter, Vec3 spot) {
  battle.run("key P");
  SimHeliAutoPilot& autopilot = *helicopter.getBelow<SimHeliAutoPilot>();
  const SimAircraft& state = *helicopter.getBelow<SimAircraft>();
  ASSERT_TRUE(autopilot.activate);
  // Taken once, before the flight, so the height set-point refers to the ground at the start: with
  // 120 here it is 160 on the way and 120 within 40 of the spot.
  const float ground = state.altitude - state.altitudeAGL;
  autopilot.posTarget = spot;
  const auto away = [&] { return length(horizontal(spot - helicopter.position())); };
  battle.waitUntil(
      [&] {
        const float speed = dot(helicopter.get<Body>()->velocity, horizontal(helicopter.forward()));
        // Full speed is wanted beyond about 167 away. At 100 away 15 is wanted, so flying at 20
        // gives a pitch of 10, which brakes; from standstill the clamp holds -15.
        const float wanted = std::min(away() * 0.15f, 25.f);
        autopilot.setAGL = ground + (away() > 40 ? 40.f : 0.f);
        autopilot.setPitchAngle = clamp((speed - wanted) * 2, -15, 10);
        // The distance ignores height, so the second test is needed to tell landing from passing
        // overhead.
        return away() < 8 && state.altitudeAGL < 3;
      },
      240, "it did not come down on the spot");
  battle.run("key P");
}

TEST(Journey, AHelicopterCarriesADownedPilotToTheServiceArea) {
  Battle battle({.vehicle = "UH1", .difficulty = GameDiffMode::Hard});
  Object& helicopter = Battle::player();
  const Body& body = *helicopter.get<Body>();
  const SimTransportable& cabin = *helicopter.get<SimTransportable>();
  const float emptyMass = body.mass;

  const Ref<Object> pilot =
      Template::get("AI_US_downed_pilot_network").instantiate(helicopter.pointToWorld({15, -1, 0}));
  battle.run("expect-text \"Passenger is onboard.\" within 15\nwait 3");
  EXPECT_TRUE(pilot->isAtOrBelow(helicopter));
  EXPECT_NEAR(body.mass, emptyMass + cabin.unitWeight, 5)
      << "the fuel gauge must not weigh him out";
  battle.picture("passenger", helicopter, {-7, 1, 5});

  const auto areas = Scene::allTagged("ReLoad");
  // Taking the minimum of an empty range is undefined, so this must come first.
  ASSERT_FALSE(areas.empty());
  const Ref<Object> apron = std::ranges::min(
      areas, {}, [&](auto area) { return distance(area->position(), helicopter.position()); });
  fly(battle, helicopter, apron->position());
  battle.picture("landed", helicopter, {-7, 1, 5});
  battle.waitUntil([&] { return !pilot || !pilot->parent(); }, 20, "he stayed aboard");
  battle.run("expect-text \"Rescue credit +1\" within 2\nwait 3");
  EXPECT_EQ(GlobalGameSession::my_Rescue, 1);
  EXPECT_TRUE(cabin.passengers.empty());
  EXPECT_NEAR(body.mass, emptyMass, 5);
}

}  // namespace
}  // namespace skyrend
