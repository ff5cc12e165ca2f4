#include "builders/ships/ship_build.h"

#include "builders/vehicle_views.h"
#include "engine/physics/physics.h"

namespace skyrend {
namespace {

constexpr float kZoomPerMetre = 0.18f;  // keeps a spectator a ship's length away

constexpr float kCamouflageTile = 45;  // m

void fitRoot(ShipBuild& build) {
  Body& body = build.root.add<Body>();
  body.mass = build.sheet.displacement * 1000;
  body.useGravity = false;
  body.centerOfMass = Vec3();
  body.frozen = freeze::kPositionY | freeze::kRotation;
  // Radars know a unit by the collider on its root. If this one touched the sea, it would sink.
  build.root.add<SphereCollider>().center = kUp * (build.sheet.hull.freeboard.y / 2);
}

void buildShip(const ShipSheet& sheet, Object& root) {
  ShipBuild build{sheet, root, root.addChild("Model"), coatOfPaint(sheet.paint, kCamouflageTile)};
  fitRoot(build);
  modelStage(build);
  if (sheet.flightDeck) flightDeckStage(build);
  combatStage(build);
  makeKnown(root, sheet.name, kZoomPerMetre * sheet.hull.length);
}

}  // namespace

RESOURCES(ships) {
  for (const std::string& code : VehicleSheets::codes("ships")) {
    Template::define(VehicleSheets::templates(code).ai,
                     [code](Object& root) { buildShip(ShipSheet::read(code), root); });
  }
}

}  // namespace skyrend
