/*
 * Makes vehicles damageable and settles what becomes of them. addHealth is the common step: it
 * sets the layer for every role, but gives an observer no health and returns null, so callers must
 * test the result before using it. The land and ship versions add their final explosion for every
 * role, while burnOut turns an object into a charred wreck that removes itself.
 */
#include "builders/weapons/unit_damage.h"

#include "builders/weapons/fittings.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/damage/damage_feedback.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_damage_part_blow_up.h"
#include "game/combat/service/disable_collider_in_repair_area.h"
#include "game/combat/wrecks/ship_sinking_simple.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/behaviours/observer_side_switcher.h"
#include "game/net/proxy/state_sync_remote_net.h"

namespace skyrend {

namespace {

constexpr float kWreckLifetime = 90;  // s
constexpr Color kSoot = Color::hex(0x4a443f);

void addFeedback(Object& root, SimDamagablePart& unit) {
  root.add<SimDamageDisplay>().damagablePart = unit;
  auto& sounds = root.add<SimDamageSoundEffects>();
  sounds.audioSource = addSound(root.addChild("HitSounds"), "hit_metal", 40);
  sounds.audioClips = {sound("hit_metal")};
  sounds.audioClip_bigDamage = {sound("break_off")};
}

}  // namespace

Ref<SimDamagablePart> addHealth(const Combatant& vehicle, UnitType type, float health) {
  vehicle.root.setLayer(layers::ofSide(vehicle.side));
  if (!vehicle.isAi()) vehicle.root.getOrAdd<ObserverSideSwitcher>().mySide = vehicle.side;
  if (vehicle.isObserver()) {
    // An observer's type goes into its sync component instead, which an earlier stage may already
    // have added.
    vehicle.root.getOrAdd<StateSyncRemoteNET>().unitType = type;
    vehicle.root.add<DisableColliderInRepairArea>();
    return nullptr;
  }
  auto& unit = vehicle.root.add<SimDamagablePart>();
  unit.unitType = type;
  unit.mySide = vehicle.side;
  unit.health = unit.health_total = health;
  unit.sendDestroyMessageUpward = true;
  if (vehicle.isPlayer()) addFeedback(vehicle.root, unit);
  return unit;
}

void addLandDamage(const Combatant& vehicle, UnitType type, float health, const Template& ruin) {
  if (const auto unit = addHealth(vehicle, type, health))
    unit->explosion = Template::get("wrecks/vehicle_debris");
  // Outside the test above, so that an observer's copy blows up as well.
  auto& end = vehicle.root.add<SimDamagePartBlowUp>();
  end.explosion = effect("explosion_ground");
  end.waterSplash = effect("impact_water");
  end.ruin = ruin;
}

void addArmour(const Combatant& vehicle, Vec3 centre, Vec3 size) {
  // A child of its own, so that it can lie on the armour layer while the root keeps the layer of
  // its side. As a trigger it reports contacts without pushing anything.
  Object& armour = vehicle.root.addChild("Armour", centre);
  armour.setLayer(layers::kArmour);
  auto& plates = armour.add<BoxCollider>();
  plates.size = size;
  plates.setTrigger(true);
}

void addShipDamage(const Combatant& vehicle, float health) {
  const Ref<SimDamagablePart> unit = addHealth(vehicle, UnitType::NAVAL, health);
  auto& end = vehicle.root.add<SimDamagePartBlowUp>();
  end.explosion = effect("ship_fire");
  // Only observers leave here; sinking needs the health part that they lack.
  if (!unit) return;
  unit->explosion = Template::get("wrecks/ship_debris");
  vehicle.root.add<ShipSinkingSimple>().simDamage = unit;
}

void burnOut(Object& root) {
  // One charred copy for each material, so parts that shared a paint still share one. The
  // originals stay untouched, as other objects may be drawn with them.
  std::map<Material*, std::shared_ptr<Material>> charred;
  for (const auto renderer : root.allBelow<MeshRenderer>(Search::All)) {
    // Glass and parts without a material are hidden, since soot would turn a clear pane into a
    // painted one.
    if (!renderer->material || renderer->material->seeThrough()) {
      renderer->setEnabled(false);
      continue;
    }
    std::shared_ptr<Material>& paint = charred[renderer->material.get()];
    if (!paint) {
      paint = std::make_shared<Material>(*renderer->material);
      paint->setColor("_Color", kSoot);
      paint->setNumber("_Gloss", 0);
    }
    renderer->material = paint;
  }
  root.setLayerBelow(layers::kWheelsAndDebris);
  root.add<TimedDestroy>().timeOut = kWreckLifetime;
}

}  // namespace skyrend
