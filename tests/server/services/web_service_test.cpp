/*
 * Runs the services in the test's process and talks to them over HTTP as two logged-in devices,
 * checking statuses and reply bodies. SetUp starts new services and logs both clients in before
 * each test, so a test begins with two distinct accounts. The tests mostly write through one
 * client, then read back through the same one, the other or one without a login, to show who may
 * see or change what.
 */
#include <set>
#include <thread>

#include "server/support/on_each_database.h"
#include "server/support/running_services.h"

namespace skyrend {
namespace {

class WebService : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the services
    // would be started on a database that is not available.
    if (IsSkipped()) return;
    services_ = std::make_unique<RunningServices>(GetParam());
    ace_ = std::make_unique<ServicesClient>(services_->client());
    // The login ids differ from the device ids that the tests post in records, so a record's
    // device id is new to the account until a record brings it.
    ace_->loginDevice("login-A");
    bee_ = std::make_unique<ServicesClient>(services_->client());
    bee_->loginDevice("login-B");
  }

  /// Posts a transaction record as the game's transaction log does.
  static ServicesReply record(const ServicesClient& client, const std::string& platformId,
                              const std::string& deviceId, const std::string& info,
                              const std::string& integers) {
    // Gold, XP and the string and float data are the same in each record, so only the ids, the
    // info and the integers tell records apart. Free text goes through queryValue because an
    // ampersand or equals sign in it would otherwise be read as part of the form.
    std::string form =
        "playerID=" + queryValue(platformId) + "&callsign=Ace&info=" + queryValue(info) +
        "&gold=5&xp=7&limit=3&version=1.0&device=PC&deviceid=" + queryValue(deviceId) +
        "&data_string=" + queryValue("{profileCallsign=Ace}") +
        "&data_float=" + queryValue("{profileMaxG=6.5}") + "&data_int=" + queryValue(integers) +
        "&email=";
    return client.postForm("/SaveTransactionDataPost.php", form);
  }

  // Declared before the clients, so it is destroyed after them.
  std::unique_ptr<RunningServices> services_;
  std::unique_ptr<ServicesClient> ace_;
  std::unique_ptr<ServicesClient> bee_;
};

TEST_P(WebService, TheLatestRecordIsRestoredByDeviceAndByPlayerIdButNotTheFirstStartOne) {
  ASSERT_EQ(
      record(*ace_, "platform-A", "device-A", "Purchased: US_P51D", "{P51D_purchased=1}").body,
      "OK");
  // A restored copy is the integers, then the floats, then the strings, joined by "~", which is
  // not the order in which the form posts them.
  const std::string saved = "{P51D_purchased=1}~{profileMaxG=6.5}~{profileCallsign=Ace}";
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData1.php?restore_code=device-A").body, saved);
  EXPECT_EQ(ace_->get("/RestorePlayerAccountDataPlayerID.php?player_id=platform-A").body, saved);
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData.php?device_id=device-A").body, saved);
  // No record was posted with this id, yet the saved copy comes back: the id does not choose the
  // copy here.
  EXPECT_EQ(ace_->get("/DeviceRestore.php?&id=anything").body, saved);

  // After a wipe the game posts its first-start record: the saved copy must survive it.
  ASSERT_EQ(record(*ace_, "platform-A", "device-A", "Initial Game.", "{}").status, 200);
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData1.php?restore_code=device-A").body, saved);
  // Nor does a new device's first start make it that device's copy: its restore finds nothing,
  // and the game falls back to the platform's id.
  ASSERT_EQ(record(*ace_, "platform-A", "device-New", "Initial Game.", "{}").status, 200);
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData1.php?restore_code=device-New").body, "");
  // The player id still leads to device-A's copy, although the latest record under platform-A came
  // from device-New.
  EXPECT_EQ(ace_->get("/RestorePlayerAccountDataPlayerID.php?player_id=platform-A").body, saved);

  // Any other info replaces the copy, even straight after a first start, and the integers come
  // back as posted, with the space after the comma.
  ASSERT_EQ(record(*ace_, "platform-A", "device-A", "Save after restore",
                   "{P51D_purchased=1, "
                   "SPIT_purchased=1}")
                .status,
            200);
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData1.php?restore_code=device-A").body,
            "{P51D_purchased=1, SPIT_purchased=1}~{profileMaxG=6.5}~{profileCallsign=Ace}");
  // An id that nobody has used gives an empty body, whereas another player's id is refused with
  // 403.
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData1.php?restore_code=device-unknown").body, "");

  // A first start with nothing saved before is a copy like any other.
  ASSERT_EQ(record(*bee_, "", "device-B", "Initial Game.", "{a=1}").status, 200);
  EXPECT_EQ(bee_->get("/RestorePlayerAccountData1.php?restore_code=device-B").body,
            "{a=1}~{profileMaxG=6.5}~{profileCallsign=Ace}");
}

