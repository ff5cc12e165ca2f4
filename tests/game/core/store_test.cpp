/*
 * Checks the layers that keep a player's data. CorvaCloud stores values under hashed keys and
 * copies them to mirror tables; PlayerPrefX packs arrays and larger values into strings kept
 * through it, and the profile and the sign-in build on the same store. Tests often write through
 * one layer and look through another, which shows what is really stored. Several expected texts
 * are exact, because data already saved by players has to stay readable.
 */
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/store/global_security.h"
#include "game/core/store/player_pref_x.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"
#include "game/online/game_center_controller.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/playfab_skr_lib.h"
#include "support/fake_backend.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Mirror = CorvaCloudDataSaveRestoreManager;
using Profile = GlobalPilotProfile;

TEST(SettingsStore, HashesKeysAndMirrorsReadsAndWrites) {
  CorvaCloud::SetInt("gold", 5);
  EXPECT_FALSE(Preferences::has("gold"));
  // Fixed, since a change of the hash or of the salts loses every player's progress.
  EXPECT_EQ(Preferences::getInt("b953b3dc3de2e7d65580321aab5fb4fbd718cbe4f539358079a537ea2f09d9fb"),
            5);

  // Keys differ by case, so "Gold" is missing and the default 7 comes back. The read stores
  // nothing, as the next check shows, but it does leave 7 in the mirror.
  EXPECT_EQ(CorvaCloud::GetInt("Gold", 7), 7);
  EXPECT_FALSE(CorvaCloud::HasKey("Gold"));
  CorvaCloud::DeleteKey("gold");
  EXPECT_FALSE(CorvaCloud::HasKey("gold"));
  // The mirror is no exact copy of the store: it still holds gold after the deletion, and Gold,
  // which was only read.
  EXPECT_EQ(tableText(Mirror::dataTable_Int), "{Gold=7, gold=5}");
}

TEST(SettingsStore, AWipeTakesTheSavedSignInButNotTheDeviceId) {
  using Login = LoginSKRAccountPanelController;
  // Taken before the wipe, to compare with the identifier found after it.
  const std::string device = GlobalSecurity::DeviceID();
  Login::SaveEmailPasswordLocally("ace@example.org", "tally-ho");
  GameCenterController::SavePlayerID("G:1");
  EXPECT_EQ(Login::ReadLocallySavedPassword(), "tally-ho");
  EXPECT_FALSE(Preferences::has("Playfab_Password"));
  EXPECT_EQ(GameCenterController::LoadPlayerID(), "G:1");

  CorvaCloud::DeleteAll();
  EXPECT_FALSE(Login::IsSavedEmailPasswordLocally());
  EXPECT_EQ(Login::ReadLocallySavedPassword(), "");
  EXPECT_EQ(GameCenterController::LoadPlayerID(), "");
  EXPECT_EQ(GlobalSecurity::DeviceID(), device);
}

TEST(PackedPreferences, KeepTheirStoredForms) {
  PlayerPrefX::SetIntArray("ints", {1, -2});
  // A round trip alone would still pass if writer and reader changed together, so the stored text
  // is compared as well.
  EXPECT_EQ(CorvaCloud::GetString("ints"), "AQEAAAD+////");
  EXPECT_EQ(PlayerPrefX::GetIntArray("ints"), (std::vector{1, -2}));

  // Nine is one more than the bits of a byte, so the last flag checks the step into a second one.
  const std::vector flags{true, false, true, false, false, false, false, false, true};
  PlayerPrefX::SetBoolArray("flags", flags);
  EXPECT_EQ(CorvaCloud::GetString("flags"), "AgkAAAAFAQ==");
  EXPECT_EQ(PlayerPrefX::GetBoolArray("flags"), flags);

  // The words hold a letter that takes two bytes in UTF-8, an empty word and the same bar that
  // ends the header. The text after the header joins them with no separator, so only stored
  // lengths can part them again.
  const std::vector<std::string> words{"Jäger", "", "a|b"};
  PlayerPrefX::SetStringArray("words", words);
  EXPECT_EQ(CorvaCloud::GetString("words"), "AwUAAw==|Jägera|b");
  EXPECT_EQ(PlayerPrefX::GetStringArray("words"), words);

  // These catch errors in joining two 32-bit halves: -1 has every bit set, 2^32 has a low half of
  // zero, and 2^31 + 5 has the top bit of the low half set, which must not be taken for a sign.
  for (const std::int64_t number : {-1L, 1L << 32, (1L << 31) + 5}) {
    PlayerPrefX::SetLong("long", number);
    EXPECT_EQ(PlayerPrefX::GetLong("long"), number);
  }
  PlayerPrefX::SetVector3("v", {1, 2, 3});
  EXPECT_EQ(PlayerPrefX::GetVector3("v"), Vec3(1, 2, 3));
  // The key exists but holds a vector, so the answer is the clear colour and not the red default,
  // which is for a missing key.
  EXPECT_EQ(PlayerPrefX::GetColor("v", colors::kRed), colors::kClear);
  // A missing key gives the default 2, repeated 3 times.
  EXPECT_EQ(PlayerPrefX::GetFloatArray("missing", 2, 3), (std::vector{2.f, 2.f, 2.f}));
}

