/*
 * Plays the intro with different stored progress and checks where the player ends up, and also
 * that a build picks its own store entry. Tests that depend on stored keys write them first and
 * then load the intro, because the scene decides on entry what to do with them. The outcome is
 * read from the scene name, the mirror tables and the quit request.
 */
#include "drive/driver.h"
#include "engine/device/device.h"
#include "game/core/startup/distribution.h"
#include "game/core/store/corva_cloud.h"
#include "game/online/corva_cloud_data_save_restore_manager.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Mirror = CorvaCloudDataSaveRestoreManager;

TEST(Intro, OnlyANewPlayerBeginsWithEmptyMirrorTables) {
  Driver driver({.dataFolder = "", .firstScene = "empty"});
  for (const bool veteran : {false, true}) {
    // The first round stores a key that does not count as progress, so the player is new and the
    // mirrored "earlier" is dropped. The second stores the finished tutorial, and "earlier" stays.
    // The veteran comes last since that key remains stored.
    CorvaCloud::SetInt(veteran ? "WelcomeTutorialFinished" : "other", 1);
    CorvaCloud::SetInt("earlier", 1);
    driver.run("scene intro\ntap Continue within 1");
    EXPECT_EQ(Scene::name(), "MainUI");
    EXPECT_EQ(Mirror::didFreshStarted, !veteran);
    EXPECT_EQ(Mirror::dataTable_Int.contains("earlier"), veteran);
  }
}

TEST(Intro, TheTermsAreAskedUntilAccepted) {
  Driver driver({.dataFolder = "", .firstScene = "intro"});
  driver.run("wait 0.1\nsend Intro ShowAgreement\ntap Agree");
  EXPECT_EQ(Scene::name(), "MainUI");
  // No tap this time: the menu is reached within a tenth of a second because the acceptance was
  // kept.
  driver.run("scene intro\nsend Intro ShowAgreement\nwait 0.1");
  EXPECT_EQ(Scene::name(), "MainUI");

  // The wipe takes the acceptance too, so the question returns, and Disagree asks to quit.
  CorvaCloud::DeleteAll();
  driver.run("scene intro\nsend Intro ShowAgreement\ntap Disagree");
  EXPECT_TRUE(Device::quitRequested());
}

TEST(Intro, TheFormationBehindTheTitleIsInFlight) {
  Driver driver({.dataFolder = "", .firstScene = "intro"});
  const std::vector<Object*> fighters = Scene::find("Formation")->children();
  ASSERT_EQ(fighters.size(), 3u);
  std::vector<Vec3> placed;
  // The positions are copied before the wait, since the pointers would afterwards give only the
  // new ones.
  for (const Object* fighter : fighters) placed.push_back(fighter->position());
  driver.run("wait 3");
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    EXPECT_GT(distance(fighters[i]->position(), placed[i]), 0.5f) << "fighter " << i;
  }
}

TEST(Editions, OnlyThisBuildsStoreEntryIsTaken) {
  // Each entry that does not match stands after the one that does. If later entries simply
  // overwrote earlier ones, the result would be "theirs" and "Lite".
  Object& store = spawnYaml(R"(
    GameDistributionManager: {platDist: GOO}
    GameModeManager:
    children:
      - GameDistAppStoreURL: {platDist: GOO, APPSTORE_URL: ours}
      - GameDistAppStoreURL: {platDist: AMA, APPSTORE_URL: theirs}
      - GameDistIcons: {AppName: Full}
      - GameDistIcons: {gameMode: LITE, AppName: Lite})");
  store.broadcast("ApplyDistribution");
  EXPECT_EQ(store.get<GameModeManager>()->AppStore_URL, "ours");
  EXPECT_EQ(store.get<GameModeManager>()->AppName, "Full");
}

}  // namespace
}  // namespace skyrend
