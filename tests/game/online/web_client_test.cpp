/*
 * Tests the web client from the form of its requests to what its answers change in the store and
 * on screen. Most tests point a static service URL at a local listener, run frames until the
 * request is done, and then examine what the listener received or what the game now holds. The
 * callsign rules, the periodic save and the free gold need no server and are called directly.
 * Session token, log listener and URL are shared by the whole process, so a test that replaces the
 * token or the log listener puts the former one back.
 */
#include "drive/driver.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"
#include "game/online/free_gold_manager.h"
#include "game/online/game_center_controller.h"
#include "game/online/game_version_controller.h"
#include "game/online/leaderboard_panel_controller.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/register_panel_controller.h"
#include "game/online/skr_account_www.h"
#include "services/http/http.h"
#include "support/http_listener.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Answer = HttpListener::Answer;
using Mirror = CorvaCloudDataSaveRestoreManager;

/// Form or query fields in their order, decoded.
std::vector<std::pair<std::string, std::string>> fieldsOf(std::string_view encoded) {
  std::vector<std::pair<std::string, std::string>> fields;
  // Splits before decoding, so an encoded ampersand or equals sign stays inside its value. A plus
  // sign is left as it is.
  for (const std::string& pair : split(encoded, '&')) {
    const auto equals = pair.find('=');
    std::string value;
    // Without an equals sign, find returns npos and npos + 1 wraps to 0, so the whole piece
    // becomes both name and value.
    const std::string raw = pair.substr(equals + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '%') {
        // For "%26" the two digits after the sign are read as hexadecimal 26, which is 38, the
        // ampersand. Skipping two here and one in the loop header moves on to the next character.
        value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        value += raw[i];
      }
    }
    fields.emplace_back(pair.substr(0, equals), value);
  }
  return fields;
}

// Runs frames until the request is done, for at most five seconds of real time. It returns false
// when time runs out, so callers assert on it before they read the answer.
bool waitFor(const WebRequest& request) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!request.isDone() && std::chrono::steady_clock::now() < end) Scene::runFrame();
  return request.isDone();
}

class WebClient : public testing::Test {
 protected:
  // The body runs after all members have been built, so the server already has its address here,
  // although it is declared further down.
  WebClient() { CorvaCloudAPI::URL = server.address() + "/"; }

  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  // Declared before the server, whose callback reads it, so it is destroyed after the server. The
  // callback looks at it on every request, and a test can therefore set it at any time before
  // asking.
  std::string reply;
  HttpListener server{[this](const auto&) { return Answer{.body = reply}; }};
  CorvaCloudAPI& api = *spawnYaml("{CorvaCloudAPI: {}}").get<CorvaCloudAPI>();
};

TEST_F(WebClient, AValueCannotAddAKeyToTheQuery) {
  // The new callsign tries to bring a field of its own. Unencoded, it would decode to three fields
  // with new_callsign twice, where exactly two are expected.
  ASSERT_TRUE(waitFor(api.ChangeCallsign("Ace & Co", "x=1&new_callsign=Stolen")));
  const auto sent = server.received().at(0);
  const auto query = sent.target.substr(sent.target.find('?') + 1);
  EXPECT_TRUE(sent.target.starts_with("/ChangeCallsign.php?"));
  EXPECT_EQ(fieldsOf(query), (decltype(fieldsOf("")){{"old_callsign", "Ace & Co"},
                                                     {"new_callsign", "x=1&new_callsign=Stolen"}}));
}

