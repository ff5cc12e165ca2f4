#pragma once

// The way from the first scene to the menu, and on to the co-op scene.

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Holds the boot scene's title for a moment.
class LoadIntroScene final : public Component {
 private:
  void onStart() override;
  void SlowStart();
};

/// Shows the opening panel and, where a control asks for them, the terms; then loads the menu.
class IntroSceneController final : public Component {
 public:
  Ref<Object> AdvertisementPanel;
  Ref<Object> AgreementPanel;
  Ref<Object> LoadingPanel;

  void ContinueButton_clicked();
  /// Terms that were accepted once are not shown again.
  void ShowAgreement();
  void AgreeButton_clicked();
  void DisAgreeButton_clicked();

 private:
  void onStart() override;
  void LoadGame();
};

/// Leaves the menu for another scene.
class SelfSceneLauncher final : public Component {
 public:
  bool autoLaunchAtStart = false;
  std::string sceneName = "MultiplayerCampaign";

  void LaunchCampaignScene();

 private:
  void onStart() override;
};

}  // namespace skyrend
