#include "engine/physics/body.h"
#include "game/modes/transport/sim_transportable.h"
#include "support/battle.h"

namespace skyrend {
namespace {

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
  ASSERT_FALSE(areas.empty());
  const Ref<Object> apron = std::ranges::min(
      areas, {}, [&](auto area) { return distance(area->position(), helicopter.position()); });
  helicopter.setPosition(horizontal(apron->position()) + kUp * helicopter.position().y);
  battle.waitUntil([&] { return !pilot || !pilot->parent(); }, 10, "he stayed aboard");
  battle.wait(3);
  EXPECT_TRUE(cabin.passengers.empty());
  EXPECT_NEAR(body.mass, emptyMass, 5);
}

}  // namespace
}  // namespace skyrend
