/*
 * Provides small components for mission scenes: route markers, texts, a battle-zone border, time
 * scaling and objects that depend on the player's side. They are attached separately and meet
 * through messages: showOnly broadcasts Trigger from a marker, and a TextOnEnable that receives it
 * passes its texts to the environment.
 */
#include "game/modes/missions/mission_pieces.h"

#include "engine/physics/collider.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"
#include "game/core/tagged.h"

namespace skyrend {
namespace {

constexpr float kRouteDelay = 10;  // s
constexpr float kDesertionDamage = 10;
constexpr float kFastestTime = 4;

}  // namespace

COMPONENT(PlayerWaypointController, FIELDS(waypoints, wpRadius, iWP, wpDistance),
          MESSAGES(SlowStart, SlowUpdate));

void PlayerWaypointController::onStart() {
  // Without waypoints no timer starts, as SlowUpdate would otherwise fail on at().
  if (waypoints.empty()) return;
  callAfter("SlowStart", kRouteDelay);
  repeat("SlowUpdate", kRouteDelay, 1);
}

void PlayerWaypointController::showOnly(Ref<Object> marker) {
  for (const auto each : waypoints) each->setActive(each == marker);
  if (marker) marker->broadcast("Trigger");
}

void PlayerWaypointController::SlowUpdate() {
  if (!player) {
    player = findPlayer();
    // This run is spent on finding the player; the distance is measured from the next one on.
    return;
  }
  wpDistance = distance(waypoints.at(iWP)->position(), player->position());
  if (wpDistance >= wpRadius) return;
  // Counts up before comparing: with 3 waypoints, reaching the last makes iWP 3, and the
  // repetition has to end there because at(3) would throw. The last marker stays shown.
  if (std::cmp_less(++iWP, waypoints.size())) {
    showOnly(waypoints[iWP]);
  } else {
    cancel("SlowUpdate");
  }
}

COMPONENT(TextOnEnable, FIELDS(texts), MESSAGES(Trigger));

void TextOnEnable::Trigger() { tellEnvironment("showTexts", texts); }

COMPONENT(EnableWhenAI_WP_reached, FIELDS(goToEnable), MESSAGES(AI_WaypointReached));

void EnableWhenAI_WP_reached::AI_WaypointReached() { show(goToEnable, true); }

COMPONENT(PlayerBlockerController, MESSAGES(SlowUpdate));

// The volume is the permitted zone, so the player is held while outside it and let go on entry.
// Until a first exit nobody is held and no damage is dealt.
void PlayerBlockerController::onTriggerEnter(Collider& other) {
  if (other.tag() == "Player") player = nullptr;
}

void PlayerBlockerController::onTriggerLeave(Collider& other) {
  if (other.tag() == "Player") player = other.object();
}

void PlayerBlockerController::SlowUpdate() {
  if (!player) return;
  player->broadcast("Damage", Vec2(kDesertionDamage, kNoSide));
  tellEnvironment("showText",
                  "You're running away from the battle.\nReturn to the battle zone immediately.");
}

COMPONENT(GameTimeScaleManager, FIELDS(control), MESSAGES(TouchTap));

void GameTimeScaleManager::onStart() { show(control, !Global::playOnlineMode); }

// The time scale outlives the scene.
void GameTimeScaleManager::onDestroy() { Clock::setScale(1); }

void GameTimeScaleManager::TouchTap(const std::string& source) {
  if (source != "tapTime") return;
  const float doubled = 2 * Clock::scale();
  // From normal speed, successive taps give 2, 4 and then 1 again, since 8 would exceed the limit.
  Clock::setScale(doubled > kFastestTime ? 1 : doubled);
  broadcast("showText", "Time x" + toText(Clock::scale()));
}

COMPONENT(GameStartPanelScript, FIELDS(cameraMover));

void GameStartPanelScript::onStart() { cameraMover->SetCurrentPos(0); }

COMPONENT(GameSideInitial, FIELDS(mySide, isDestroyIfNoHUD), MESSAGES(SlowUpdate));

void GameSideInitial::SlowUpdate() {
  object().setActive(mySide == Global::playerSide);
  // Applies to either side, whatever the line above decided.
  if (isDestroyIfNoHUD && GlobalNetwork::isNoHUD) object().destroy();
}

}  // namespace skyrend
