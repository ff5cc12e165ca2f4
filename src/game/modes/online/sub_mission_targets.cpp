/*
 * Links a sub-mission's targets to the objects around them. One component looks for the
 * SubMissionManager each second until it is found, then hands over its own children as the
 * targets. The other finds a model near its target and changes that model's material when
 * SimDamageDestroyed arrives.
 */
#include "game/modes/online/sub_mission_targets.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/online/sub_mission_manager.h"

namespace skyrend {

COMPONENT(SubMissionAutoFillTarget, FIELDS(subMan), MESSAGES(FindManager));
COMPONENT(SubMissionFindObjectRender, FIELDS(damageMaterial, renderObject),
          MESSAGES(SimDamageDestroyed, FindRenderer));

void SubMissionAutoFillTarget::FindManager() {
  subMan = Scene::first<SubMissionManager>();
  if (!subMan) return;
  cancel("FindManager");
  subMan->tAutoFillTargetsParent = object();
  subMan->fillTargets();
  // The manager may have counted before this list was filled, and its progress divides by the
  // count.
  subMan->totalTargetCount = static_cast<float>(subMan->targetsToDestroy.size());
}

void SubMissionFindObjectRender::onStart() {
  constexpr float kEarliest = 10, kLatest = 60;  // s
  callAfter("FindRenderer", randomRange(kEarliest, kLatest));
}

void SubMissionFindObjectRender::FindRenderer() {
  constexpr float kReach = 20;  // m
  for (const Ref<Collider> near : Physics::overlapSphere(object().position(), kReach)) {
    Object& found = near->object();
    // The model's name must be contained in the target's: a target "Depot_2_hit" accepts a model
    // "Depot_2".
    if (!contains(object().name(), found.name())) continue;
    if (const Ref<MeshRenderer> renderer = found.get<MeshRenderer>()) {
      renderObject = renderer;
      return;
    }
  }
}

void SubMissionFindObjectRender::SimDamageDestroyed() {
  if (renderObject) renderObject->material = damageMaterial;
}

}  // namespace skyrend