TEST_P(WebService, AnotherPlayersIdsAreRefusedAndChangeNothing) {
  ASSERT_EQ(
      record(*ace_, "platform-A", "device-A", "Purchased: US_P51D", "{P51D_purchased=1}").status,
      200);
  // Gives platform-A a leaderboard row, so that the forged Add below has something to spoil.
  ASSERT_EQ(ace_->get("/Leaderboard/Add.php?playerID=platform-A&teamID=JG&callsign=Ace&airkill=1&"
                      "groundkill=0&navalkill=0&death=0&bailout=0&victory=1&friendly=0&rescue=0&"
                      "score=10")
                .status,
            200);

  // The first field is an address to get, or POST for a record; the second is the id to forge in
  // that record.
  const std::vector<std::pair<std::string, std::string>> forged{
      {"POST", "device-A"},
      {"POST", "platform-A"},
      {"/RestorePlayerAccountData1.php?restore_code=device-A", ""},
      {"/RestorePlayerAccountDataPlayerID.php?player_id=platform-A", ""},
      {"/Leaderboard/Get.php?playerID=platform-A", ""},
      {"/Leaderboard/Add.php?playerID=platform-A&teamID=X&callsign=Bee&airkill=99&groundkill=0&"
       "navalkill=0&death=0&bailout=0&victory=0&friendly=0&rescue=0&score=9999",
       ""},
  };
  for (const auto& [target, id] : forged) {
    // Only one id is forged at a time and the other stays empty, so each must be refused by
    // itself. For platform-A the call is record(*bee_, "platform-A", "", ...).
    const ServicesReply reply = target == "POST"
                                    ? record(*bee_, id == "platform-A" ? id : "",
                                             id == "device-A" ? id : "", "Purchased: US_P40", "{}")
                                    : bee_->get(target);
    EXPECT_EQ(reply.status, 403) << target << " " << id;
  }
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData1.php?restore_code=device-A").body,
            "{P51D_purchased=1}~{profileMaxG=6.5}~{profileCallsign=Ace}");
  // Still one air kill, a score of 10 and one battle under JG and Ace: neither the 99 kills nor
  // the names X and Bee got in.
  EXPECT_EQ(ace_->get("/LeaderboardSinglePlayer.php?playerID=platform-A").body,
            "0,JG,Ace,1,0,0,0,0,1,0,0,10,1|");

  // Without a login the answer is 401, not the 403 that a logged-in player gets for someone else's
  // id.
  ServicesClient stranger = services_->client();
  EXPECT_EQ(stranger.get("/RestorePlayerAccountData1.php?restore_code=device-A").status, 401);
}

TEST_P(WebService, ARecordOfAPurchaseThatIsNotSoldAtThatPriceIsRefused) {
  // The price is read from the info text: the same engine upgrade passes at 2000XP but not at 1XP,
  // nor when the XP after the number is missing. The accepted records come first, so that a
  // refused one that was kept would show in the final restore.
  const struct {
    const char* info;
    int status;
  } kRecords[] = {
      {"Purchased: US_P51D", 200},
      {"US_P40_Engine Upgraded with 2000XP[Tuned engine, 1200 hp]", 200},
      {"Purchased: GOLDEN_P51", 400},
      {"Purchased: US_P35", 400},  // free: nobody buys it
      {"US_P40_Engine Upgraded with 1XP[Tuned engine, 1200 hp]", 400},
      {"US_P40_Turbo Upgraded with 1000XP[Turbo]", 400},
      {"US_P40_Engine Upgraded with 1000[Tuned engine]", 400},
  };
  for (const auto& [info, status] : kRecords) {
    // The info doubles as the integers, so the restored copy names the record it came from.
    EXPECT_EQ(record(*ace_, "", "device-A", info, std::string("{") + info + "}").status, status)
        << info;
  }
  // The second record is the last one accepted; the five refused after it did not replace it.
  EXPECT_EQ(ace_->get("/RestorePlayerAccountData1.php?restore_code=device-A").body,
            "{US_P40_Engine Upgraded with 2000XP[Tuned engine, 1200 hp]}~{profileMaxG=6.5}~"
            "{profileCallsign=Ace}");
}

