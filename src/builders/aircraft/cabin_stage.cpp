// The seats of a helicopter, in which it brings downed pilots home.

#include "builders/aircraft/aircraft_build.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/modes/transport/sim_transportable.h"

namespace skyrend {
namespace {

constexpr int kRows = 2;  // of two seats, the first under the mast, where the roof is highest
constexpr float kRowPitch = 0.6f;      // m
constexpr float kSeatOffset = 0.27f;   // m from the centreline
constexpr float kFloorHeight = 0.04f;  // m above the belly
constexpr float kDeployDistance = 5;   // m from the centreline
constexpr float kDoorReach = 3;        // m from the middle of the floor

}  // namespace

void cabinStage(AircraftBuild& build) {
  if (!build.sheet.helicopter() || !(build.isPlayer() || build.isObserver())) return;
  auto& transport = build.root.add<SimTransportable>();
  transport.aircraft_rig = build.root.get<Body>();
  transport.isRemote = build.isObserver();

  Object& cabin = build.root.addChild("Cabin");
  // Whoever steps into it boards. On this layer it stops no bullet and meets no service area.
  Object& doors = cabin.addChild("Doors", build.airframe.bellyAt(build.sheet.rotor.at));
  doors.setLayer(layers::kWaypoint);
  auto& reach = doors.add<SphereCollider>();
  reach.radius = kDoorReach;
  reach.setTrigger(true);

  for (int row = 0; row < kRows; ++row) {
    const float station = build.sheet.rotor.at + kRowPitch * static_cast<float>(row);
    const Vec3 floor = build.airframe.bellyAt(station) + kUp * kFloorHeight;
    for (const Vec3 side : {-kRight, kRight}) {
      transport.seats.emplace_back(cabin.addChild("Seat", floor + side * kSeatOffset));
      transport.deploySpots.emplace_back(
          cabin.addChild("Deploy Spot", floor + side * kDeployDistance));
    }
  }
}

}  // namespace skyrend