TEST_F(WebClient, ATransactionCarriesTheBalancesAndTheWholeStore) {
  CorvaCloud::SetInt("US_P40_purchased", 1);
  CorvaCloud::SetInt("US_P40_Engine", 0);
  // Empties the mirrored copies after the writes, so the values found in the form must come from
  // the store itself.
  Mirror::clearTables();
  ASSERT_TRUE(waitFor(api.SaveTransactionData("Red Two", "Purchased: US_P40")));
  const auto sent = server.received().at(0);
  EXPECT_EQ(sent.method, "POST");
  const auto form = fieldsOf(sent.body);
  std::vector<std::string> keys;
  for (const auto& [key, value] : form) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"playerID", "callsign", "info", "gold", "xp", "limit",
                                            "version", "device", "deviceid", "data_string",
                                            "data_float", "data_int", "email"}));
  EXPECT_EQ(form[2].second, "Purchased: US_P40");
  // The keys come out sorted, not in the order they were written, and a value of zero is sent like
  // any other.
  EXPECT_EQ(form[11].second, "{US_P40_Engine=0, US_P40_purchased=1}");
  EXPECT_EQ(form[12].second, "");
}

TEST_F(WebClient, ARefusalIsAFailureAndNoPlayerIdSendsNoScore) {
  // The refusal has a body on purpose: text() must stay empty, so that a caller cannot take the
  // body of a failure for an answer.
  HttpListener refusing([](const auto&) { return Answer{.status = 403, .body = "{}"}; });
  CorvaCloudAPI::URL = refusing.address() + "/";
  const WebRequest refused = api.RegisterCallsign("Red Two");
  ASSERT_TRUE(waitFor(refused));
  EXPECT_FALSE(refused.error().empty());
  EXPECT_TRUE(refused.text().empty());
  // Without a player id no request is made, and the returned one converts to false.
  EXPECT_FALSE(api.Leaderboard_Add({.player_id = ""}));
}

TEST_F(WebClient, AServiceThatIsNotThereOrDoesNotKnowASignedOutPlayerIsNotedButAFailureWarns) {
  int status = 0;
  HttpListener failing([&](const auto&) { return Answer{.status = status}; });
  struct Case {
    std::string url;
    int status;
    std::string session;
    LogLevel heard;
  };
  const std::string before = Http::sessionToken();
  // The rows differ in who can do something about the failure. No address, or a 401 without a
  // session, is expected and only noted. A 500, or a 401 despite a token, is a real fault and
  // warns.
  for (const Case& row :
       {Case{"", 0, "", LogLevel::Info}, Case{failing.address() + "/", 500, "", LogLevel::Warning},
        Case{failing.address() + "/", 401, "", LogLevel::Info},
        Case{failing.address() + "/", 401, "token", LogLevel::Warning}}) {
    CorvaCloudAPI::URL = row.url;
    status = row.status;
    Http::setSessionToken(row.session);
    std::optional<LogLevel> heard;
    // Only lines of the version check count, because others may be logged while the frames run.
    const Log::Listener previous = Log::setListener([&](LogLevel level, std::string_view line) {
      if (line.starts_with("version check: ")) heard = level;
    });
    spawnYaml("{GameVersionController: {}}");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!heard && std::chrono::steady_clock::now() < end) Scene::runFrame();
    // The listener writes to a local of this round, so the previous one must be back before the
    // round ends.
    Log::setListener(previous);
    EXPECT_EQ(heard, row.heard) << row.url << " " << row.status << " " << row.session;
  }
  Http::setSessionToken(before);
}

TEST_F(WebClient, ARestoreReplacesTheStoreButKeepsTheIdentities) {
  LoginSKRAccountPanelController::SaveEmailPasswordLocally("ace@example.org", "pw");
  GameCenterController::SavePlayerID("G123");
  CorvaCloud::SetInt("wiped", 1);
  CorvaCloud::GetInt("wiped");
  // The reply holds neither the email, the password nor the player id, so the replacement has to
  // carry them over by itself.
  Mirror::replaceStore(*RestoreReply::parse("{a=1, b=2}~{c=0.5}~{d=x}"), true);
  EXPECT_FALSE(CorvaCloud::HasKey("wiped"));
  EXPECT_FALSE(Mirror::dataTable_Int.contains("wiped"));  // or the next copy brings it back
  EXPECT_EQ(CorvaCloud::GetInt("b"), 2);
  EXPECT_FLOAT_EQ(CorvaCloud::GetFloat("c"), 0.5f);
  EXPECT_EQ(CorvaCloud::GetString("d"), "x");
  EXPECT_EQ(LoginSKRAccountPanelController::ReadLocallySavedPassword(), "pw");
  EXPECT_EQ(GameCenterController::LoadPlayerID(), "G123");
}

