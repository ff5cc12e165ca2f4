// What the hangar shows and sells of a ground vehicle.

#include "builders/geometry/paint_scheme.h"
#include "builders/ground/ground_build.h"
#include "builders/vehicle_record.h"
#include "builders/weapons/weapon_sheets.h"
#include "game/flight/ground/car_mechanics.h"
#include "game/flight/ground/tank_mechanic_control.h"
#include "game/ui/upgrades/upgradable_engine.h"

namespace skyrend {
namespace {

std::string describe(const GroundSheet& sheet) {
  if (!sheet.drives()) return "An anti-aircraft gun in a pit.";
  // isTank must be asked first, since a half-track has tracks as well. Tracks with an axle and
  // guns that rise to 80 degrees give "A half-track with anti-aircraft guns."
  const char* kind = sheet.isTank() ? "A tank" : sheet.tracks ? "A half-track" : "An armoured car";
  return fmt::format("{}{}.", kind, sheet.isAntiAircraft() ? " with anti-aircraft guns" : "");
}

std::string specify(const GroundSheet& sheet, const GunSheet& gun) {
  const OrdnanceSheet& mounting = sheet.turret.gun;
  const std::string guns = fmt::format(
      "Guns: <b>{} × {}</b>, <b>{:.0f}</b> rounds a minute\nAims from <b>{:.0f}°</b> to "
      "<b>{:.0f}°</b>",
      mounting.barrels.size(), gun.name, gun.rate, mounting.elevation.x, mounting.elevation.y);
  // A gun that cannot drive has no speed to quote, so its text is the gun lines alone. Otherwise
  // they follow the speed and the mass, with 14,500 kg shown as 14.5 t.
  if (!sheet.drives()) return guns;
  return fmt::format("Top speed <b>{:.0f} km/h</b>, mass <b>{:.1f} t</b>\n{}", sheet.topSpeed,
                     sheet.mass / 1000, guns);
}

VehicleOffers offersFor(const GroundSheet& sheet, const GunSheet& gun) {
  // Without a drive the list still holds one entry, so it is not empty.
  return {.engines =
              sheet.drives() ? describeEngines(sheet.power) : std::vector<std::string>{"No engine"},
          .loadouts = {{.desc = fmt::format("{} × {}", sheet.turret.gun.barrels.size(), gun.name)}},
          .skins = {PaintScheme::named(sheet.paint).title},
          .airSupport = true};
}

/// `stock` is the drive's own measure of its power.
void addEngineUpgrades(GroundBuild& build, Component& drive, float stock) {
  auto& upgrade = drive.object().add<UpgradableEngineGeneric>();
  upgrade.upgradeCode = build.sheet.code;
  upgrade.goEngine = drive.object();
  // The first tuning is skipped below because this field already holds the stock figure. With a
  // stock of 200, a tuning of 1.1 adds an upgrade of 220. The unit is the drive's own: torque for
  // a tank, engine_HP for a car.
  upgrade.defaultEngineHP = stock;
  for (const float tuning : std::span(kEngineTunings).subspan(1))
    upgrade.upgradeEngineHPs.push_back(stock * tuning);
}

}  // namespace

void recordStage(GroundBuild& build) {
  const GroundSheet& sheet = build.sheet;
  const GunSheet& gun = GunSheet::of(sheet.turret.gun.type);
  const Ref<AircraftInfo> record =
      addVehicleRecord(build.root, build.role, sheet.code, sheet.tier, offersFor(sheet, gun));
  // Some builds get no record; they need neither the texts nor the engine upgrades below.
  if (!record) return;

  record->type = sheet.type();
  record->description = describe(sheet);
  record->spec = specify(sheet, gun);
  record->maxSpeed_kmh = sheet.topSpeed;
  record->maxHealth = sheet.health;
  record->avgGunCal_mm = gun.calibre;
  record->gunCount = static_cast<int>(sheet.turret.gun.barrels.size());
  record->allowFuelConfig = record->allowGunConvConfig = false;
  record->allowToPlayInArcadeMode = false;  // whose battles begin in the air

  // The drives are looked up by type because only the player's build has one; elsewhere both
  // searches come back empty and no upgrade is added. A half-track is upgraded through its car
  // drive.
  if (const auto tank = build.root.getBelow<TankMechanicControl>())
    addEngineUpgrades(build, *tank, tank->engine_torque);
  if (const auto car = build.root.getBelow<CarMechanicControl>())
    addEngineUpgrades(build, *car, car->engine_HP);
}

}  // namespace skyrend
