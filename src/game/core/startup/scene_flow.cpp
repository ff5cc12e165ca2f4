/*
 * Carries the player from scene to scene, driven by a timer and by button messages. The title
 * scene loads the intro after a delay, and the intro reaches LoadGame from its continue button or
 * through the terms. LoadGame settles whether this is a fresh start before it loads the menu, from
 * which a launcher can leave for the scene it names.
 */
#include "game/core/startup/scene_flow.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "game/core/controls/device_orientation.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/store/store_mirror.h"

namespace skyrend {
namespace {

constexpr float kTitleTime = 3;  // s
constexpr const char* kAgreementKey = "AgreementClicked";

}  // namespace

COMPONENT(LoadIntroScene, MESSAGES(SlowStart));

void LoadIntroScene::onStart() { callAfter("SlowStart", kTitleTime); }

void LoadIntroScene::SlowStart() { Scene::load("intro"); }

COMPONENT(IntroSceneController, FIELDS(AdvertisementPanel, AgreementPanel, LoadingPanel),
          MESSAGES(ContinueButton_clicked, AgreeButton_clicked, DisAgreeButton_clicked),
          UNSENT(ShowAgreement));

void IntroSceneController::onStart() {
  lockDeviceOrientation();
  AdvertisementPanel->setActive(true);
}

void IntroSceneController::ContinueButton_clicked() {
  AdvertisementPanel->setActive(false);
  LoadGame();
}

void IntroSceneController::ShowAgreement() {
  // Only the key's presence counts, not its value.
  if (Preferences::has(kAgreementKey)) return LoadGame();
  AgreementPanel->setActive(true);
}

void IntroSceneController::AgreeButton_clicked() {
  Preferences::setInt(kAgreementKey, 1);
  LoadGame();
}

void IntroSceneController::DisAgreeButton_clicked() { Device::quit(); }

void IntroSceneController::LoadGame() {
  LoadingPanel->setActive(true);
  // HasKey, unlike the getters, records nothing in the mirror tables. A missing key counts as a
  // fresh start, and the tables are then emptied before the menu loads.
  const bool fresh = !CorvaCloud::HasKey("WelcomeTutorialFinished");
  StoreMirror::didFreshStarted = fresh;
  if (fresh) StoreMirror::clearTables();
  Scene::load("MainUI");
}

COMPONENT(SelfSceneLauncher, FIELDS(autoLaunchAtStart, sceneName), MESSAGES(LaunchCampaignScene));

void SelfSceneLauncher::onStart() {
  if (autoLaunchAtStart) LaunchCampaignScene();
}

void SelfSceneLauncher::LaunchCampaignScene() {
  // Sent from the parent so that the launcher's siblings hear it too, and before the scene is
  // left. A launcher without a parent goes straight to loading.
  if (const Ref<Object> parent = object().parent()) parent->broadcast("StopAllNetWorkStatsQuery");
  Scene::load(sceneName);
}

}  // namespace skyrend