TEST_F(WebClient, TheLeaderboardShowsARowPerRecordAndADividerAfterTheFirst) {
  GameCenterController::SavePlayerID("G123");
  Object& panel = spawnYaml(R"(
    LeaderboardPanelController:
      leaderboardPanelItem_prefab: panels/menu/LeaderboardRow
      leaderboardPanelDivider_prefab: panels/menu/LeaderboardDivider
      leaderboardContentPanel: Rows
    children: [{name: Rows}]
  )");
  // The first record's 3 and 4 add up to the 7 checked below. The third has only two fields.
  reply = "1,,Me,3,4,0,1,0,0,0,0,6,12|2,SQD,Ace,9,1,0,0,0,1,0,0,10,1|3,bad|";
  panel.get<LeaderboardPanelController>()->LoadLeaderboardData();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Three children are expected: the first row, the divider and the second row.
  while (panel.child(0).children().size() < 3 && std::chrono::steady_clock::now() < end) {
    Scene::runFrame();
  }
  // Runs a little longer, so that a surplus row would still turn up in the count.
  Scene::runFor(0.2f);
  const auto rows = panel.child(0).children();
  ASSERT_EQ(rows.size(), 3u);  // the third record is malformed and ends the list
  EXPECT_EQ(rows[0]->get<LeaderboardPanelItemController>()->textAir_GND_Kill->text, "7");
  EXPECT_FALSE(rows[1]->get<LeaderboardPanelItemController>());
  EXPECT_EQ(rows[2]->get<LeaderboardPanelItemController>()->textCallsign->text, "Ace");
  EXPECT_EQ(LeaderboardPanelController::GetTotalScore(2, 1, 1, 0, 5, 0), 8);
  EXPECT_EQ(LeaderboardPanelController::GetTotalScore(0, 0, 1, 0, 0, 2), 0);
}

TEST(Callsigns, TheLocalRulesRefuseInTheirOrder) {
  // A null refusal means that the callsign is accepted. "Ace@Sky" passes with one at sign while
  // "Ace@Sky@" fails, so the two need not be adjacent. "guest1" has exactly the minimum of six
  // characters. Prohibited words are found when spaced out, stretched or written with digits, but
  // not inside ordinary words such as "Cockpit".
  const std::pair<const char*, const char*> cases[] = {
      {"Ace_Pilot", "Callsign cannot have following characters"},
      {"Ace=Pilot", "Callsign cannot have following characters"},
      {"Ace@Sky@", "repeated special characters"},
      {"Ace  Sky", "repeated special characters"},
      {"Ace{{Sky", "repeated special characters"},
      {"Ace5", "minimum 6 characters"},
      {"GUEST", "minimum 6 characters"},
      {"Ace-Pilot", nullptr},
      {"Ace@Sky", nullptr},
      {"guest1", nullptr},
      {"FuckTheRed", "prohibited word"},
      {"F u c k ace", "prohibited word"},
      {"Fuuuuuck", "prohibited word"},
      {"5h1tPilot", "prohibited word"},
      {"Ass Kicker", "prohibited word"},
      {"Bassist Ace", nullptr},
      {"Cockpit Ace", nullptr},
      {"Titan Flyer", nullptr},
  };
  for (const auto& [callsign, refusal] : cases) {
    const auto found = RegisterPanelController::callsignRefusal(callsign);
    if (!refusal) {
      EXPECT_FALSE(found) << callsign;
    } else {
      ASSERT_TRUE(found) << callsign;
      EXPECT_TRUE(contains(*found, refusal)) << callsign << ": " << *found;
    }
  }
}

