// What the hangar knows of an aircraft: its record, its upgrades and its skins.

#include "builders/aircraft/combat/combat_build.h"
#include "builders/geometry/paint_scheme.h"
#include "builders/vehicle_record.h"
#include "builders/weapons/weapon_sheets.h"
#include "game/flight/engines/sim_prop_thrust.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/ui/upgrades/upgradable_engine.h"
#include "game/ui/upgrades/upgradable_skin.h"
#include "game/ui/upgrades/upgradable_weapon.h"

namespace skyrend {
namespace {

int tierOf(const AircraftSheet& sheet) {
  const float speed = sheet.performance.topSpeed;  // km/h
  // The limits belong to the tier above: 539 km/h is tier 0, 540 is tier 1 and 620 is tier 2.
  return speed < 540 ? 0 : speed < 620 ? 1 : 2;
}

AircraftType typeOf(const AircraftSheet& sheet) {
  if (sheet.kind == AircraftKind::HeavyBomber) return AircraftType::heavy_bomber;
  if (sheet.kind == AircraftKind::Bomber) return AircraftType::bomber;
  // Dive bombers and helicopters end up here too, typed as fighters by whether they have a hook.
  return sheet.hook ? AircraftType::carrier_fighter : AircraftType::land_fighter;
}

std::string describe(const AircraftSheet& sheet) {
  constexpr std::array kCounts{"single", "twin", "three", "four"};
  constexpr std::array kKinds{"fighter", "dive bomber", "bomber", "heavy bomber", "helicopter"};
  // Takes one to four engines; for another count `at` throws. The kinds must stand in the order of
  // AircraftKind, whose value is the index. Two jets and a hook on a fighter give "A twin-engined
  // jet fighter that can land on a carrier."
  const char* count = kCounts.at(sheet.engines.count() - 1);
  return fmt::format("A {}-engined {}{}{}", count,
                     sheet.engines.kind == EngineKind::Jet ? "jet " : "",
                     kKinds.at(static_cast<std::size_t>(sheet.kind)),
                     sheet.hook ? " that can land on a carrier." : ".");
}

/// How many barrels of each gun it has, fixed or in turrets.
std::map<std::string, int> barrelsOf(const ArmamentSheet& armament) {
  std::map<std::string, int> barrels;
  for (const GunGroupSheet& group : armament.guns) {
    for (const auto* places : {&group.wing, &group.nose}) {
      // A gun off the centreline is mirrored and counts twice: wing places at 2.1 and 2.4 with a
      // nose place at 0 make five barrels. Turrets with the same gun add to the same entry.
      for (const float x : *places) barrels[group.gun] += x == 0 ? 1 : 2;
    }
  }
  for (const TurretSheet& turret : armament.turrets) barrels[turret.gun] += turret.barrels;
  return barrels;
}

std::string describeGuns(const ArmamentSheet& armament) {
  std::vector<std::string> guns;
  for (const auto& [gun, count] : barrelsOf(armament)) {
    guns.push_back(fmt::format("{} × {}", count, GunSheet::of(gun).name));
  }
  return guns.empty() ? "none" : join(guns, ", ");
}

void rateArmament(AircraftInfo& record, const ArmamentSheet& armament) {
  float calibres = 0;
  record.gunCount = 0;
  for (const auto& [gun, count] : barrelsOf(armament)) {
    calibres += GunSheet::of(gun).calibre * static_cast<float>(count);
    record.gunCount += count;
  }
  // Weighted by barrels: two of 20 mm and four of 8 mm average (40 + 32) / 6 = 12 mm. The floor of
  // 1 keeps an unarmed aircraft at 0 instead of dividing by zero.
  record.avgGunCal_mm = calibres / static_cast<float>(std::max(record.gunCount, 1));
  for (const std::vector<StoreGroupSheet>& groups : armament.loadouts) {
    for (const StoreGroupSheet& group : groups) {
      const float mass = StoreSheet::of(group.store).mass * static_cast<float>(group.count());
      // The mean over all loadouts, empty ones included: one of 500 kg and one with guns only add
      // up to 250 kg. Without loadouts the loop never reaches the division.
      record.avgBombWeight_kg += mass / static_cast<float>(armament.loadouts.size());
    }
  }
  // Only fixed guns count here; turrets alone leave it off.
  record.allowGunConvConfig = !armament.guns.empty();
}

std::string specify(const AircraftSheet& sheet) {
  const PerformanceSheet& flight = sheet.performance;
  return fmt::format(
      "Top speed <b>{:.0f} km/h</b>, stalls at <b>{:.0f} km/h</b>\n"
      "Climbs at <b>{:.1f} m/s</b> to a ceiling of <b>{:.0f} m</b>\n"
      "Rolls at <b>{:.0f}°</b> a second\n"
      "Span <b>{:.1f} m</b>, length <b>{:.1f} m</b>, loaded mass <b>{:.0f} kg</b>\n"
      "Guns: <b>{}</b>",
      flight.topSpeed, flight.stallSpeed, flight.climbRate, flight.ceiling, flight.rollRate,
      sheet.span, sheet.length, sheet.mass, describeGuns(sheet.armament));
}

std::string describe(const std::vector<StoreGroupSheet>& loadout) {
  std::vector<std::string> groups;
  for (const StoreGroupSheet& group : loadout) {
    const StoreSheet& store = StoreSheet::of(group.store);
    // A store may hold several shots, so two stores of seven are listed as 14.
    groups.push_back(fmt::format("{} × {}", group.count() * store.shots, store.name));
  }
  return groups.empty() ? "Guns only" : join(groups, ", ");
}

VehicleOffers offersFor(const AircraftSheet& sheet) {
  VehicleOffers offers;
  // Only piston engines get a list built from their power; the rest have a single entry.
  offers.engines = sheet.engines.piston() ? describeEngines(sheet.engines.power)
                                          : std::vector<std::string>{"Stock turbine"};
  for (const std::string& skin : sheet.skins) {
    offers.skins.push_back(PaintScheme::named(skin).title);
  }
  for (const auto& loadout : sheet.armament.loadouts) {
    offers.loadouts.push_back({.desc = describe(loadout), .icon = "bomb"});
  }
  return offers;
}

void addEngineUpgrades(AircraftBuild& build) {
  for (const Ref<SimPropThrust> propeller : build.root.allBelow<SimPropThrust>(Search::All)) {
    auto& upgrade = propeller->object().add<UpgradableEngine>();
    upgrade.upgradeCode = build.sheet.code;
    upgrade.propThrust = propeller;
    upgrade.engine = propeller->getAbove<SimTurbineEngine>();
    // Read through the engine found above the propeller, so the propeller must already sit below a
    // SimTurbineEngine.
    upgrade.defaultEngine = {propeller->enginePowerHP,
                             upgrade.engine->pistonEngine_min_manifold_pressure_inHg,
                             upgrade.engine->pistonEngine_max_manifold_pressure_inHg};
    // The first tuning is skipped because defaultEngine stands for it. Each other one copies the
    // default and scales only its power, leaving the manifold pressures alone: 1000 hp at a tuning
    // of 1.1 becomes 1100.
    for (const float tuning : std::span(kEngineTunings).subspan(1)) {
      upgrade.upgradeEngines.push_back(upgrade.defaultEngine);
      upgrade.upgradeEngines.back().powerHP *= tuning;
    }
  }
}

void addSkin(AircraftBuild& build) {
  auto& skin = build.root.add<UpgradableSkin>();
  skin.upgradeCode = build.sheet.code;
  // The model and its material names are set by modelStage, which has to run first.
  skin.mainRenderGO = build.parts.model;
  skin.defaultSkinMaterialNames = build.parts.skinMaterials;
  skin.isLobbyMode = build.isDisplay();
  skin.isRemote = build.isObserver();
  skin.isAI = build.isAi();
}

}  // namespace

void recordStage(AircraftBuild& build) {
  const AircraftSheet& sheet = build.sheet;
  // Added before the record is asked for, so an aircraft that gets no record still has its skin.
  addSkin(build);
  const Ref<AircraftInfo> record =
      addVehicleRecord(build.root, build.role, sheet.code, tierOf(sheet), offersFor(sheet));
  if (!record) return;
  record->type = typeOf(sheet);
  record->description = describe(sheet);
  record->spec = specify(sheet);
  record->maxSpeed_kmh = sheet.performance.topSpeed;
  record->maxHealth = healthOf(sheet);
  rateArmament(*record, sheet.armament);
  if (build.isPlayer() && sheet.engines.piston()) addEngineUpgrades(build);
  if (!build.isDisplay()) return;
  auto& weapons = build.root.add<UpgradableWeapon>();
  // The model needs its "Loadouts" child by now, since the result is used unchecked. The managers
  // keep the order of its children.
  for (Object* loadout : build.parts.model->findChild("Loadouts")->children()) {
    weapons.weaponManagers.emplace_back(loadout);
  }
}

}  // namespace skyrend
