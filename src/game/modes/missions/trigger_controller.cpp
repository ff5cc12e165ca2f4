/*
 * Waits for one condition, an aircraft entering or a group shrinking, then switches its targets,
 * sends its texts and deactivates its own object. The group is polled only in ObjectCount mode,
 * and both paths end in fire.
 */
#include "game/modes/missions/trigger_controller.h"

#include "engine/physics/collider.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/surroundings.h"
#include "game/core/tagged.h"

namespace skyrend {
namespace {

// The reference wins; the name is searched only when there is none, and a target that is not found
// is passed over.
void show(Ref<Object> target, const std::string& name, bool shown) {
  if (!target && !name.empty()) target = Scene::find(name);
  if (target) target->setActive(shown);
}

}  // namespace

COMPONENT(TriggerController,
          FIELDS(triggerCondition, missionResult, enableTarget, enableTargetName, disableTarget,
                 disableTargetName, objectGroup, objectCountMinimum, objectCount, displayTexts),
          MESSAGES(CheckObjectCount));

void TriggerController::onCreate() {
  if (const auto volume = get<Collider>()) volume->setTrigger(true);
  show(enableTarget, {}, false);
  show(disableTarget, {}, false);
}

void TriggerController::onStart() {
  if (triggerCondition == TriggerConditions::ObjectCount) repeat("CheckObjectCount", 2, 2);
}

void TriggerController::onTriggerEnter(Collider& other) {
  if (other.tag() == "Aircraft" && triggerCondition == TriggerConditions::Proximity) fire();
}

void TriggerController::CheckObjectCount() {
  std::erase(objectGroup, nullptr);
  objectCount = static_cast<int>(objectGroup.size());
  // With a minimum of 2, a group of 5 fires when 2 are left; an empty group fires at the first
  // check.
  if (objectCount > objectCountMinimum) return;
  cancel("CheckObjectCount");
  fire();
}

void TriggerController::fire() {
  if (missionResult == MissionResult::Success) {
    // Without a player a success stops here, before any target or text changes.
    if (!findPlayer()) return;
    GlobalGameSession::my_victories = 1;
  }
  show(enableTarget, enableTargetName, true);
  show(disableTarget, disableTargetName, false);
  if (!displayTexts.empty()) tellEnvironment("showTexts", displayTexts);
  object().setActive(false);
}

}  // namespace skyrend
