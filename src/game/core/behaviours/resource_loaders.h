#pragma once

// Heavy content stays out of a scene until these find that it is wanted.

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Shows the full variant of something, or in Arcade and on frugal graphics the light one.
class ResourceLoaderManager final : public Component {
 public:
  Ref<Object> lightVariant;
  Ref<Object> fullVariant;

 private:
  void onCreate() override;
  void onStart() override;
};

/// Shows an extra wherever ResourceLoaderManager would show the full variant.
class ResourceLoaderManager2 final : public Component {
 public:
  Ref<Object> extraObjectToLoad;

 private:
  void onCreate() override;
};

/// Adds a copy of a template below its object each time it is enabled, behind the loading panel.
class ResourceLoaderSlow final : public Component {
 public:
  std::string assetPath;  ///< the folder, with its last "/"
  std::string assetName;
  bool useTransformName = false;  ///< the object's name is the asset's
  std::string displayText;
  float delay = 0;  ///< s
  Ref<Object> enableAfterDone;
  bool turnOnLoadingPanel = false;  ///< use the menu's
  bool turnOffLoadingPanelAfterDone = false;
  Ref<Object> loadingPanel;

 private:
  void onEnable() override;
  Routine LoadPrefab();
};

/// Adds a template below its object some seconds into the scene, unless graphics are frugal.
class ResourcesLoader final : public Component {
 public:
  std::string assetName;

 private:
  void onStart() override;
  void SlowStart();
};

}  // namespace skyrend
