/*
 * Asks for a rating, remembers the answer under the running game version, and after a yes pays the
 * gold and opens the store page. The message box is asked on behalf of this object, whose two
 * click handlers carry on from checkReview.
 */
#include "game/online/game_review_controller.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"

namespace skyrend {
namespace {

constexpr float kStoreDelay = 1;  // s

}  // namespace

COMPONENT(GameReviewController, MESSAGES(checkReview, MsgBoxYesButton_clicked,
                                         MsgBoxNoButton_clicked, ReviewOnAppStoreNow));
STATICS(GameReviewController, ReviewRewardGoldAmount, firstTime);

void GameReviewController::checkReview() {
  // The exchange returns the old flag while clearing it, so the first call stops here and later
  // ones go on. The flag is static, hence shared by all instances.
  if (std::exchange(firstTime, false)) return;
  if (CorvaCloud::GetString("GameReviewed") == Global::gameVersion) return;
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        fmt::format("Would you like to rate and review this game? \nYou will earn "
                                    "{} GOLDs for free.",
                                    ReviewRewardGoldAmount));
}

void GameReviewController::MsgBoxYesButton_clicked() {
  // Stored for a no as well, so checkReview stays silent until the game version differs from the
  // stored text.
  CorvaCloud::SetString("GameReviewed", Global::gameVersion);
  callAfter("ReviewOnAppStoreNow", kStoreDelay);
}

void GameReviewController::MsgBoxNoButton_clicked() {
  CorvaCloud::SetString("GameReviewed", Global::gameVersion);
}

void GameReviewController::ReviewOnAppStoreNow() {
  // Read again first: a reward since the last reading would otherwise be overwritten.
  GlobalPilotProfile::_ReadDataFromPrefs();
  // A balance of 250 with the reward at 10 becomes 260, and it is saved before the store page
  // opens.
  GlobalPilotProfile::SetGoldAmount(GlobalPilotProfile::player_goldMedal_amount +
                                    ReviewRewardGoldAmount);
  GlobalPilotProfile::SaveSettings(true);
  GlobalPilotProfile::_ReadDataFromPrefs();
  if (!GlobalDist::AppStore_URL.empty()) Device::openUrl(GlobalDist::AppStore_URL);
}

}  // namespace skyrend
