/*
 * Shows and hides objects in answer to lifecycle events, timers, messages, game settings or
 * distance. Most components go through show() and keep no state between calls;
 * PlayerDistanceGroupManager and MeshAnimation remember how far they have got. DelayEnable and
 * EnableOnDist hide their target in onCreate and decide later, from a timed message, so that it
 * does not appear in the meantime.
 */
#include "game/core/behaviours/switches.h"

#include "engine/core.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/vehicle_record.h"
#include "game/core/show.h"
#include "game/core/tagged.h"

namespace skyrend {

COMPONENT(EnableOnEnable, FIELDS(targets));

void EnableOnEnable::onEnable() { show(targets, true); }

void EnableOnEnable::onDisable() { show(targets, false); }

COMPONENT(DisableOnEnable, FIELDS(targets, isReEnableWhenDisable));

void DisableOnEnable::onEnable() { show(targets, false); }

void DisableOnEnable::onDisable() {
  if (isReEnableWhenDisable) show(targets, true);
}

COMPONENT(DisableOnStart, FIELDS(useAwake));

// useAwake picks which of the two hooks acts, so the object is hidden by one of them and the other
// does nothing.
void DisableOnStart::onCreate() {
  if (useAwake) object().setActive(false);
}

void DisableOnStart::onStart() {
  if (!useAwake) object().setActive(false);
}

COMPONENT(DelayEnable, FIELDS(targetGO, delayTime), MESSAGES(SlowStart));

void DelayEnable::onCreate() { show(targetGO, false); }

void DelayEnable::onStart() { callAfter("SlowStart", delayTime); }

void DelayEnable::SlowStart() { show(targetGO, true); }

COMPONENT(EnableOnDist, FIELDS(distribution, gameMode, targetObject), MESSAGES(LateStart));

void EnableOnDist::onCreate() { show(targetObject, false); }

void EnableOnDist::onStart() { callAfter("LateStart", 0.1f); }

void EnableOnDist::LateStart() {
  show(targetObject, GlobalDist::isEdition(distribution, gameMode));
}

COMPONENT(DisableOnGameDifficulty, FIELDS(gameMode, targets));

// In any other mode the targets keep the state they had, as nothing here shows them.
void DisableOnGameDifficulty::onStart() {
  if (gameMode == GlobalGamePlayInterface::gameDiffMode) show(targets, false);
}

COMPONENT(DisableOnOnlineMode, FIELDS(enable_online_mode));

void DisableOnOnlineMode::onStart() {
  object().setActive(enable_online_mode == Global::onlineMode);
}

COMPONENT(DisplayOnStandAlone);

void DisplayOnStandAlone::onStart() { object().setActive(false); }

COMPONENT(EnableWhenVisible, FIELDS(target));

void EnableWhenVisible::onBecameVisible() { show(target, true); }

void EnableWhenVisible::onBecameInvisible() { show(target, false); }

COMPONENT(GOEnableOnEnable, FIELDS(enableTarget), MESSAGES(Trigger));

void GOEnableOnEnable::Trigger() { show(enableTarget, true); }

COMPONENT(EnableDiableByItemType, FIELDS(goTargets, types));

void EnableDiableByItemType::onEnable() {
  constexpr int kQueryDelay = 3;  // s
  // Hiding all of them first means that a missing vehicle or an unlisted type leaves none on show.
  show(goTargets, false);
  const Ref<VehicleRecord> vehicle = Scene::first<VehicleRecord>();
  if (!vehicle) return;
  const auto match = std::ranges::find(types, vehicle->vehicleType());
  if (match == types.end()) return;
  // The place in types is the place in goTargets: a match at types[1] shows goTargets[1], and at()
  // throws if that list is shorter.
  Object& target = *goTargets.at(match - types.begin());
  target.setActive(true);
  target.broadcast("QueryStats", kQueryDelay);
}

COMPONENT(PlayerDistanceGroupManager, FIELDS(minDistance, playerDistance), MESSAGES(SlowUpdate));

void PlayerDistanceGroupManager::onStart() {
  showChildren(false);
  repeat("SlowUpdate", 1, 1);
}

void PlayerDistanceGroupManager::SlowUpdate() {
  if (!player_) player_ = findPlayer();
  // Without a player the children keep their last state, and the search is repeated a second
  // later.
  if (!player_) return;
  playerDistance = distance(player_->position(), object().position());
  const bool near = playerDistance <= minDistance;
  // Children are touched only when the player crosses minDistance, so one switched by other code
  // in between stays that way until the next crossing.
  if (near != shown_) showChildren(near);
}

void PlayerDistanceGroupManager::showChildren(bool shown) {
  shown_ = shown;
  for (Object* child : object().children()) child->setActive(shown);
}

COMPONENT(MeshAnimation, FIELDS(gameObjects, delay), MESSAGES(NextAnimate));

void MeshAnimation::onStart() { callAfter("NextAnimate", delay); }

// Each call hides the previous object, shows the next and arms one further call. With three
// objects and a delay of 2 they appear at 2, 4 and 6 s; the call at 8 s finds next_ at 3 and
// returns, leaving the last one visible.
void MeshAnimation::NextAnimate() {
  if (next_ >= gameObjects.size()) return;
  if (next_ > 0) show(gameObjects[next_ - 1], false);
  show(gameObjects[next_++], true);
  callAfter("NextAnimate", delay);
}

}  // namespace skyrend
