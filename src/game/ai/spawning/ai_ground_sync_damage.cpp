/*
 * Keeps a ground unit's health the same across a room. A device that joins asks the master for the
 * current values at its start; later changes go out through SyncHealth to the others. Both ways
 * end in takeReport, which decides whether a value is accepted. Children are addressed by their
 * place in simDamageChildren, so that order must agree on all devices.
 */
#include "game/ai/spawning/ai_ground_sync_damage.h"

#include "engine/physics/body.h"
#include "game/ai/spawning/peer_checks.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/battle/unit_placeholder.h"
#include "game/core/sea_level.h"

namespace skyrend {
namespace {

/// Anyone may report a hit that they scored, but only the master's word restores health.
void takeReport(Ref<SimDamagablePart> part, float health) {
  // At a health of 60 anyone may report 40, but 80 counts only from the master. The test for
  // finite numbers is needed because a NaN compares as false and would pass the other test.
  if (!part || !std::isfinite(health) || (health > part->health && !sentByMaster())) return;
  part->health = health;
  part->GetHealthPercent();
}

}  // namespace

COMPONENT(AIGroundSyncDamage, FIELDS(simDamage, simDamageChildren, simDamageChildren_parent, id),
          MESSAGES(SyncHealth, RPC_Request_health, RPC_Request_health_child, RPC_Update_health,
                   RPC_Update_health_child));
COMPONENT(AIGroundSyncNET);
COMPONENT(AIGroundSyncSpeedPosition);

void AIGroundSyncDamage::onCreate() {
  if (!simDamageChildren_parent) return;
  simDamageChildren.clear();
  for (const Object* child : simDamageChildren_parent->children()) {
    // A child without a damageable part still takes an entry, so the index stays the child's
    // position. Leaving it out would shift the numbers that the calls send.
    simDamageChildren.push_back(child->get<SimDamagablePart>());
  }
}

void AIGroundSyncDamage::onStart() {
  // A kinematic body is not moved by forces or collisions.
  if (const Ref<Body> body = get<Body>()) body->kinematic = true;
  if (simDamage) simDamage->damagableSync = object();
  for (const Ref<SimDamagablePart> child : simDamageChildren) {
    if (child) child->damagableSync = object();
  }
  // The master, or a device outside a room, already holds the values that count and has nobody to
  // ask.
  if (Realtime::inRoom() && !Realtime::isMaster()) askMasterForHealth();
  takePlace();
}

// Asks for the unit and for each active child separately. Every answer arrives as a call of its
// own.
void AIGroundSyncDamage::askMasterForHealth() {
  NetworkView& view = *get<NetworkView>();
  view.call("RPC_Request_health", CallTarget::Master);
  for (int i = 0; hasChild(i); ++i) {
    const Ref<SimDamagablePart> child = simDamageChildren[i];
    if (child && child->object().active()) {
      view.call("RPC_Request_health_child", CallTarget::Master, i);
    }
  }
}

void AIGroundSyncDamage::takePlace() {
  const auto data = unpack<std::string, Vec3>(get<NetworkView>()->instantiationData());
  // Without the data of a network spawn the unit stays where it is and looks for no placeholder.
  if (!data) return;
  const auto& [placeholderId, toSeaLevel] = *data;
  id = placeholderId;
  for (const Ref<UnitPlaceholder> placeholder : Scene::all<UnitPlaceholder>()) {
    if (placeholder->placeholderId() == id) placeholder->adopt(object());
  }
  // The offset runs from the unit to the sea-level origin, so it is subtracted. With the origin at
  // a height of -200 and an offset of -250, the unit stands at 50.
  object().setPosition(seaLevelOrigin() - toSeaLevel);
}

void AIGroundSyncDamage::SyncHealth(Ref<Object> damaged) {
  if (!Realtime::inRoom()) return;
  NetworkView& view = *get<NetworkView>();
  // The unit's own health goes out on each call, whichever part was hit.
  if (simDamage) view.call("RPC_Update_health", CallTarget::Others, simDamage->health);
  for (int i = 0; hasChild(i); ++i) {
    const Ref<SimDamagablePart> child = simDamageChildren[i];
    if (!child) {
      // A child that is gone is reported as having no health, so that it does not live on
      // elsewhere.
      view.call("RPC_Update_health_child", CallTarget::Others, i, 0.f);
    } else if (child->object().name() == damaged->name()) {
      // Children are matched by name and the first match ends the loop, so their names must
      // differ.
      return view.call("RPC_Update_health_child", CallTarget::Others, i, child->health);
    }
  }
}

void AIGroundSyncDamage::RPC_Request_health() {
  // Only the master answers, and only the device that asked.
  if (!simDamage || !Realtime::isMaster()) return;
  get<NetworkView>()->call("RPC_Update_health", Realtime::sender(), simDamage->health);
}

void AIGroundSyncDamage::RPC_Request_health_child(int index) {
  // The index comes from another device, so it is checked before use.
  if (!hasChild(index) || !Realtime::isMaster()) return;
  const Ref<SimDamagablePart> child = simDamageChildren[index];
  get<NetworkView>()->call("RPC_Update_health_child", Realtime::sender(), index,
                           child ? child->health : 0.f);
}

void AIGroundSyncDamage::RPC_Update_health(float health) { takeReport(simDamage, health); }

// An index beyond the local list is dropped without a reply.
void AIGroundSyncDamage::RPC_Update_health_child(int index, float health) {
  if (hasChild(index)) takeReport(simDamageChildren[index], health);
}

}  // namespace skyrend
