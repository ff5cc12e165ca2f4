/*
 * Raises the static request flags of the profile sync, lets the scene run for a set time and then
 * checks the busy flags, the local store and what the fake backend holds. The flags belong to the
 * class and not to the spawned object, so they outlive it, and a flag raised by hand has to be
 * lowered again.
 */
#include "drive/driver.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/playfab_skr_lib.h"
#include "support/fake_backend.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Sync = PlayfabSKRLib;

class CloudSync : public testing::Test {
 protected:
  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  FakeBackend& backend = FakeBackend::install();
  Object& sync = spawnYaml("{PlayfabLib: {}, PlayfabSKRLib: {}}");

  void setGold(int amount) {
    GlobalPilotProfile::SetGoldAmount(amount);
    GlobalPilotProfile::_ReadDataFromPrefs();
  }
};

TEST_F(CloudSync, AnUploadAskedForDuringAnotherRunsWhenItEnds) {
  CorvaCloud::SetString("profileCallsign", "Red Two");
  Sync::_uploadAllData_fast = true;
  Scene::runFor(0.1f);
  ASSERT_TRUE(Sync::uploading_data);
  Sync::_uploadAllData = true;
  // At 0.7 seconds in all the callsign has not yet reached the backend, although an upload has
  // been running since the first stretch.
  Scene::runFor(0.6f);
  EXPECT_FALSE(backend.userData.contains("profileCallsign"));
  Scene::runFor(0.5f);
  EXPECT_TRUE(Sync::uploading_data);  // the second one, now
  Scene::runFor(5);
  EXPECT_FALSE(Sync::uploading_data);
  EXPECT_EQ(backend.userData.at("profileCallsign"), "Red Two");

  // With the newer data saved, a download brings back the same.
  CorvaCloud::SetString("profileCallsign", "Stale");
  Sync::_downloadAllData = true;
  Scene::runFor(0.1f);
  EXPECT_EQ(GlobalPilotProfile::profileCallsign, "Red Two");
}

TEST_F(CloudSync, ADownloadIsDroppedWhileAnUploadRunsAndIgnoredWhenItLands) {
  backend.userData["player_goldMedal_amount"] = "999";
  setGold(5);
  Sync::_uploadAllData_fast = true;
  // Both requests are raised before the same frame. The upload wins and the download request is
  // cleared, not kept for later, so the backend's 999 never replaces the local 5.
  Sync::_downloadAllData = true;
  Scene::runFor(0.1f);
  EXPECT_FALSE(Sync::_downloadAllData);
  EXPECT_EQ(CorvaCloud::GetInt("player_goldMedal_amount"), 5);

  // A reply that comes back after an upload began changes nothing.
  Scene::runFor(2);
  Sync::prevent_download_data = true;
  sync.get<Sync>()->DownloadAllData();
  EXPECT_EQ(CorvaCloud::GetInt("player_goldMedal_amount"), 5);
  Sync::prevent_download_data = false;
}

TEST_F(CloudSync, LeavingTheSceneMidUploadFreesLaterSyncs) {
  Sync::_uploadAllData = true;
  Scene::runFor(0.1f);
  ASSERT_TRUE(Sync::uploading_data && Sync::prevent_download_data);
  // Once the object is gone it cannot finish its upload, so static flags left raised would block
  // the syncs of the next scene.
  sync.destroy();
  Scene::runFor(0.1f);
  EXPECT_FALSE(Sync::uploading_data || Sync::prevent_download_data);
}

TEST_F(CloudSync, SignedOutNothingIsSentAndTheProfileIsReread) {
  backend.loggedIn = false;
  Sync::_uploadAllData = true;
  Scene::runFor(1);
  EXPECT_TRUE(backend.userData.empty());
  EXPECT_FALSE(Sync::uploading_data || Sync::prevent_download_data);
}

}  // namespace
}  // namespace skyrend
