/*
 * Pays gold for promo codes and for three favours: a store review, a wall post and a page like. A
 * code goes to the web service, which answers with the amount, and a redeemed one is reported
 * upwards as a transaction. A favour sets its key in the store, hides its button, pays at once and
 * opens its page after a short delay. Each payment reads the stored balance, sets the new one,
 * saves it and reads it back.
 */
#include "game/online/free_gold_manager.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/corva_cloud_api_access.h"
#include "services/http/http.h"

namespace skyrend {
namespace {

constexpr int kLargestPromo = 100000;  // G
constexpr float kStoreDelay = 3;       // s
constexpr float kShareDelay = 1;       // s
constexpr float kAppSwitch = 1;        // s: the social network's application took over sooner

// A name missing from the settings gives an empty text, so callers get no error for it.
std::string link(std::string_view name) {
  const Node& value = ContentFiles::read("settings")["freeGold"][name];
  return value ? value.text() : std::string();
}

// The game's version is part of these two keys, so a new version offers the review and the post
// again. "LikedFB" has no version and stays taken from one version to the next.
std::string reviewedKey() { return "Reviewed" + Global::gameVersion; }
std::string postedKey() { return "PostOnFBWall" + Global::gameVersion; }

void hideIfTaken(const Ref<Object>& button, const std::string& key) {
  // This only hides. A button whose key goes away stays hidden until something else shows it.
  if (button && CorvaCloud::HasKey(key)) button->setActive(false);
}

}  // namespace

COMPONENT(FreeGoldManager,
          FIELDS(LikeUsOnFB_button, ReviewAppstore_button, FB_Post_button, uiLoadingPanel),
          MESSAGES(PromoCode, MsgBoxOKInputButton_clicked, SlowUpdate, ReviewOnAppStore,
                   ReviewOnAppStoreNow, PostOnWall, PostOnWallNow, LikeUsOnFacebook,
                   LikeUsOnFacebookNow));

void FreeGoldManager::onStart() {
  // The direct call hides taken favours at once instead of a second later. The repetition catches
  // keys that appear afterwards, as after a restore.
  SlowUpdate();
  repeat("SlowUpdate", 1, 1);
}

void FreeGoldManager::SlowUpdate() {
  hideIfTaken(ReviewAppstore_button, reviewedKey());
  hideIfTaken(FB_Post_button, postedKey());
  hideIfTaken(LikeUsOnFB_button, "LikedFB");
}

void FreeGoldManager::say(const std::string& text) { MessageBoxCaller::notice(object(), text); }

void FreeGoldManager::PromoCode() {
  MessageBoxCaller::prompt(object(), "Please enter or paste your RestoreCode below:", 20,
                           MessageBoxCaller::Entry::Standard);
}

Routine FreeGoldManager::MsgBoxOKInputButton_clicked(std::string input) {
  if (input.empty()) co_return;
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (!api) co_return;
  if (uiLoadingPanel) uiLoadingPanel->setActive(true);
  const WebRequest request = api->ClaimPromoCode(input);
  while (!request.isDone()) co_await nextFrame();
  // The panel goes before the outcome is looked at, so none of the returns below can leave it on
  // the screen.
  if (uiLoadingPanel) uiLoadingPanel->setActive(false);
  if (!request.error().empty()) {
    logWarning("promo code: {}", request.error());
    co_return say("Failed to redeem your PromoCode, please try again later!");
  }
  // An empty reply means that the service refused the code, unlike the failed request above, which
  // the player may try again.
  if (request.text().empty()) co_return say("Invalid PromoCode. Please try again.");
  const auto amount = parseInt(request.text());
  if (!amount) co_return;
  // Both ends are allowed: 1 and 100000 are paid, 0 and 100001 are refused. The check stands
  // before the balance is touched.
  if (*amount < 1 || *amount > kLargestPromo) {
    co_return say("Invalid PromoCode. Redeem over limit. Please report this error.");
  }
  // The balance is read again first: a reward since the last reading would be lost otherwise.
  GlobalPilotProfile::_ReadDataFromPrefs();
  // The old balance is kept for the record. With 500 G and a code worth 200, SetGoldAmount gets
  // 700 and the note reads "Redeem Promo Gold: 200 Golds:500".
  const int before = GlobalPilotProfile::player_goldMedal_amount;
  GlobalPilotProfile::SetGoldAmount(before + *amount);
  GlobalPilotProfile::SaveSettings(true);
  GlobalPilotProfile::_ReadDataFromPrefs();
  say(fmt::format("Congrats! You have redeemed {} G.", *amount));
  // Sent after the save, so that the record's header carries the new balance beside the old one in
  // the note.
  sendUp(CorvaCloudAPIAccess::SaveTransactionData,
         fmt::format("Redeem Promo Gold: {} Golds:{}", *amount, before));
}

// Each favour is paid on the balance as stored: a reward since the last reading would be lost
// otherwise.
void FreeGoldManager::pay(int amount) {
  GlobalPilotProfile::_ReadDataFromPrefs();
  GlobalPilotProfile::SetGoldAmount(GlobalPilotProfile::player_goldMedal_amount + amount);
  GlobalPilotProfile::SaveSettings(true);
  GlobalPilotProfile::_ReadDataFromPrefs();
}

void FreeGoldManager::ReviewOnAppStore(int amount) {
  // The key is set and the button hidden before the payment. Left to SlowUpdate, the button could
  // stay for up to another second, and a second tap would pay again.
  CorvaCloud::SetInt(reviewedKey(), 1);
  if (ReviewAppstore_button) ReviewAppstore_button->setActive(false);
  pay(amount);
  callAfter("ReviewOnAppStoreNow", kStoreDelay);
}

void FreeGoldManager::PostOnWall(int amount) {
  CorvaCloud::SetInt(postedKey(), 1);
  if (FB_Post_button) FB_Post_button->setActive(false);
  pay(amount);
  callAfter("PostOnWallNow", kShareDelay);
}

std::string FreeGoldManager::shareAddress(const std::string& link, const std::string& name,
                                          const std::string& caption,
                                          const std::string& description,
                                          const std::string& redirect) {
  // The parameter link hides the function of that name, so the function has to be called by its
  // qualified name here.
  return ::skyrend::link("FACEBOOK_URL") + ::skyrend::link("FACEBOOK_APP_ID") + "&" +
         WebRequest::query({{"link", link},
                            {"name", name},
                            {"caption", caption},
                            {"description", description},
                            {"redirect_uri", redirect}});
}

void FreeGoldManager::PostOnWallNow() {
  const std::string address = shareAddress(
      link("APPSTORE_URL"), "Skyrend - WW2 - Combat Flight Simulator",
      "FREE Download from the AppStore",
      "Fly the great air battles of the Second World War in Skyrend: full cockpits, carrier decks, "
      "online team battles, and arcade, historic and realistic rules.",
      link("FACEBOOK_HOME_URL"));
  logInfo("Sharing: {}", Http::withoutQuery(address));
  Device::openUrl(address);
}

void FreeGoldManager::LikeUsOnFacebook(int amount) {
  // Stored as a float, and read back as one when the transaction record is prepared; the two must
  // change together.
  CorvaCloud::SetFloat("LikedFB", 1);
  if (LikeUsOnFB_button) LikeUsOnFB_button->setActive(false);
  pay(amount);
  callAfter("LikeUsOnFacebookNow", kShareDelay);
}

void FreeGoldManager::LikeUsOnFacebookNow() {
  const float before = Clock::sinceSceneLoad();
  Device::openUrl(link("FACEBOOK_PAGE_APP_URL"));
  if (Clock::sinceSceneLoad() - before <= kAppSwitch) Device::openUrl(link("FACEBOOK_PAGE_URL"));
}

void FreeGoldManager::ReviewOnAppStoreNow() {
  // With no store address set, nothing opens; the gold was already paid in ReviewOnAppStore.
  if (!GlobalDist::AppStore_URL.empty()) Device::openUrl(GlobalDist::AppStore_URL);
}

}  // namespace skyrend
