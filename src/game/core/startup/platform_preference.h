#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/global.h"

namespace skyrend {

class Text;

/// Starts the menu scene: shows the version and loads the settings. Its version overrides that of
/// GameDistributionManager.
class PlatformPreference final : public Component {
 public:
  PlatformDistribution platformDist = PlatformDistribution::AMA;
  GameTitle gameTitle = GameTitle::Skyrend;
  std::string gameVersion = "1.0.0";
  int gameVersionBundleCode = 6;
  Ref<Text> versionText;
  Ref<Object> quitButton;

 private:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};

}  // namespace skyrend
