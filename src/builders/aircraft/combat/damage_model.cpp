// What can be hurt on an aircraft, what comes off it, and the wreck that it leaves.

#include "builders/aircraft/combat/combat_build.h"
#include "builders/aircraft/model/aircraft_model.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/unit_damage.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/damage/airfoil_damage_controller.h"
#include "game/combat/damage/gas_tank_damage_controller.h"
#include "game/combat/damage/part_breakable_controller.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_damage_explode.h"
#include "game/combat/damage/sim_damage_part_blow_up.h"
#include "game/combat/damage/sim_engine_damage_manager.h"
#include "game/combat/damage/sim_engine_prop_damage.h"
#include "game/combat/damage/sim_heli_damage.h"
#include "game/combat/damage/sim_landing_gear_damage.h"
#include "game/combat/damage/sim_plane_damage.h"
#include "game/combat/damage/sim_plane_damage_control_system.h"
#include "game/combat/damage/texture_damage_controller.h"
#include "game/combat/rockets/sim_rocket_launcher.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/stores/weapon_hanger.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/wrecks/ruined_script.h"
#include "game/core/behaviours/observer_side_switcher.h"
#include "game/core/behaviours/transforms.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/net/proxy/state_sync_remote_net.h"

namespace skyrend {

namespace {

// Serves both the definition of the template and the look-up in addDamageModel, so the two paths
// must agree through it.
std::string wreckPath(const std::string& code) { return "wrecks/" + code; }

// Mass matters for the plain Bomber alone: below 12000 it is BOMBER2, from 12000 on BOMBER3. Kinds
// without a case count as AIR.
UnitType unitTypeOf(const AircraftSheet& sheet) {
  switch (sheet.kind) {
    case AircraftKind::DiveBomber: return UnitType::BOMBER1;
    case AircraftKind::Bomber: return sheet.mass < 12000 ? UnitType::BOMBER2 : UnitType::BOMBER3;
    case AircraftKind::HeavyBomber: return UnitType::BOMBER4;
    default: return UnitType::AIR;
  }
}

/// Gives each of a list of components the others of its kind.
template <class T>
void introduce(const CombatBuild& build, std::vector<Ref<T>> T::*others) {
  // The list is a snapshot, so this has to run after the last component of the kind has been
  // added. A component without fellows ends up with an empty list.
  const auto all = build.root.allBelow<T>(Search::All);
  for (const Ref<T> each : all) {
    *each.*others = all;
    // Unary * binds before .*, so this reads (*each).*others: each component strikes itself from
    // its own copy of the list.
    std::erase(*each.*others, each);
  }
}

/// The objects of the flight model's lifting surfaces; an observer copy has none.
std::vector<Ref<Object>> lifts(const CombatBuild& build, std::initializer_list<std::string> names) {
  std::vector<Ref<Object>> found;
  for (const std::string& name : names) {
    // A name that is not found is skipped, so the result may be shorter than `names`, or empty.
    if (const Ref<Object> lift = build.root.findDescendant(name + "Lift")) found.push_back(lift);
  }
  return found;
}

// Parts

/// Gives a section of the model a health of its own. That lies on its hull, which is a leaf, so a
/// hit on its way up to the unit passes no other part.
Object& addPart(CombatBuild& build, Object& section) {
  // The section must have its hull as a direct child. addSurfacePart and addEngineParts test for
  // that first, while the two parts of the fuselage are taken to have one.
  Object& hull = *section.findChild(section.name() + "Hull");
  auto& part = hull.add<PartialDamageController>();
  part.isRemote = build.isObserver();
  // Looked up once, here, so the root needs its SimDamagablePart before the first part is made.
  part.simDamage = build.root.get<SimDamagablePart>();

  auto& decals = hull.add<TextureDamageController>();
  decals.targetRenderers = {section.get<MeshRenderer>()};
  const auto holes = [](int stage) {
    return Library<Texture>::get("textures/bulletHoles" + toText(stage));
  };
  decals.damage1 = holes(1);
  decals.damage2 = holes(2);
  decals.damage3 = holes(3);
  decals.damage4 = holes(4);
  // A turret mounted directly on this section is listed to suffer with it, so build.turrets must
  // be filled by now.
  for (const auto turret : build.turrets) {
    if (turret->object().parent() == section) part.damagableObjects.emplace_back(turret->object());
  }
  return hull;
}

Ref<Object> addSurfacePart(CombatBuild& build, Ref<Object> section, const std::string& lift,
                           Ref<Object> controlSurface) {
  // An aircraft may lack a section, such as an outer wing. Then nothing is added, and callers get
  // null and can leave out what would go on the hull.
  if (!section || !section->findChild(section->name() + "Hull")) return nullptr;
  Object& hull = addPart(build, *section);
  auto& surface = hull.add<AirfoilDamageController>();
  surface.controlSurfacePivot = controlSurface;
  surface.smoke = effect("fuel_leak");
  // Runs once at most. On an observer copy there is no lift to find, and the target stays unset.
  for (const Ref<Object> airfoil : lifts(build, {lift}))
    surface.targetAirfoil = airfoil->get<SimAirfoil>();
  return hull;
}

void addFuelTank(CombatBuild& build, Object& hull) {
  auto& tank = hull.add<GasTankDamageController>();
  tank.isEasyToCatchFire = build.armament.unprotectedTanks;
  tank.fires = {effect("fire")};
}

void addFins(CombatBuild& build) {
  const AircraftParts& parts = build.parts;
  for (std::size_t i = 0; i < parts.fins.size(); ++i) {
    const Ref<Object> fin = parts.fins[i];
    // Every fin acts on the one "Rudder" lift, but moves the rudder that has its own index, or
    // none if there are fewer rudders than fins.
    const Ref<Object> hull =
        addSurfacePart(build, fin, "Rudder", i < parts.rudders.size() ? parts.rudders[i] : nullptr);
    if (!hull) continue;
    // addSurfacePart finds the hull as a child of the fin, so the move has to wait until that is
    // done.
    hull->setParent(fin->parent());  // so that it can carry the fin away
    auto& joint = hull->add<PartBreakableController>();
    joint.objectsToCarry = {fin};
    joint.objectsToHide = lifts(build, {"Rudder"});
  }
}

void addAirframeParts(CombatBuild& build) {
  const AircraftParts& parts = build.parts;
  // With two or more engines each wing that has a hull gets a tank. Otherwise the fuselage holds
  // the only one.
  const bool tanksInWings = parts.engines.size() > 1;
  Object& fuselage = addPart(build, *parts.fuselage);
  if (!tanksInWings) addFuelTank(build, fuselage);
  addPart(build, *parts.rearFuselage);
  for (const auto& [name, side] :
       {std::pair{std::string("Left"), parts.left}, {"Right", parts.right}}) {
    // The third argument names the lift: "Left" becomes "LeftWing", for which lifts() seeks
    // "LeftWingLift".
    const Ref<Object> wing = addSurfacePart(build, side.wing, name + "Wing", side.flap);
    if (wing && tanksInWings) addFuelTank(build, *wing);
    addSurfacePart(build, side.outerWing, name + "Aileron", side.aileron);
    addSurfacePart(build, side.tailplane, name + "Elevator", side.elevator);
  }
  addFins(build);
  introduce(build, &GasTankDamageController::otherGasTanks);
}

// Engines

void addPropellerStrike(CombatBuild& build, const AircraftParts::Engine& part,
                        SimEngineDamageManager& engine) {
  constexpr float kGroundClearance = 0.55f;  // m left at a level attitude, for hard landings
  Object& disc =
      part.nacelle->addChild(part.propeller->name() + "Arc", part.propeller->localPosition());
  auto& strike = disc.add<SimEnginePropDamage>();
  strike.engineDamageManager = engine;
  strike.meshProp = part.blades->get<MeshRenderer>();
  strike.meshPropDamaged = part.bentBlades->get<MeshRenderer>()->mesh;
  // Other aircraft have the component and its meshes, but no trigger box and no sound.
  if (!build.isPlayer()) return;

  const Airframe::Wheel& wheel = build.airframe.wheels.front();
  // The height of the hub above the bottom of the first wheel. At 1.9 m, with a propeller of 3.2
  // m, 1.35 m remains after the clearance. That is less than the radius of 1.6 m, so the box
  // becomes 2.7 m high and 1.89 m wide.
  const float height = disc.position().y - (wheel.centre.y - wheel.radius);
  const float reach =
      std::min(build.sheet.engines.propeller.diameter / 2, height - kGroundClearance);
  auto& arc = disc.add<BoxCollider>();
  arc.size = {1.4f * reach, 2 * reach, 0.2f};
  arc.setTrigger(true);
  addSound(disc, "break_off", 20);
}

/// Returns the objects of the flight model's engines.
std::vector<Ref<Object>> addEngineParts(CombatBuild& build) {
  std::vector<Ref<Object>> models;
  for (const AircraftParts::Engine& part : build.parts.engines) {
    // Added before the checks below can skip an engine, so the list has one entry for each, null
    // where the flight model has none. This keeps the numbers, which start at 1, in step with the
    // model, and addDamageModel relies on the size.
    models.push_back(build.root.findDescendant(fmt::format("Engine{}", models.size() + 1)));
    if (!part.nacelle || !part.nacelle->findChild(part.nacelle->name() + "Hull")) continue;
    auto& engine = addPart(build, *part.nacelle).add<SimEngineDamageManager>();
    engine.isRemote = build.isObserver();
    engine.goEngine = models.back();
    engine.simDamage = build.root.get<SimDamagablePart>();
    engine.smokeFlames = {effect("smoke_black")};
    if (part.propeller) addPropellerStrike(build, part, engine);
  }
  introduce(build, &SimEngineDamageManager::otherEngines);
  introduce(build, &SimEnginePropDamage::otherProps);
  return models;
}

// The whole

Ref<AudioSource> addAlarm(CombatBuild& build) {
  if (!build.isPlayer()) return nullptr;
  return addSound(build.root.addChild("Alarm"), "warning", 40);
}

void addDowning(CombatBuild& build, std::vector<Ref<Object>> engines) {
  auto& plane = build.root.add<SimPlaneDamage>();
  plane.simDamagable = build.root.get<SimDamagablePart>();
  plane.alarm = addAlarm(build);
  plane.Engines = std::move(engines);
  // On an observer copy the three lists of lifts are empty, while the sections of the model below
  // are set all the same.
  plane.leftWings = lifts(build, {"LeftWing", "LeftAileron"});
  plane.rightWings = lifts(build, {"RightWing", "RightAileron"});
  plane.Elevators = lifts(build, {"LeftElevator", "RightElevator", "Stabiliser", "Fin", "Rudder"});
  plane.leftWingRenders = {build.parts.left.wing};
  plane.rightWingRenders = {build.parts.right.wing};
  plane.rearFuseRenders = {build.parts.rearFuselage};
  // The owner's aircraft gets its fire from the explosion, of which a copy is not told.
  if (build.isObserver()) plane.smokeFlames = {effect("fire")};
}

void addControlLoss(CombatBuild& build) {
  const AircraftParts& parts = build.parts;
  auto& controls = build.root.add<SimPlaneDamageControlSystem>();
  controls.aircraftControl = build.find<SimAircraftControl>();
  controls.smoke = effect("fuel_leak");
  controls.ail_left_renders = {parts.left.aileron};
  controls.ail_right_renders = {parts.right.aileron};
  controls.ele_renders = {parts.left.elevator};
  controls.rud_renders = parts.rudders;
}

void addHelicopterDamage(CombatBuild& build, std::vector<Ref<Object>> engines) {
  auto& helicopter = build.root.add<SimHeliDamage>();
  helicopter.simDamagable = build.root.get<SimDamagablePart>();
  helicopter.alarm = addAlarm(build);
  helicopter.engines = std::move(engines);
  helicopter.rotors = {build.root.findDescendant("RotorHub")};

  Object& disc = build.root.addChild("RotorArc", build.parts.rotor.propeller->position());
  disc.setLayer(layers::kPropeller);
  disc.add<RotorCollision>();
  auto& arc = disc.add<BoxCollider>();
  // For a rotor of 10 m the box is 8 m square and 0.1 m thick. Its sides lie inside the circle and
  // its corners a little outside.
  arc.size = Vec3(0.8f, 0.01f, 0.8f) * build.sheet.rotor.diameter;
  arc.setTrigger(true);
}

void addGearDamage(CombatBuild& build) {
  auto& gear = build.root.add<SimLandingGearDamage>();
  // Raises the limit for fast aircraft and never lowers it: a stall speed of 150 km/h is 41.7 m/s,
  // so the limit is at least 83.3 m/s.
  gear.maxBreakSpeed =
      std::max(gear.maxBreakSpeed, 2 * build.sheet.performance.stallSpeed * kKmhToMps);
  for (const AircraftParts::Gear& part : build.parts.gear) {
    // Each leg needs a wheel collider below it, so the landing gear has to be complete before this
    // runs.
    part.leg->getBelow<WheelCollider>(Search::All)->object().add<AutoChild>().targetParent =
        part.leg;
  }
}

/// Radars look for what is tagged as an aircraft, which the player's root is not.
void addAimSpot(CombatBuild& build) {
  Object& spot = build.root.addChild("AimSpot");
  spot.setTag("Aircraft");
  spot.setLayer(layers::ofSide(build.side));
  spot.add<ObserverSideSwitcher>();
  auto& marker = spot.add<SphereCollider>();
  marker.radius = 0.05f;
  // As a trigger it can be found by a search but does not push against anything.
  marker.setTrigger(true);
}

/// What would be left hanging in the air once a wing has gone.
std::vector<Ref<Object>> fixedStores(const CombatBuild& build) {
  std::vector<Ref<Object>> found;
  // Walks what is on the aircraft now, so the loadouts and their racks have to be in place first.
  for (Object* object : build.root.subtree(Search::All)) {
    const Ref<WeaponDrop> group = object->getAbove<WeaponDrop>();
    // `group` is read only if the object is a hanger, so each hanger needs a WeaponDrop above it,
    // while other objects may have none. A hanger whose group will be jettisoned is left out, as
    // it goes by itself.
    const bool keptPylon = object->get<WeaponHanger>() && !group->willJettison;
    if (keptPylon || object->get<SimRocketLauncher>() || object->name() == "Racks")
      found.emplace_back(object);
  }
  return found;
}

void buildWreck(const AircraftSheet& sheet, Object& root) {
  // The wreck is modelled anew from the sheet, so it takes nothing from the state of the aircraft
  // that was shot down.
  AircraftModel::of(Airframe(sheet)).addTo(root, true);
  burnOut(root);
  auto& body = root.add<Body>();
  body.mass = sheet.mass / 2;
  body.drag = body.angularDrag = 1;  // it ploughs into the ground
  auto& ruin = root.add<RuinedScript>();
  for (const char* piece : {"RearFuselage", "LeftWing", "RightWing"}) {
    ruin.goParts.push_back(root.findDescendant(piece));
  }
  ruin.effects = {effect("fire")};
  ruin.waterSplash = effect("explosion_water");
  ruin.breakMaxDelay = 0.2f;
  ruin.autoDestroy = false;
}

}  // namespace

RESOURCES(aircraftWrecks) {
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    // The builder holds the code by value, so it does not hang on the loop's reference, and it
    // reads the sheet only when it runs.
    Template::define(wreckPath(code),
                     [code](Object& root) { buildWreck(AircraftSheet::of(code), root); });
  }
}

