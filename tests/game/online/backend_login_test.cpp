/*
 * Checks which way a starting game signs in and what then happens to the player's profile. Most
 * tests spawn a small menu and, where a real start is wanted, run it for 3.5 s against a
 * FakeBackend that records the login used and holds the user data. A saved email login goes first,
 * then the platform, and the device when the platform refuses. Other tests hand errors to the
 * components and check what is logged or shown in a box.
 */
#include "drive/driver.h"
#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/game_center_controller.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/platform_game_services.h"
#include "game/online/playfab_item_lib.h"
#include "game/online/playfab_login.h"
#include "game/online/playfab_skr_lib.h"
#include "services/backend/backend.h"
#include "support/fake_backend.h"
#include "support/test.h"

namespace skyrend {
namespace {

// Backend has to stay the first child, because tests reach PlayfabLogin through child(0), and it
// has to keep its name, by which the platform's controller refers to it.
constexpr const char* kMenu = R"(
name: Menu
MessageBoxCaller:
children:
  - name: Backend
    PlayfabLib:
    PlayfabLogin:
    PlayfabSKRLib:
  - name: Platform
    AndroidGameCircleController: {playfabLogin: Backend}
    AndroidGameCircleEvents:
)";

class BackendLogin : public testing::Test {
 protected:
  // Starts signed out and with known local values, so that a test can tell what came from
  // elsewhere: a changed callsign from the platform, changed numbers from the backend's record.
  BackendLogin() {
    GlobalDist::platDist = PlatformDistribution::GOO;
    backend.loggedIn = false;
    GlobalPilotProfile::profileCallsign = "gUeSt";
    GlobalPilotProfile::profileMaxG = 1.95f;
    GlobalPilotProfile::SaveSettings(false);
  }
  /// A platform left refusing would refuse the next test's sign-in as well.
  ~BackendLogin() override { PlatformGameServices::failure.reset(); }

  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  FakeBackend& backend = FakeBackend::install();
};

TEST_F(BackendLogin, AFirstStartSignsInByThePlatformAndUploadsTheProgress) {
  backend.account.newlyCreated = true;
  spawnYaml(kMenu);
  Scene::runFor(3.5f);
  EXPECT_EQ(backend.lastLogin, "platform");
  EXPECT_EQ(PlayfabLogin::playerPlayfabID, "FAKE-PLAYER");
  EXPECT_EQ(PlayfabLogin::playerEntityKey.id, "FAKE-ENTITY");
  EXPECT_FALSE(GameCenterController::playerID.empty());
  EXPECT_EQ(GlobalPilotProfile::profileCallsign, PlatformGameServices::localPlayer().displayName);
  EXPECT_FALSE(Preferences::has("AnonymousAccountCreated"));

  // The upload follows the sign-in, so it gets time of its own before the backend's data is read.
  Scene::runFor(3);
  EXPECT_EQ(backend.userData.at("profileCallsign"), GlobalPilotProfile::profileCallsign);
  for (const auto& code : AircraftLockUnlock::aircraftList()) {
    EXPECT_TRUE(backend.userData.contains(code + "_purchased")) << code;
  }
  EXPECT_FALSE(PlayfabSKRLib::uploading_data || PlayfabSKRLib::prevent_download_data);
}

TEST_F(BackendLogin, ARefusingPlatformFallsBackToTheDeviceAndSaysWhy) {
  PlatformGameServices::failure = "ConnectionResult SERVICE_MISSING";
  backend.userData = {{"player_goldMedal_amount", "777"}, {"profileMaxG", "lots"}};
  spawnYaml(kMenu);
  Scene::runFor(3.5f);
  EXPECT_EQ(backend.lastLogin, "device");
  // Signing in by the device leaves this mark; the first-start test above expects it to be absent
  // after a platform sign-in.
  EXPECT_EQ(Preferences::getInt("AnonymousAccountCreated"), 1);
  EXPECT_EQ(GlobalPilotProfile::profileCallsign, "gUeSt");
  driver.run("expect-text \"Google Play Services is not installed on this device.\"\ntap OK");

  // The existing account's record comes back; the value that does not parse is skipped alone.
  EXPECT_EQ(CorvaCloud::GetInt("player_goldMedal_amount"), 777);
  EXPECT_EQ(GlobalPilotProfile::player_goldMedal_amount, 777);
  // 1.95 is what the fixture saved, so the unreadable record has left the local value alone.
  EXPECT_FLOAT_EQ(CorvaCloud::GetFloat("profileMaxG"), 1.95f);
}

TEST_F(BackendLogin, ASavedEmailLoginComesFirst) {
  // The platform is not set to refuse here, so the email login wins by order and not because
  // another way failed.
  LoginSKRAccountPanelController::SaveEmailPasswordLocally("pilot@example.org", "pw");
  spawnYaml(kMenu);
  Scene::runFor(3.5f);
  EXPECT_EQ(backend.lastLogin, "email");
}

TEST_F(BackendLogin, OnlyTheKnownRefusalsShowABox) {
  auto& login = *spawnYaml(kMenu).child(0).get<PlayfabLogin>();
  const LogCapture log;
  // Calls the handler directly, so no sign-in has to fail first; code 1000 is merely logged, while
  // 1142 has a text of its own for the player.
  login.OnPlayFabGenericFailure({.code = 1000, .report = "InvalidParams"});
  EXPECT_TRUE(log.has("InvalidParams"));
  EXPECT_TRUE(Driver::texts().empty() || !contains(join(Driver::texts(), "|"), "Invalid"));
  login.OnPlayFabGenericFailure({.code = 1142, .report = "InvalidEmailOrPassword"});
  driver.run("expect-text \"Invalid Email Or Password!\"\ntap OK");
}

// An offline game has no backend, so its sign-in failing at every start is only noted; a backend
// that answers with a refusal is a warning.
TEST_F(BackendLogin, ASignInWithoutABackendIsNotedAndARefusalIsAWarning) {
  Backend::setClient(Backend::connectTo(""));
  std::vector<LogLevel> heard;
  const Log::Listener previous = Log::setListener([&](LogLevel level, std::string_view line) {
    // Keeps just the sign-in lines, so that other logging cannot upset the exact lists compared
    // below.
    if (line.starts_with("backend sign-in: ")) heard.push_back(level);
  });
  auto& login = *spawnYaml(kMenu).child(0).get<PlayfabLogin>();
  Scene::runFor(3.5f);
  EXPECT_EQ(heard, std::vector{LogLevel::Info});
  login.OnPlayFabGenericFailure({.code = 1000, .report = "InvalidParams"});
  // The listener writes to the local list heard, so the previous one has to be put back before the
  // test returns.
  Log::setListener(previous);
  EXPECT_EQ(heard, (std::vector{LogLevel::Info, LogLevel::Warning}));
}

// The catalogue's inventory comes back as its item ids, each followed by a comma; a failed read
// puts the loading panel away and names the backend's error in a red box.
TEST_F(BackendLogin, TheCatalogueListsTheInventoryOrSaysWhyNot) {
  Object& menu = spawnYaml(R"(
name: Menu
MessageBoxCaller:
children:
  - name: Loading
  - name: Items
    PlayfabItemLib: {loadingPanel: Loading}
)");
  auto& items = *menu.child(1).get<PlayfabItemLib>();
  backend.purchases = {"US_P40", "SBD"};
  items.GetUserInventory(nullptr);
  EXPECT_EQ(PlayfabItemLib::strInventory, "US_P40,SBD,");
  EXPECT_FALSE(menu.child(0).active());

  // Replaces the fake backend in mid-test, so that the same component now takes the failing path.
  Backend::setClient(Backend::connectTo(""));
  const LogCapture log;
  items.GetUserInventory(nullptr);
  EXPECT_FALSE(menu.child(0).active());
  EXPECT_TRUE(log.has("no backend"));
  driver.run("expect-text NotSignedIn\ntap OK");
}

}  // namespace
}  // namespace skyrend
