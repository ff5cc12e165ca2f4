/*
 * Scores a battle for bases every few seconds and ends it when one side holds everything. The
 * master makes the room's bases from the hidden templates; every player's referee then looks for
 * those copies, puts them in the templates' places and scores them instead. SlowUpdate turns their
 * ownerHealth into two shares and calls ReportVictory or ReportLost, which lead to QuitGame after
 * a delay. Two smaller components pass heavy hits on to the bases and warn of enemies entering a
 * zone.
 */
#include "game/modes/online/base_capture_referee.h"

#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/settings/global_language.h"
#include "game/core/tactical_map.h"
#include "game/modes/base_management.h"
#include "game/modes/online/room_closing.h"
#include "game/modes/referee_manager.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kObjectiveDelay = 15;  // s
constexpr float kCycle = 3;            // s
constexpr float kQuitDelay = 5;        // s
constexpr float kArcadeDecided = 75;   // % of control at which an Arcade room takes no one more
constexpr float kWhole = 100;          // %
constexpr float kHeavyHit = 1000;      // damage that moves a base

std::string percentText(float share) { return toText(roundToInt(share)) + "%"; }

}  // namespace

COMPONENT(BaseCaptureReferee,
          FIELDS(autoZoomFactor, maxZoomIn, captureSpeed, objectiveText, all_bases,
                 combineRefereeMode, new_bases, basePrefabFolder, isBattleConcluded, side_1_percent,
                 side_2_percent),
          MESSAGES(SlowStart, SlowUpdate, QuitGame), CALLED(ReportVictory, ReportLost));
COMPONENT(BaseCaptureByDamage, FIELDS(baseID), MESSAGES(Damage));
COMPONENT(BaseAttackNotification);

void BaseCaptureReferee::onCreate() {
  // One value shared by all bases, set here so that it is in place before onStart makes the
  // copies.
  BaseManagement::captureSpeed = captureSpeed;
  for (const Ref<BaseManagement> base : all_bases) {
    if (base) base->object().setActive(false);
  }
}

void BaseCaptureReferee::onStart() {
  MissionTexts::Clear();
  // Only the master makes them, or the room would hold one set for each player.
  if (Realtime::isMaster()) makeRoomBases();
  refMan = Scene::first<RefereeManager>();
  if (refMan) mapPanelController = refMan->mapPanelController;
  if (!combineRefereeMode) takeOverBars();
  callAfter("SlowStart", kObjectiveDelay);
  repeat("SlowUpdate", kCycle, kCycle);
}

void BaseCaptureReferee::makeRoomBases() {
  for (const Ref<BaseManagement> base : all_bases) {
    if (!base) continue;
    Object& model = base->object();
    const Ref<Object> made = Realtime::instantiateForRoom(basePrefabFolder + model.name(),
                                                          model.position(), model.rotation());
    if (!made) {
      logWarning("there is no base template \"{}{}\"", basePrefabFolder, model.name());
      continue;
    }
    // The parent comes first, because the local values below are measured from it.
    made->setParent(model.parent());
    made->setLocalPosition(model.localPosition());
    made->setLocalEuler(model.localEuler());
    made->setLocalScale({1, 1, 1});
    made->setActive(true);
  }
}

// The bars must be taken before the destroy, since they are reached through refMan. Combined mode
// skips this method and leaves the bars to the team battle.
void BaseCaptureReferee::takeOverBars() {
  if (!refMan) return;
  text_blue = refMan->blueKillCount;
  text_red = refMan->redKillCount;
  slide_blue = refMan->blueSlider;
  slide_red = refMan->redSlider;
  showShares(kWhole, kWhole);
  refMan->destroy();
}

void BaseCaptureReferee::SlowStart() {
  sendUp("showText", objectiveText);
  MissionTexts::strMapObjective = objectiveText;
}

