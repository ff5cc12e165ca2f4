/*
 * Checks how global settings are derived, stored and handed to the engine. Some tests set static
 * members or preferences directly and then call the code that reads them; the others open the
 * settings panel in an empty scene and work its controls by script. For graphics and volume they
 * look on both sides of the Save button, since the two reach the engine at different moments.
 */
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/settings/global_game_play.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/settings/global_input.h"
#include "game/core/settings/global_language.h"
#include "game/core/settings/global_network.h"
#include "support/test.h"

namespace skyrend {
namespace {

// The half second lets the panel come up before a test taps its controls.
Driver openSettings() {
  Driver driver({.dataFolder = "", .firstScene = "empty"});
  driver.run("spawn panels/Settings Settings 0 0 0\nwait 0.5");
  return driver;
}

TEST(GameVersion, PartsPlayersByModeMapAndDifficulty) {
  Global::TerrainPrefabName = "T";
  // The map name T counts in hard Survival alone, so easy Survival shares one version across maps.
  // Campaign leaves the map out at both levels and marks only Easy.
  const std::tuple<OnlineMode, const char*, const char*> cases[] = {
      {OnlineMode::Survival, "Hard", "Skyrend_3.3_pub_mode_Survival_T_Hard"},
      {OnlineMode::Survival, "Easy", "Skyrend_3.3_pub_mode_Survival_Easy"},
      {OnlineMode::Campaign, "Hard", "Skyrend_3.3_pub_mode_Campaign"},
      {OnlineMode::Campaign, "Easy", "Skyrend_3.3_pub_mode_Campaign_Easy"},
  };
  for (const auto& [mode, difficulty, version] : cases) {
    Global::onlineMode = mode;
    Global::gameDifficultySelector = difficulty;
    EXPECT_EQ(Global::composeGameVersion(), version);
  }
}

TEST(BattleRules, EachPresetUndoesTheLastAndOnlySurvivalMissionsOverride) {
  // The presets run one over the other on the same static flags, so a preset that left out a reset
  // would show here. Easy turns on unlimited ammo, which Realistic must clear; Realistic sets
  // isNoHUD, which Hard must clear.
  GlobalGamePlayInterface::ApplyEasyMode();
  EXPECT_TRUE(GlobalNetwork::isUnlimitedAmmo);
  GlobalGamePlayInterface::ApplyRealisticMode();
  EXPECT_FALSE(GlobalNetwork::isUnlimitedAmmo || GlobalInput::easyFlightModel);
  EXPECT_TRUE(GlobalNetwork::isNoHUD && GlobalNetwork::isAllowFriendlyFires);
  GlobalGamePlayInterface::ApplyHardMode();
  EXPECT_FALSE(GlobalNetwork::isNoHUD || GlobalNetwork::isUnlimitedFuel);
  EXPECT_EQ(GlobalDifficulty::fuelLoad, 0.1f);

  // Both missions ask for isNoDamage, but only the Survival one gets it. Unlimited goes first, as
  // a flag left on by Survival would spoil its check.
  for (const OnlineMode mode : {OnlineMode::Unlimited, OnlineMode::Survival}) {
    Global::onlineMode = mode;
    spawnYaml("GameParamSettings: {isNoDamage: true}");
    Scene::runFrame();
    EXPECT_EQ(GlobalNetwork::isNoDamage, mode == OnlineMode::Survival);
  }
}

TEST(Phrases, NeedNoSetUp) {
  // Nothing is loaded beforehand. The second phrase shows that a lookup can end in a fixed error
  // text.
  EXPECT_EQ(GlobalLanguage::String(GlobalLanguage::BATTLE_LOST), "Battle lost!");
  EXPECT_EQ(GlobalLanguage::String(GlobalLanguage::EQUIPMENT_CHANGE_ONE_KILL),
            "Language Module Error");
}

TEST(Settings, AGroupWithoutItsGateKeyTakesTheDefaults) {
  // Values are stored for both groups, but not the keys that mark the groups as saved. So 0.3 and
  // -2 are passed over, and inputAilSense becomes 1.
  Preferences::setFloat("visibility", 0.3f);
  Preferences::setFloat("inputAilSense", -2);
  GlobalGraphics::_LoadSettings();
  GlobalInput::_LoadSettings();
  EXPECT_EQ(GlobalGraphics::SuperCloseMaxDistance, 198.75f);
  EXPECT_EQ(GlobalInput::inputAilSense, 1);
  EXPECT_EQ(GlobalInput::inputHeadYawSense, 0.5f);
}

TEST(Settings, TheFirstStartWithoutAGraphicsCardTakesTheLowestQualityAndASavedOneStays) {
  RenderSettings::softwareRenderer = true;
  GlobalGraphics::_LoadSettings();
  EXPECT_EQ(RenderSettings::qualityLevel, 0);
  // The gate key goes in together with the quality. Without it the load would treat this as
  // another first start and put the quality back to 0.
  Preferences::setFloat("visibility_2", 0.5f);
  Preferences::setInt("qualityLevel", 3);
  GlobalGraphics::_LoadSettings();
  EXPECT_EQ(RenderSettings::qualityLevel, 3);
  // The flag is static and outlives the test, so it is put back for whatever runs next.
  RenderSettings::softwareRenderer = false;
}

TEST(Settings, GraphicsReachTheRendererOnSaving) {
  Driver driver = openSettings();
  const Camera& camera =
      *spawnYaml("{Camera: {}, CameraLayerCulling: {}, CameraZoomController: {}}").get<Camera>();
  // Positions run from 0 at the low end of a slider to 1 at the high end.
  driver.run("tap Visibility/Line/Slider at 0\ntap FieldOfView/Line/Slider at 1");
  driver.run("tap Quality/Line/Slider at 1\ntap Shadows\ntap Clouds");
  // Still the values from before the taps: the panel holds quality 5 and the shadows back until
  // Save.
  EXPECT_EQ(RenderSettings::qualityLevel, 2);
  EXPECT_FALSE(RenderSettings::shadows);
  driver.run("tap Save");
  EXPECT_EQ(RenderSettings::qualityLevel, 5);
  EXPECT_TRUE(RenderSettings::shadows);
  EXPECT_EQ(GlobalGraphics::isRenderCloud, 0);
  // The cull distance that belongs to the lowest visibility, so the saved value has reached the
  // camera as well as the settings.
  EXPECT_EQ(camera.layerCullDistances[layers::kBackground], 3750);

  EXPECT_NEAR(camera.fieldOfView, 90, 0.5f);
}

TEST(Settings, VolumesAreHeardBeforeTheyAreSaved) {
  Driver driver = openSettings();
  driver.run("tap Music/Line/Slider at 0\nwait 0.3\nexpect-text \"-40 dB\"");
  EXPECT_EQ(Audio::parameter("musicVol"), GlobalGamePlay::kLowestVolume);
  // The order of the checks matters. The mixer already has the lowest volume while the key is
  // still absent, and only the tap on Save below writes it.
  EXPECT_FALSE(Preferences::has("musicVol"));
  driver.run("tap Save");
  EXPECT_EQ(Preferences::getFloat("musicVol"), GlobalGamePlay::kLowestVolume);
}

}  // namespace
}  // namespace skyrend