TEST(AccountServiceClient, EmailsGoInLowerCaseAndTheCheckCoversTheTables) {
  HttpListener server([](const auto&) { return Answer{}; });
  SKRAccountWWW::URL = server.address() + "/account/";
  ASSERT_TRUE(waitFor(SKRAccountWWW::AccountSignIn("Ace@Example.ORG", "HASH")));
  // Only the email is put in lower case; the password's value goes out as it was given.
  EXPECT_EQ(server.received().at(0).target,
            "/account/AccountSignIn.php?email=ace%40example.org&password=HASH");
  // Equal tables must give an equal value, and changing a single number in the last one must
  // change it.
  const std::string check = SKRAccountWWW::checkValue("t", "{}", "{}", "{a=1}");
  EXPECT_EQ(check, SKRAccountWWW::checkValue("t", "{}", "{}", "{a=1}"));
  EXPECT_NE(check, SKRAccountWWW::checkValue("t", "{}", "{}", "{a=2}"));
  EXPECT_EQ(check.size(), 64u);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST(PeriodicSave, ComesWhenMoreThanThreeDaysHavePassed) {
  const Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  EXPECT_FALSE(GameCenterController::fullSaveDue(100));  // the first start only notes the day
  // 103 is exactly three days after the noted 100 and not yet enough; 104 is four days after it.
  EXPECT_FALSE(GameCenterController::fullSaveDue(103));
  EXPECT_TRUE(GameCenterController::fullSaveDue(104));
  // A save that falls due moves the noted day forward, so the next wait counts from 104.
  EXPECT_EQ(Preferences::getInt("last_save_time"), 104);
  EXPECT_FALSE(GameCenterController::fullSaveDue(2));  // past New Year, not yet again
  EXPECT_EQ(GameCenterController::ReportAllScores(true).at("total_victory"), 1);
  // The 0 straight after a 1 shows that the figure speaks for the one call and is no running
  // total.
  EXPECT_EQ(GameCenterController::ReportAllScores(false).at("total_victory"), 0);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST_F(WebClient, ABattleGoesToTheLeaderboardUnderThePlatformsIdWithTheSquadronTag) {
  ASSERT_TRUE(waitFor(api.Leaderboard_Add(
      {.player_id = "G7", .team_id = "JG 52", .callsign = "Red Two", .airkill = 3, .score = 140})));
  const std::string target = server.received().at(0).target;
  EXPECT_TRUE(target.starts_with(
      "/Leaderboard/Add.php?playerID=G7&teamID=JG%2052&callsign=Red%20Two&airkill=3&"))
      << target;
  // Figures that were not given are still sent, as zeros, and spaces travel as %20.
  EXPECT_TRUE(target.ends_with("&rescue=0&score=140")) << target;
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST(FreeGold, EachFavourPaysOnceOnTheStoredBalance) {
  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  Object& panel = spawnYaml(R"(
    MessageBoxCaller:
    FreeGoldManager: {ReviewAppstore_button: Review, FB_Post_button: Post, LikeUsOnFB_button: Like}
    children: [{name: Review}, {name: Post}, {name: Like}]
  )");
  auto& favours = *panel.get<FreeGoldManager>();
  CorvaCloud::SetInt("player_goldMedal_amount", 5);
  favours.ReviewOnAppStore(20);
  // The balance changes behind the manager's back between two favours: 5 + 20 = 25, then 125, then
  // 145 and 165. A manager that kept its own copy of the balance would lose the 100.
  CorvaCloud::SetInt("player_goldMedal_amount",
                     CorvaCloud::GetInt("player_goldMedal_amount") + 100);
  favours.PostOnWall(20);
  favours.LikeUsOnFacebook(20);
  EXPECT_EQ(CorvaCloud::GetInt("player_goldMedal_amount"), 165);
  // The buttons disappear only after a delay, and with them gone a favour cannot be claimed a
  // second time.
  driver.run("wait 1.5");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(panel.child(i).active()) << i;
  // Each value is encoded by itself, so the ampersand in "c&d" cannot start a new field of the
  // address.
  const std::string share = FreeGoldManager::shareAddress("l", "a b", "c&d", "e=f", "r");
  EXPECT_TRUE(share.ends_with("&link=l&name=a%20b&caption=c%26d&description=e%3Df&redirect_uri=r"));
}

}  // namespace
}  // namespace skyrend
