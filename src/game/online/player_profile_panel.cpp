/*
 * Shows the pilot's stored profile as text and toggles the account buttons.
 * PlayerProfilePanel_setText looks up its counter texts once at creation, and SlowUpdate then
 * fills them from GlobalPilotProfile each time the panel is enabled and once more shortly after
 * start. The same nation and counter indexes run through the name tables, the member pointers and
 * the text grid, so their orders must agree. PlayerProfileManager keeps the profile object hidden
 * until the button's message arrives.
 */
#include "game/online/player_profile_panel.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/online/login_skr_account_panel_controller.h"

namespace skyrend {
namespace {

constexpr float kFirstFill = 2;  // s after start

// The counters that the panel shows, in its order.
constexpr std::array<int Career::*, PlayerProfilePanel_setText::kCounters> kShown{
    &Career::AA_Kills, &Career::Friendly_Kills, &Career::NVAL_Kills, &Career::AG_Kills,
    &Career::death,    &Career::ejection,       &Career::victory};
// The position here is also cast to GameCountry in SlowUpdate, so a reordering would show one
// nation's career under another's name.
constexpr std::array<const char*, PlayerProfilePanel_setText::kNations> kNationNames{
    "usa", "british", "german", "japan", "SOVIET"};
// Spelled as in the text objects' names, not as in Career: NVAL_Kills is shown in
// "usa_Naval_Kills_Text".
constexpr std::array<const char*, PlayerProfilePanel_setText::kCounters> kCounterNames{
    "AA_Kills", "Friendly_Kills", "Naval_Kills", "AG_Kills", "death", "ejection", "victory"};

}  // namespace

COMPONENT(PlayerProfileManager, FIELDS(playerProfile), UNSENT(ProfileButtonClicked));
COMPONENT(PlayerProfilePanel_setText,
          FIELDS(btnLogin, btnLogout, btnCreateSKRAccount, callSignText, maxGText),
          MESSAGES(SlowUpdate, ProfileTextSet));

void PlayerProfileManager::onStart() {
  if (playerProfile) playerProfile->setActive(false);
}

void PlayerProfileManager::ProfileButtonClicked() {
  if (playerProfile) playerProfile->setActive(true);
}

// The counter texts are found by their names, nation, "_", counter, "_Text", as the panel has them.
void PlayerProfilePanel_setText::onCreate() {
  for (int nation = 0; nation < kNations; ++nation) {
    for (int counter = 0; counter < kCounters; ++counter) {
      const std::string name =
          fmt::format("{}_{}_Text", kNationNames[nation], kCounterNames[counter]);
      for (Object* found : object().subtree(Search::All)) {
        // The match is exact in case. A name that is not found leaves an empty reference, which
        // SlowUpdate skips; of two objects with one name the later wins.
        if (found->name() == name) counterTexts[nation][counter] = found->get<Text>();
      }
    }
  }
}

void PlayerProfilePanel_setText::onStart() { callAfter("SlowUpdate", kFirstFill); }

void PlayerProfilePanel_setText::SlowUpdate() {
  GlobalPilotProfile::_LoadSettings();
  if (callSignText) callSignText->text = GlobalPilotProfile::profileCallsign;
  if (maxGText) maxGText->text = fmt::format("Max G: {:.2f}", GlobalPilotProfile::profileMaxG);
  for (int nation = 0; nation < kNations; ++nation) {
    const Career& career = GlobalPilotProfile::career(static_cast<GameCountry>(nation));
    for (int counter = 0; counter < kCounters; ++counter) {
      if (const Ref<Text>& text = counterTexts[nation][counter]) {
        text->text = toText(career.*kShown[counter]);
      }
    }
  }
}

void PlayerProfilePanel_setText::onFrame() {
  // Asked again in each frame, so the buttons follow a login that is saved or removed while the
  // panel is open.
  const bool saved = LoginSKRAccountPanelController::IsSavedEmailPasswordLocally();
  if (btnLogin) btnLogin->setActive(!saved);
  if (btnCreateSKRAccount) btnCreateSKRAccount->setActive(!saved);
  if (btnLogout) btnLogout->setActive(saved);
}

}  // namespace skyrend