TEST_P(WebService, RecordsPostedAtOnceAreEachKeptOrRefusedOnTheirOwn) {
  // Both players race for each of these new device ids: one wins it, the other is refused, and a
  // refusal undoes nothing of the records committed beside it.
  constexpr int kRaces = 12;
  // Sized before the threads start, so each thread writes an element of its own and needs no lock.
  std::vector<int> aceStatus(kRaces);
  std::vector<int> beeStatus(kRaces);
  std::vector<std::thread> writers;
  for (int i = 0; i < kRaces; ++i) {
    const std::string device = "race-" + std::to_string(i);
    // The index and device are copied because they change or end with the loop pass, while the
    // thread may still be running. What is captured by reference outlives the join.
    writers.emplace_back([&, i, device] {
      aceStatus[i] =
          record(*ace_, "", device, "Purchased: US_P40", "{n=" + std::to_string(i) + "}").status;
    });
    writers.emplace_back([&, i, device] {
      beeStatus[i] =
          record(*bee_, "", device, "Purchased: US_P40", "{n=" + std::to_string(i) + "}").status;
    });
  }
  // The statuses may be read only after the join, and destroying a thread that was not joined
  // would end the program.
  for (std::thread& writer : writers) writer.join();
  for (int i = 0; i < kRaces; ++i) {
    const std::string device = "race-" + std::to_string(i);
    // Comparing sets accepts either winner. Two successes collapse to {200} and two refusals to
    // {403}, so both fail, as does any other status. The choice of winner below relies on this.
    ASSERT_EQ(std::set<int>({aceStatus[i], beeStatus[i]}), std::set<int>({200, 403})) << i;
    const ServicesClient& winner = aceStatus[i] == 200 ? *ace_ : *bee_;
    const ServicesClient& loser = aceStatus[i] == 200 ? *bee_ : *ace_;
    EXPECT_EQ(winner.get("/RestorePlayerAccountData1.php?restore_code=" + device).body,
              "{n=" + std::to_string(i) + "}~{profileMaxG=6.5}~{profileCallsign=Ace}");
    EXPECT_EQ(loser.get("/RestorePlayerAccountData1.php?restore_code=" + device).status, 403);
  }
}

TEST_P(WebService, CallsignsAreUniqueAndOnlyTheirHolderChangesThem) {
  // A registered callsign is echoed; one that is taken gives an empty body. Case does not count,
  // so acepilot clashes with AcePilot.
  EXPECT_EQ(ace_->get("/RegisterCallsign.php?callsign=AcePilot").body, "AcePilot");
  EXPECT_EQ(bee_->get("/RegisterCallsign.php?callsign=acepilot").body, "");
  // The check echoes the spelling asked for when the callsign is held, and answers nothing when it
  // is free.
  EXPECT_EQ(bee_->get("/DeviceCallsignCheck.php?callsign=ACEPILOT").body, "ACEPILOT");

  // Held by one, Guest would keep every new pilot from renaming.
  EXPECT_EQ(ace_->get("/RegisterCallsign.php?callsign=GUEST").status, 400);
  EXPECT_EQ(ace_->get("/ChangeCallsign.php?old_callsign=AcePilot&new_callsign=guest").status, 400);
  // A new callsign that is taken gives an empty body, but naming another player's callsign as the
  // old one gives 403.
  EXPECT_EQ(bee_->get("/ChangeCallsign.php?old_callsign=Guest&new_callsign=ACEPILOT").body, "");
  EXPECT_EQ(bee_->get("/ChangeCallsign.php?old_callsign=AcePilot&new_callsign=Stolen").status, 403);
  EXPECT_EQ(bee_->get("/ChangeCallsign.php?old_callsign=Guest&new_callsign=BeeKeeper").body,
            "BeeKeeper");
  // The two names differ by the equals sign, which is refused, while an ampersand is accepted and
  // comes back unencoded.
  EXPECT_EQ(ace_->get("/ChangeCallsign.php?old_callsign=AcePilot&new_callsign=" +
                      queryValue("Ace & = Pilot"))
                .status,
            400);
  EXPECT_EQ(ace_->get("/ChangeCallsign.php?old_callsign=AcePilot&new_callsign=" +
                      queryValue("Ace & Pilot"))
                .body,
            "Ace & Pilot");
  // The old callsign is free again.
  EXPECT_EQ(bee_->get("/DeviceCallsignCheck.php?callsign=AcePilot").body, "");
}

