#pragma once

// Small components that load a scene, a template or a web page.

#include <string>

#include "engine/content/template.h"
#include "game/core/global.h"

namespace skyrend {

class Bar;
class Text;

/// Goes straight to the menu.
class LaunchGame final : public Component {
 private:
  void onCreate() override;
};

/// Fills a bar in about ten seconds.
class LoadingHandler final : public Component {
 public:
  Ref<Bar> loadingBar;
  Ref<Text> loadingPercentage;

  Routine LoadingProgress();
};

class LoadTemplateOnStart final : public Component {
 public:
  Template attachment;
  float localScale = 1.2f;

 private:
  void onCreate() override;
};

class OnClickLoadSomething final : public Component {
 public:
  enum class ResourceTypeOption { Scene, Web };

  ResourceTypeOption ResourceTypeToLoad = ResourceTypeOption::Scene;
  std::string ResourceToLoad;  ///< a scene's name or a web address

  void OnClick();
};

/// Opens a page when its on-screen control is tapped, on one platform's build.
class OpenURLOnTap final : public Component {
 public:
  PlatformDistribution platform = PlatformDistribution::IOS;
  std::string buttonName;
  std::string URL;

  void TouchTap(const std::string& source);
};

/// The links below the battle summary. An empty one opens nothing.
class SummaryPanelBottomOfferBarController final : public Component {
 public:
  std::string forumUrl;
  std::string groupUrl;
  std::string offerUrlGOO;
  std::string offerUrlAMA;

  void openForum();
  void openGroup();
  void openOffer();
};

/// Describes the level that is picked, and offers to start it.
class LevelManager final : public Component {
 public:
  Ref<Object> startButton;
  Ref<Text> description;
  int levelNumber = 0;
  bool pressed = false;

  void LevelDetail(int level);
  void StartPressed(int state) { pressed = state != 0; }

 private:
  void onCreate() override { startButton->setActive(false); }
  void onFrame() override;
};

}  // namespace skyrend
