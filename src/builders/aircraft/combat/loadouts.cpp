// An aircraft's weapon lists. Each has the fixed guns first, then its stores, then the gunners'
// seats.

#include "builders/aircraft/combat/combat_build.h"
#include "builders/geometry/mesh_shapes.h"
#include "builders/vehicle_views.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/turret_mounts.h"
#include "builders/weapons/weapon_mounts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/cockpit/cameras/followers.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/combat/crew/sim_gunner_voice.h"
#include "game/combat/guns/all_gun_forwarder.h"
#include "game/combat/guns/gun_companions.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/guns/sim_bullet_lead_calc.h"
#include "game/combat/guns/sim_gun_convergence.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/combat/rockets/sim_heat_seek_tone.h"
#include "game/combat/sights/british_bomb_sight_controller.h"
#include "game/combat/sights/player_bombardier_computer.h"
#include "game/combat/stores/loadout_manager.h"
#include "game/combat/stores/tv_guidance.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/stores/weapon_off.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/combat/weapons_manager.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_fuel_consumption.h"

namespace skyrend {

namespace {

// Used only if the aircraft has no GunAim child of its own.
constexpr Vec3 kGunAim{0, 0, 400};            // m
constexpr Vec3 kGunnerEye{0, 0.28f, -0.12f};  // m from the pivot of his guns
constexpr float kCannonCalibre = 20;          // mm
// Three seats are still stepped through; the fourth brings the seat chooser.
constexpr std::size_t kMostSeatsToStepThrough = 3;

/// What all loadouts have in common.
struct SharedWeapons {
  Object& holder;  ///< asleep; the loadout that is chosen takes its children
  // Their order here is their order in each loadout. handDoorGunToPlayer needs the door gun first,
  // and the cannon button needs the last gun group at the end of guns.
  std::vector<Ref<Object>> guns, seats;
  // Both stay empty unless the aircraft is the player's, so code that uses them must accept an
  // empty reference.
  Ref<Object> gunsight, bombSight;
};

void addImpactRing(CombatBuild& build, PlayerBombardierComputer& computer) {
  Object& ring = computer.object().addChild("ImpactRing");
  const auto light = Material::unlit(Color::hex(0xffb347), Blend::Alpha);
  light->setTexture("_MainTex", Library<Texture>::get("textures/sightRing"));
  light->doubleSided = true;
  // Without the depth test the ground can't hide the ring where the two meet, and without fog it
  // keeps its colour at a distance.
  light->depthTest = light->fog = false;
  auto& marker = ring.add<BritishBombSightController>();
  marker.bombardierComputer = computer;
  marker.tPlayer = build.root;
  marker.render = MeshRenderer::addTo(ring, Library<Mesh>::get("meshes/quad"), light);
  marker.gunsightScale = 60;
}

/// The gunners' warnings, as tones.
void addIntercom(Object& fireControl) {
  addSound(fireControl, "warning", 1).spatial = false;
  auto& voice = fireControl.add<SimGunnerVoice>();
  voice.simRadar = fireControl.getBelow<SimRadar>(Search::All);
  // One sound serves both warnings.
  voice.in_coming_bandits = voice.eject_now = sound("warning");
  voice.bandit_destroyed = {sound("chime")};
}

// The root must already have a GunsightController with a SimRangeDisplay somewhere below it. The
// lead computer borrows that display's radar, and addFixedGuns later takes it from there for the
// convergence.
void addSights(CombatBuild& build, SharedWeapons& shared) {
  Object& sights = *build.root.findChild("GunsightController");
  const Ref<SimRangeDisplay> range = sights.getBelow<SimRangeDisplay>(Search::All);
  shared.gunsight = sights.addChild("LeadComputer");
  auto& lead = shared.gunsight->add<SimBulletLeadCalc>();
  lead.myRigid = build.root.get<Body>();
  lead.rangeDisplay = range;
  lead.radar = range->radar;

  shared.bombSight = sights.addChild("BombComputer");
  auto& bombs = shared.bombSight->add<PlayerBombardierComputer>();
  bombs.acf = build.find<SimAircraft>();
  bombs.bombSightEquipped = build.sheet.bombBay;
  bombs.chaseView = build.root.getBelow<CameraTailGuideController>(Search::All);
  if (build.sheet.nation == Nation::Britain) addImpactRing(build, bombs);
  // Both sights start switched off. They are handed to addWeapon as the sights of the guns and of
  // the falling stores.
  shared.gunsight->setActive(false);
  shared.bombSight->setActive(false);
}

/// A bar on the coaming, left of the gunsight, that sinks as the set's rounds run out.
void addRoundCounter(Object& cockpit, MultipleGunShootManager& guns, int column) {
  constexpr Vec3 kBar{0.007f, 0.036f, 0.002f};  // m
  // Half the bar's height, so the mesh stands on its origin. Scaled along Y, it then sinks towards
  // its foot instead of shrinking to its middle.
  const Vec3 middle = kUp * (kBar.y / 2);
  // Each further column stands 2 cm more to the left: column 0 is at x = -0.085, column 1 at
  // -0.105.
  Object& housing = cockpit.addChild(
      "Round Counter", {-0.085f - 0.02f * static_cast<float>(column), -0.082f, 0.52f});
  // Set 8 mm further forward, the housing begins 1 mm behind the bar and frames it without cutting
  // into it.
  addPainted(housing, tinted(box(middle + kForward * 0.008f, {0.018f, 0.05f, 0.012f}),
                             Color::hex(0x1a1b1d)));
  auto& counter = guns.object().add<MultipleGunAmmoCounter>();
  counter.multipleGunMan = guns;
  counter.scaleAxis = "Y";
  counter.tAmmoBar = housing.addChild("Rounds Left");
  addPainted(*counter.tAmmoBar, tinted(box(middle, kBar), colors::kWhite));
  // Comes after the bar is added, so that it reaches the bar too. The cameras of the targeting pod
  // and the seat chooser leave this layer out.
  housing.setLayerBelow(layers::kCockpit);
}

/// German fighters have one for each group of guns.
void addRoundCounters(CombatBuild& build, const Object& guns) {
  if (build.sheet.nation != Nation::Germany || build.sheet.kind != AircraftKind::Fighter) return;
  int column = 0;
  for (const auto set : guns.allBelow<MultipleGunShootManager>(Search::All)) {
    addRoundCounter(*build.parts.fuselage->findChild("Cockpit"), *set, column++);
  }
}

// Builds one gun set for each group, aims all their barrels at a common point, then arranges what
// the pilot can select. addSights must run first for the player, since the radar is read from the
// gunsight here.
void addFixedGuns(CombatBuild& build, SharedWeapons& shared) {
  auto& convergence = build.root.add<SimGunConvergence>();
  const Ref<Object> aim = build.root.findChild("GunAim");
  convergence.tGunAim = aim ? *aim : build.root.addChild("GunAim", kGunAim);
  if (shared.gunsight) convergence.gunsightRadar = shared.gunsight->get<SimBulletLeadCalc>()->radar;

  for (const GunGroupSheet& group : build.armament.guns) {
    // The sets keep the order of the sheet, which addLoadout relies on when it takes the last one
    // for the cannon button.
    shared.guns.emplace_back(addGunSet(build, shared.holder, GunSheet::of(group.gun),
                                       muzzlesOf(build, group), group.rounds)
                                 .object());
  }
  if (build.isPlayer()) addRoundCounters(build, shared.holder);
  // Collected once all fixed sets exist. The door gun joins the holder only after this function,
  // so it is not drawn to the convergence point.
  convergence.simGuns = shared.holder.allBelow<SimMachineGun>(Search::All);
  for (const auto barrel : convergence.simGuns) barrel->tGunAim = convergence.tGunAim;

  if (build.isAi()) return;  // the computer triggers its whole list at once
  if (shared.guns.empty()) {
    // Something for the pilot to select that leaves the bomb bay shut.
    shared.guns.emplace_back(shared.holder.addChild("Pilot").add<WeaponOff>().object());
  } else if (shared.guns.size() > 1) {
    // With two groups the list becomes All Guns, first group, second group. A single group needs
    // no such entry.
    auto& all = shared.holder.addChild("All Guns").add<AllGunForwarder>();
    all.weaponDesc = all.object().name();
    all.isRemote = build.isObserver();
    // Copied before the forwarder is inserted below. The other way round, it would be in its own
    // list and forward to itself.
    all.weapons = shared.guns;
    shared.guns.insert(shared.guns.begin(), all.object());
  }
}

// Radar, tone source and seeker share one object. addStoreGroup uses that object as the missiles'
// sight, so all three are switched together.
void addSeekerHead(Object& rails) {
  SimRadar& radar = *addRadar(rails, {.range = 4000, .fieldOfView = 30, .scanRate = 2}).radar;
  addSound(radar.object(), "tone_search", 1).spatial = false;
  radar.get<AudioSource>()->setVolume(0.25f);
  auto& seeker = radar.object().add<SimHeatSeekTone>();
  seeker.radar = radar;
  seeker.heatSeekMissiles = rails;
  seeker.seekTone = sound("tone_search");
  seeker.lockTone = sound("tone_lock");
}

/// It looks where the guns point, and shows that on a screen at the right of the sight.
void addTargetingPod(CombatBuild& build, WeaponsManager& manager, Object& rack) {
  // Half a metre ahead of the nose, where the airframe doesn't block the view.
  auto& pod =
      rack.addChild("TargetingPod", kForward * (build.airframe.nose + 0.5f)).add<SimTV_TGP>();
  pod.targetLayers = layers::kSurfaceMask | layers::kUnitsMask;
  pod.goWeaponRack = rack;
  pod.weaponDropManager = rack.get<WeaponDrop>();
  pod.weaponManager = manager;
  // The rack is not in the list yet, so the present size is the index it is about to get: with
  // three guns listed and no stores before it, 3. This must therefore run before addWeapon for the
  // same rack.
  pod.selectWeaponIndex = static_cast<int>(manager.Weapons.size());
  pod.guideCamera = pod.object().add<Camera>();
  pod.guideCamera->fieldOfView = 5;
  // The pod's own screen is on the cockpit layer, so leaving that out also keeps the screen out of
  // its own picture.
  pod.guideCamera->layers = ~layerBit(layers::kCockpit);
  pod.guideCamera->depth = -1;
  pod.guideCamera->target = Texture::renderTarget(192, 192);
  pod.TVoff_material = Material::unlit(Color::hex(0x0b100c));
  pod.TVon_material = Material::unlit(Color::hex(0xc8f0cc));
  // The render target has to exist before this line. The screen itself starts with the dark
  // material.
  pod.TVon_material->setTexture("_MainTex", pod.guideCamera->target);

  Object& screen = rack.addChild("Screen", build.airframe.eye + Vec3(0.2f, -0.055f, 0.55f));
  screen.setLayer(layers::kCockpit);
  screen.setLocalScale(Vec3(0.1f));
  pod.tvScreen = MeshRenderer::addTo(screen, Library<Mesh>::get("meshes/quad"), pod.TVoff_material);
}

// Builds the stores and racks of one group, fits what their kind needs, and adds them to the
// manager as one weapon. The pod, the seeker and the tank's link to the fuel system are for the
// player only.
void addStoreGroup(CombatBuild& build, const SharedWeapons& shared, WeaponsManager& manager,
                   const StoreGroupSheet& group) {
  const StoreSheet& store = StoreSheet::of(group.store);
  Object& weapon = addStores(build, manager.object(), store, placesOf(build, group));
  addRacks(build, weapon, group);
  // Stores that fall are aimed with the bomb sight, and only they can set off the siren. For an
  // aircraft that isn't the player's, that sight is empty.
  const bool falls = store.kind == StoreKind::Bomb || store.kind == StoreKind::Napalm ||
                     store.kind == StoreKind::Torpedo;
  if (const Ref<WeaponDrop> drop = weapon.get<WeaponDrop>()) {
    drop->activateSiren = falls && build.armament.siren;
    // A count above zero in bay means the stores hang inside. Then the drop works the doors, and
    // needs the mixer that animates them.
    drop->autoOpenBombBay = group.bay > 0;
    if (group.bay > 0) drop->animationMixer = build.find<AnimationMixer>();
  }

  if (build.isPlayer() && store.kind == StoreKind::DropTank) {
    build.find<SimFuelConsumption>()->dropTankRacks.emplace_back(weapon);
  }

  Ref<Object> sight = falls ? shared.bombSight : nullptr;
  if (build.isPlayer() && store.kind == StoreKind::TvGuided)
    addTargetingPod(build, manager, weapon);
  if (build.isPlayer() && store.kind == StoreKind::HeatSeeker) {
    addSeekerHead(weapon);
    sight = weapon.findChild("Radar");  // so that it growls only while it is selected
  }
  // Comes last, because the targeting pod has counted on this place in the list.
  addWeapon(manager, weapon, sight);
}

// Fills one manager in a fixed order: guns, stores, seats. The guns and seats are the same objects
// in every loadout; the stores are built anew for each. The manager starts asleep.
WeaponsManager& addLoadout(CombatBuild& build, const SharedWeapons& shared, std::size_t id) {
  WeaponsManager& manager = addWeaponsManager(build, fmt::format("Loadout{}", id));
  manager.object().setActive(false);
  for (const Ref<Object> gun : shared.guns) {
    // Without fixed guns, an entry here is the empty-handed pilot or a door gun, and neither uses
    // the lead computer.
    addWeapon(manager, *gun, build.armament.guns.empty() ? nullptr : shared.gunsight);
  }
  // The cannon button fires the last group of guns, whatever is selected.
  const auto& guns = build.armament.guns;
  manager.useFireCannon = !guns.empty() && GunSheet::of(guns.back().gun).calibre >= kCannonCalibre;
  // All Guns and the door gun are put in front, so the last group stays at the end: with All Guns
  // and two groups the index is 2. The cast comes before the subtraction because an unsigned size
  // of 0 would wrap round; max then turns -1 into 0.
  manager.cannonWeaponIndex = std::max(static_cast<int>(shared.guns.size()) - 1, 0);
  for (const StoreGroupSheet& group : build.armament.loadouts[id]) {
    addStoreGroup(build, shared, manager, group);
  }
  for (const Ref<Object> seat : shared.seats) addWeapon(manager, *seat);
  // Needs the finished list, since the chooser makes one spot for each weapon in it.
  if (build.isPlayer() && shared.seats.size() > kMostSeatsToStepThrough)
    addSeatChooser(build, manager);
  return manager;
}

}  // namespace

// Must run before addLoadouts, which makes the gunners' seats from build.turrets.
void addTurrets(CombatBuild& build) {
  constexpr float kGunnersScatter = 1;   // degrees
  constexpr float kGunnersRange = 900;   // m
  if (build.sheet.helicopter()) return;  // its gunner stands in the door
  for (const TurretSheet& sheet : build.armament.turrets) {
    Object& mount = addTurretModel(build, sheet);
    Object& pitch = *mount.findChild("Yaw/Pitch");
    // The computer leads as if it stood still, so its rounds must not take the aircraft's velocity.
    // The player expects that they do, and gets a set of his own.
    const GunSheet& gun = GunSheet::of(sheet.gun);
    auto& guns = addGunSet(build, pitch, gun.forComputerGunner(), muzzlesOf(sheet), sheet.rounds);
    for (const auto barrel : guns.object().allBelow<SimMachineGun>()) {
      barrel->simAircraft = nullptr;
      barrel->aircraftRig = nullptr;
    }
    // The player and observers get this second set on the same pivot, with a full count of rounds
    // of its own.
    if (!build.isAi())
      addGunSet(build, pitch, gun, muzzlesOf(sheet), sheet.rounds).weaponDesc = sheet.name;
    build.turrets.emplace_back(addTurret(mount, *pitch.parent(), pitch, guns,
                                         {sheet.traverse, sheet.elevation, sheet.depression}));
    build.turrets.back()->aim_error_factor = 0.25f;  // his targets are near
    build.turrets.back()->scatter = kGunnersScatter;
  }
  // Without turrets there is no FireControl object, and so nothing to hang the intercom on.
  if (build.turrets.empty()) return;
  addFireControl(build, kGunnersRange);
  if (build.isPlayer()) addIntercom(*build.root.findChild("FireControl"));
}

// The order matters: the sights come before the guns that read their radar, the fixed guns before
// the door gun, and all shared weapons before the loadouts that list them.
void addLoadouts(CombatBuild& build) {
  SharedWeapons shared{build.root.addChild("SharedWeapons")};
  shared.holder.setActive(false);
  if (build.isPlayer()) addSights(build, shared);
  addFixedGuns(build, shared);
  const bool hasDoorGun = build.sheet.helicopter() && !build.armament.turrets.empty();
  if (hasDoorGun) {
    // Goes to the very front, even before All Guns, because handDoorGunToPlayer takes the first
    // weapon.
    shared.guns.insert(shared.guns.begin(),
                       addDoorGun(build, shared.holder, build.armament.turrets.front()));
  }
  for (const auto turret : build.turrets) {
    if (build.isAi()) break;
    PlayableGunnerManager& seat = addGunnerSeat(build, shared.holder, *turret, kGunnerEye);
    // While the player sits here, the computer's gun group is off, so the two sets don't fire
    // together.
    seat.disableGOWhenActive = {turret->targetGunGroup};
    shared.seats.emplace_back(seat.object());
  }

  auto& loadouts = build.root.add<LoadoutManager>();
  loadouts.isAI = build.isAi();
  loadouts.isRemote = build.isObserver();
  // Read only now, when the holder has its guns, door gun and seats.
  for (Object* weapon : shared.holder.children()) loadouts.defaultWeapons.emplace_back(weapon);
  for (std::size_t id = 0; id < build.armament.loadouts.size(); ++id) {
    loadouts.loadouts.emplace_back(addLoadout(build, shared, id));
    if (hasDoorGun && build.isPlayer()) handDoorGunToPlayer(build, *loadouts.loadouts.back());
  }
}

}  // namespace skyrend