TEST_P(WebService, TheLeaderboardAddsBattlesAndShowsTheCallerFirstWithoutIds) {
  // Starts with an ampersand and leaves out the player id, so it can follow either address below.
  const std::string battle =
      "&teamID=JG26&callsign=Ace&airkill=3&groundkill=4&navalkill=0&death=1&bailout=0&victory=1&"
      "friendly=0&rescue=0&score=20";
  ASSERT_EQ(ace_->get("/Leaderboard/Add.php?playerID=platform-A" + battle).status, 200);
  // Both addresses add to the same row: 3 + 3 air kills, 4 + 4 ground kills and 20 + 20 points.
  ASSERT_EQ(ace_->get("/LeaderboardAddData.php?playerID=platform-A" + battle).status, 200);
  ASSERT_EQ(bee_->get("/Leaderboard/Add.php?playerID=platform-B&teamID=&callsign=Bee&airkill=1&"
                      "groundkill=0&navalkill=0&death=0&bailout=0&victory=0&friendly=0&rescue=0&"
                      "score=100")
                .status,
            200);
  // Row 0 is the caller; the rows from 1 on are ordered by score, 100 before 40, so Ace appears
  // twice. The last number counts the battles added.
  EXPECT_EQ(ace_->get("/Leaderboard/Get.php?playerID=platform-A").body,
            "0,JG26,Ace,6,8,0,2,0,2,0,0,40,2|"
            "1,,Bee,1,0,0,0,0,0,0,0,100,1|"
            "2,JG26,Ace,6,8,0,2,0,2,0,0,40,2|");
  EXPECT_EQ(ace_->get("/Leaderboard/Add.php?playerID=&callsign=Ace").status, 400);
  // The bar ends a row in the reply, so a callsign holding one would split its row.
  EXPECT_EQ(ace_->get("/Leaderboard/Add.php?playerID=platform-A&callsign=A|ce").status, 400);
  EXPECT_EQ(ace_->get("/Leaderboard/Add.php?playerID=platform-A&callsign=Ace&score=lots").status,
            400);
}

TEST_P(WebService, APromoCodePaysOncePerAccountAndTheSettingsAnswerTheRest) {
  const std::string claim = std::string("/PromoCodeClaim.php?code=") + RunningServices::kPromoCode;
  EXPECT_EQ(ace_->get(claim).body, std::to_string(RunningServices::kPromoGold));
  // The second claim pays nothing, yet Bee's first still does: claims are counted by account, not
  // by code.
  EXPECT_EQ(ace_->get(claim).body, "");
  EXPECT_EQ(bee_->get(claim).body, std::to_string(RunningServices::kPromoGold));
  EXPECT_EQ(ace_->get("/PromoCodeClaim.php?code=NOTACODE").body, "");

  ServicesClient signedOut = services_->client();
  EXPECT_EQ(signedOut.get("/GetGeneralInfo.php?key=WW2_SKR_VersionCode").body, "42");
  // A key must match whole; the start of a known one finds nothing.
  EXPECT_EQ(signedOut.get("/GetGeneralInfo.php?key=WW2_SKR").body, "");
  // stoll throws on a body that does not begin with a number, which fails the test as well.
  EXPECT_GT(std::stoll(signedOut.get("/Time.php").body), 1700000000);

  EXPECT_EQ(ace_->get("/KeyValueSet.php?id=k&value=v1&type=string").body, "OK");
  EXPECT_EQ(ace_->get("/KeyValueGet.php?id=k").body, "v1");
  // Values are kept by account, so Bee does not see Ace's under the same id.
  EXPECT_EQ(bee_->get("/KeyValueGet.php?id=k").body, "");
}

TEST_P(WebService, AProfileRegistrationIsRefusedForAnotherPlayersEmail) {
  const std::string registration =
      "/DeviceRegister.php?deviceID=reg-A&callsign=Ace&email=" + queryValue("Ace@Sky.org") +
      "&password=" + std::string(64, 'a');
  EXPECT_EQ(ace_->get(registration).body, "OK");
  // The email was registered with capitals and is found and answered in lower case.
  EXPECT_EQ(ace_->get("/AccountEmailCheck.php?email=ace%40sky.org").body, "ace@sky.org");
  // Only the email is shared with Ace's registration, and its different case does not avoid the
  // conflict.
  EXPECT_EQ(bee_->get("/DeviceRegister.php?deviceID=reg-B&callsign=Bee&email=ace%40sky.org&"
                      "password=x")
                .status,
            409);
  EXPECT_EQ(bee_->get("/AccountEmailCheck.php?email=bee%40sky.org").body, "");
}

ON_EACH_DATABASE(WebService);

}  // namespace
}  // namespace skyrend
