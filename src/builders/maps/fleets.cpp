#include "builders/maps/fleets.h"

#include "builders/maps/starts.h"
#include "builders/maps/structures.h"
#include "engine/physics/collider.h"
#include "game/combat/service/reload.h"
#include "game/core/sea_level.h"
#include "game/flight/carrier/sim_carrier.h"

namespace skyrend {
namespace {

constexpr float kLookAhead = 1200;   // m; a ship runs on for a quarter of that
constexpr float kLeastDepth = 15;    // m
constexpr float kAreaRadius = 2000;  // m

/// The after deck, where aircraft start and where the wires stop them.
void addDeckService(Object& deckSpot, int side) {
  constexpr float kUnderWay = 14;  // m/s; what stands on the deck moves as fast as the ship
  Object& area = deckSpot.addChild("ServiceArea");
  area.setLayer(layers::kWaypoint);
  addBox(area, {0, -3, 40}, {30, 5, 120}).setTrigger(true);
  Reload& service = area.add<Reload>();
  service.mySide = side;
  service.maxReloadSpeed = kUnderWay;
}

void addFleet(Object& map, int side, const MapSheet::Fleet& sheet,
              const std::shared_ptr<const Geography>& geography) {
  const Vec3 station = geography->place(sheet.place);
  Object& area = map.addChild(sheet.place + " Area", station);
  auto& extent = area.add<SphereCollider>();
  extent.radius = kAreaRadius;
  extent.setEnabled(false);

  Object& fleet = sheet.ships.instantiate(&map);
  fleet.setName(sheet.place);
  fleet.setLocalPose(station, fromEuler(0, sheet.heading, 0));
  fleet.get<SimCarrierRandomPosition>()->spawnAreas = {area};
  for (const auto drive : fleet.allBelow<SimCarrierMovement>(Search::All)) {
    drive->object().add<ShoalWatch>().geography = geography;
  }
  Object& deckSpot = *fleet.findDescendant("DeckSpot");
  addDeckStart(deckSpot, side);
  addDeckService(deckSpot, side);
  deckSpot.add<LostWithShip>();
}

}  // namespace

COMPONENT(ShoalWatch, FIELDS(geography), MESSAGES(Sound));
COMPONENT(LostWithShip, MESSAGES(VehicleDestroyed));

void ShoalWatch::Sound() {
  // The drive pushes along -z.
  const Vec3 ahead = object().position() - object().forward() * kLookAhead - seaLevelOrigin();
  if (geography->heightAt({ahead.x, ahead.z}) < -kLeastDepth) return;
  get<SimCarrierMovement>()->setEnabled(false);
  cancelAll();
}

void addFleets(Object& map, const std::shared_ptr<const Geography>& geography) {
  for (const int side : {kAllies, kAxis}) {
    if (const auto& fleet = geography->sheet().of(side).fleet)
      addFleet(map, side, *fleet, geography);
  }
}

}  // namespace skyrend