// Comes out as a multiple of 10: a mass of 3000 gives 40 + 36 = 76, and so 760.
float healthOf(const AircraftSheet& sheet) { return roundEven(40 + 0.012f * sheet.mass) * 10; }

// Turrets and loadouts have to be on the aircraft before this is called, since the parts and
// fixedStores search for them. Within it the health goes first, ahead of the parts that look up
// the root's SimDamagablePart, and the engines go before the downing, which takes their list.
void addDamageModel(CombatBuild& build) {
  addHealth(build, unitTypeOf(build.sheet), healthOf(build.sheet));
  auto& end = build.root.add<SimDamagePartBlowUp>();
  end.explosion = effect("explosion_air");
  end.waterSplash = effect("explosion_water");
  end.fires = {effect("fire")};
  end.objectsToHide = fixedStores(build);
  end.ruin = Template::get(wreckPath(build.sheet.code));

  addAirframeParts(build);
  const std::vector<Ref<Object>> engines = addEngineParts(build);
  // An observer copy of a helicopter takes neither branch, while one of an aeroplane still gets
  // its downing.
  if (!build.sheet.helicopter()) {
    addDowning(build, engines);
    // A large aircraft loses its controls only where it is hit.
    if (engines.size() == 1) addControlLoss(build);
  } else if (!build.isObserver()) {
    addHelicopterDamage(build, engines);
  }
  if (const auto relay = build.root.get<StateSyncRemoteNET>()) relay->usePartialDamage = true;
  if (!build.isObserver()) build.root.add<SimDamageExplode>();
  if (!build.isPlayer()) return;
  addGearDamage(build);
  addAimSpot(build);
}

}  // namespace skyrend