void BaseCaptureReferee::SlowUpdate() {
  if (!mapCamController) {
    mapCamController = Scene::first<TacticalMapCamera>();
    if (mapCamController) mapCamController->setZoomLimits(autoZoomFactor, maxZoomIn);
  }
  // Nothing is scored until the room's copies have turned up; each cycle tries again.
  if (new_bases.empty() && !findRoomBases()) return;

  // Positive ownerHealth counts for side 1 and negative for side 2. Bases at 100, 100 and -100
  // give 200 / 3 = 66.7 % and 100 / 3 = 33.3 %; one at 0 adds to neither share but still counts in
  // the divisor.
  float held1 = 0, held2 = 0;
  for (const Ref<BaseManagement> base : all_bases) {
    if (!base) continue;
    if (base->ownerHealth > 0) held1 += base->ownerHealth;
    if (base->ownerHealth < 0) held2 -= base->ownerHealth;
  }
  const auto count = static_cast<float>(all_bases.size());
  side_1_percent = std::clamp(held1 / count, 0.f, kWhole);
  side_2_percent = std::clamp(held2 / count, 0.f, kWhole);

  const bool allied = Global::playerSide == kAllies;
  const float own = allied ? side_1_percent : side_2_percent;
  const float opposing = allied ? side_2_percent : side_1_percent;
  if (!combineRefereeMode) showShares(own, opposing);
  // Both tests are needed: with bases at 100, 100 and 0 the opposing share is 0, yet the own share
  // is only 66.7, and the battle goes on.
  if (own == 0 && opposing == kWhole) ReportLost();
  if (opposing == 0 && own == kWhole) ReportVictory();

  // The limit is strict: three of four bases held in full make exactly 75 % and keep the room
  // open.
  const bool decided = side_1_percent > kArcadeDecided || side_2_percent > kArcadeDecided;
  if (Realtime::isMaster() && playingEasy() && decided) closeAndHideRoom();
}

bool BaseCaptureReferee::findRoomBases() {
  new_bases = Scene::all<BaseManagement>();
  for (const Ref<BaseManagement> found : new_bases) {
    for (const Ref<BaseManagement> model : all_bases) {
      // A copy's name may be longer than its template's, so containing it is enough. No template's
      // name should be part of another's, as the later match would decide the place.
      if (!model || !contains(found->object().name(), model->object().name())) continue;
      found->object().setParent(model->object().parent());
      found->object().setLocalPosition(model->object().localPosition());
      found->object().setLocalEuler(model->object().localEuler());
      found->broadcast("CollectChildren");
    }
  }
  if (new_bases.empty()) return false;
  all_bases = new_bases;
  return true;
}

void BaseCaptureReferee::showShares(float own, float opposing) {
  if (slide_blue) slide_blue->value = own / kWhole;
  if (slide_red) slide_red->value = opposing / kWhole;
  if (text_blue) text_blue->text = percentText(own);
  if (text_red) text_red->text = percentText(opposing);
}

void BaseCaptureReferee::ReportVictory() {
  if (refMan) refMan->noVictoryWhenOtherSideQuit = true;
  // The first result stands; SlowUpdate keeps running and would otherwise report again every
  // cycle.
  if (isBattleConcluded) return;
  isBattleConcluded = true;
  GlobalGameSession::my_victories = 1;
  sendUp("showText", GlobalLanguage::String(GlobalLanguage::VICTORY_TO_OUR_TEAM));
  callAfter("QuitGame", kQuitDelay);
}

void BaseCaptureReferee::ReportLost() {
  if (isBattleConcluded) return;
  isBattleConcluded = true;
  sendUp("showText", GlobalLanguage::String(GlobalLanguage::BATTLE_LOST));
  callAfter("QuitGame", kQuitDelay);
}

void BaseCaptureReferee::QuitGame() {
  GlobalGameSession::displaySummaryPanel = true;
  GlobalGameSession::save();
  sendUp("GameStop");
}

void BaseCaptureByDamage::findReferee() { referee = Scene::first<BaseCaptureReferee>(); }

void BaseCaptureByDamage::Damage(Vec2 hit) {
  // A hit of 999 is dropped; one of 1000 goes to every base as (baseID, 1000, hit.y). Until the
  // copies are found new_bases is empty, and hits do nothing.
  if (hit.x < kHeavyHit || !referee) return;
  for (const Ref<BaseManagement> base : referee->new_bases) {
    if (base) base->broadcast("CaptureByDamage", Vec3(static_cast<float>(baseID), hit.x, hit.y));
  }
}

void BaseAttackNotification::onCreate() { ownerInfo = get<OwnerInfo>(); }

void BaseAttackNotification::onTriggerEnter(Collider& other) {
  const int layer = other.object().layer();
  // The layer tells the side, so a collider on the player's own layer or on an unrelated one gives
  // no message.
  const bool enemy = (layer == layers::kAlliedUnits && Global::playerSide == kAxis) ||
                     (layer == layers::kAxisUnits && Global::playerSide == kAllies);
  if (enemy && ownerInfo) sendUp("showText", "We are under attack at " + ownerInfo->ownerName);
}

}  // namespace skyrend