TEST(PackedPreferences, RefuseDamagedForms) {
  for (const char* stored : {"", "not Base64!", "Av////8B", "AwU=|ab"}) {
    CorvaCloud::SetString("k", stored);
    // A new capture for each form starts the count at zero, so 3 means one error from each of the
    // three readers.
    const LogCapture log;
    EXPECT_TRUE(PlayerPrefX::GetIntArray("k").empty());
    EXPECT_TRUE(PlayerPrefX::GetBoolArray("k").empty());
    EXPECT_TRUE(PlayerPrefX::GetStringArray("k").empty());
    EXPECT_EQ(log.errors(), 3) << stored;
    EXPECT_TRUE(log.has("Corrupt preference file for k"));
  }
  const LogCapture log;
  // This form is intact but of another type, and the log says so in different words.
  PlayerPrefX::SetFloatArray("k", {1});
  EXPECT_TRUE(PlayerPrefX::GetIntArray("k").empty());
  EXPECT_TRUE(log.has("k is not a Int32 array"));
  // 256 is one more than a byte can hold. The refusal returns false and writes no key.
  EXPECT_FALSE(PlayerPrefX::SetStringArray("long", {std::string(256, 'x')}));
  EXPECT_FALSE(CorvaCloud::HasKey("long"));
}

TEST(PilotProfile, BeginsAsAGuestAndMendsStoredValues) {
  Profile::_ReadDataFromPrefs();
  EXPECT_EQ(Profile::profileCallsign, "Guest");
  EXPECT_EQ(Profile::profileMaxG, 1.95f);

  // Stored values are mended while being read: -300 gold comes back as 300, and a maximum of 15 as
  // 12.
  Profile::SetGoldAmount(-300);
  CorvaCloud::SetFloat("profileMaxG", 15);
  Profile::_ReadDataFromPrefs();
  EXPECT_EQ(Profile::player_gold_conversion_limit, 1000);
  EXPECT_EQ(Profile::player_goldMedal_amount, 300);
  EXPECT_EQ(Profile::profileMaxG, 12);
}

TEST(PilotProfile, SavesCareersAndKeepsThePasswordOutOfTheStore) {
  Profile::_ReadDataFromPrefs();  // the careers of the empty store, whoever flew before
  Profile::profileMaxG = 7.5f;
  Profile::profilePassword = "secret-hash";
  Profile::career(GameCountry::JAPAN).AA_Kills = 4;
  Profile::career(GameCountry::USA).AA_Kills = 1;
  Profile::SaveSettings(true);
  // The totals are added up on request: 4 for Japan and 1 for the USA give 5.
  Profile::GetTotalStats();
  EXPECT_EQ(Profile::total_AA_kill, 5);
  EXPECT_EQ(CorvaCloud::GetInt("japan_profile_AA_Kills"), 4);
  EXPECT_EQ(CorvaCloud::GetFloat("profileMaxG"), 6);
  EXPECT_FALSE(contains(tableText(Mirror::dataTable_String), "secret-hash"));
  EXPECT_FALSE(PlayfabSKRLib::_uploadAllData_fast);

  // The same save is made twice. Without a backend it marks nothing for upload; with one it marks
  // the fast upload but not the full one.
  FakeBackend::install();
  Profile::SaveSettings(true);
  EXPECT_TRUE(PlayfabSKRLib::_uploadAllData_fast);
  EXPECT_FALSE(PlayfabSKRLib::_uploadAllData);
}

}  // namespace
}  // namespace skyrend
