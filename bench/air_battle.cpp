/*
 * Spawns two sides of computer fighters into the battle scene, waits until they shoot and moves
 * the player among them. No list of fighters is kept: each step asks the scene afresh through
 * fighters(), which takes in an aircraft once its mode is no longer IDLE and drops it when it is
 * downed. launch() has to come first, since joinFight() picks the maximum of a list that must not
 * be empty.
 */
#include "air_battle.h"

#include <set>

#include "engine/content/object_reader.h"
#include "engine/physics/body.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/combat/guns/rounds.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/core/sea_level.h"
#include "game/core/surroundings.h"

namespace skyrend {
namespace {

constexpr int kFlightSize = 4;
constexpr float kFlightSpacing = 500;      // m, abreast
constexpr Vec3 kMeetingPoint{0, 2500, 0};  // above sea level

// Single braces are filled in by addFlights(), and doubled ones are fmt's escape for a literal
// brace. Each waypoint names the other as its next.
constexpr const char* kFlight = R"(
name: {unit}_{number}
AIGroupSpawnNET:
  {{aiUnit: {unit}, quantity: {size}, firstSpawnDelay: 0, delayBetweenSpawn: 0.1,
    wayPoints: [Patrol, Home], tSpawnSpots: [Lead, Right, Left, Rear]}}
children:
  - {{name: Lead, position: [0, 0, -4000]}}
  - {{name: Right, position: [35, -7, -4035]}}
  - {{name: Left, position: [-35, -7, -4035]}}
  - {{name: Rear, position: [70, -14, -4070]}}
  - include: ai/Waypoint
    name: Patrol
    position: [0, 0, 4000]
    WayPoint_AI: {{index: 0, NextWP: Home, waypointAction: PATROL}}
  - include: ai/Waypoint
    name: Home
    position: [0, 0, -4000]
    rotation: [0, 180, 0]
    WayPoint_AI: {{index: 1, NextWP: Patrol}}
)";

void addFlights(std::string_view unit, int aircraft, float heading) {
  // The division drops a remainder: 10 aircraft would make 2 flights, so 8 fighters, and launch()
  // would throw when it counts them. Pass multiples of four.
  const int flights = aircraft / kFlightSize;
  for (int number = 0; number < flights; ++number) {
    const auto flight = Object::makeTemplateRoot("Flight");
    const std::string text = fmt::format(kFlight, fmt::arg("unit", unit),
                                         fmt::arg("number", number), fmt::arg("size", kFlightSize));
    readObject(Node::parse(text, "flight"), *flight);
    // Centres the row on the meeting point: three flights stand at -500, 0 and 500 m, two at -250
    // and 250 m.
    const Vec3 abreast = kRight * (kFlightSpacing * (number - (flights - 1) / 2.f));
    flight->clone(seaLevelOrigin() + kMeetingPoint + abreast, fromEuler(0, heading, 0),
                  &Battle::environment());
  }
}

std::vector<Object*> fighters() {
  std::vector<Object*> flying;
  for (const auto brain : Scene::all<ActionManager_AI>()) {
    const bool underOrders = brain->currentMode != ActionManager_AI::AIMODE::IDLE;
    if (underOrders && !isDowned(brain->aircraftRoot())) flying.push_back(&brain->aircraftRoot());
  }
  return flying;
}

bool isFiring(const Object* fighter) {
  return std::ranges::any_of(fighter->allBelow<SimMachineGun>(), [](Ref<SimMachineGun> gun) {
    return gun->muzzleFlash && gun->muzzleFlash->active();
  });
}

}  // namespace

void AirBattle::launch(int allies, int axis) {
  // A flight's lead spawns 4,000 m behind the meeting point on its own heading, so the turn of 180
  // degrees puts the sides about 8,000 m apart.
  addFlights("US_P51D", allies, 0);
  addFlights("NAZI_BF_109E", axis, 180);
  wait(12);
  if (fightersFlying() != allies + axis) throw DriveError("not all fighters took to the air");
}

void AirBattle::awaitGunfire() {
  constexpr int kPatience = 3000;  // tenths of a second
  // Rounded down and fixed at the start, whatever losses follow: 24 fighters make it 6.
  const std::size_t enough = fighters().size() / 4;
  // A set, so that a fighter counts once however often it fires, and still counts after it stops
  // or is downed. Its pointers are compared and not followed.
  std::set<const Object*> haveFired;
  for (int i = 0; haveFired.size() < enough; ++i) {
    if (i == kPatience) throw DriveError("the fighters did not open fire");
    wait(0.1f);
    std::ranges::copy_if(fighters(), std::inserter(haveFired, haveFired.end()), isFiring);
  }
}

void AirBattle::joinFight() {
  const std::vector<Object*> all = fighters();
  // The leader is the fighter with the most aircraft within 40 degrees of its nose, at whatever
  // distance.
  const Object& leader = *std::ranges::max(all, {}, [&](const Object* fighter) {
    return std::ranges::count_if(all, [&](const Object* other) {
      return angleBetween(other->position() - fighter->position(), fighter->forward()) < 40;
    });
  });
  player().setPose(leader.pointToWorld({15, 5, -60}), leader.rotation());
  // Without the leader's velocity the player would keep his old one and soon drop out of the place
  // just given to him.
  player().get<Body>()->velocity = leader.get<Body>()->velocity;
}

void AirBattle::loadWhatItNames() {
  const std::vector<Object*> roots = Scene::roots();
  makeTemplatesNamedBy({roots.begin(), roots.end()});
}

int AirBattle::fightersFlying() { return static_cast<int>(fighters().size()); }

int AirBattle::roundsFlying() { return static_cast<int>(Scene::all<SimBullet>().size()); }

}  // namespace skyrend
