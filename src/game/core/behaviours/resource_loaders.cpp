/*
 * Decides at run time which heavy content enters a scene. The two managers switch objects that are
 * already there, by the answer of fullContentWanted(); the other two instantiate a template
 * through loadUnder(). ResourceLoaderSlow does so in a routine that shows the panel, waits, sets
 * the text, pauses briefly and then loads. ResourcesLoader makes one delayed attempt and looks at
 * the graphics setting alone.
 */
#include "game/core/behaviours/resource_loaders.h"

#include "engine/core.h"
#include "game/core/behaviours/load_on_click.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/show.h"
#include "game/core/startup/loading_panel_controller.h"

namespace skyrend {
namespace {

constexpr float kReadingTime = 0.25f;  // s in which the loading panel is drawn before the work

bool fullContentWanted() { return !playingEasy() && !GlobalGraphics::isFrugal(); }

// Logs and returns null when the path names no template, so a caller has to check the result
// before using it.
Ref<Object> loadUnder(Object& parent, const std::string& path) {
  const Template content = Template::find(path);
  if (!content) {
    logError("{}: there is no template \"{}\"", parent.describe(), path);
    return nullptr;
  }
  return content.instantiate(parent.position(), parent.rotation(), &parent);
}

}  // namespace

COMPONENT(ResourceLoaderManager, FIELDS(lightVariant, fullVariant));

// Whichever variant was left active in the scene, both are hidden here, so that just the one
// chosen in onStart shows.
void ResourceLoaderManager::onCreate() {
  lightVariant->setActive(false);
  fullVariant->setActive(false);
}

void ResourceLoaderManager::onStart() {
  (fullContentWanted() ? fullVariant : lightVariant)->setActive(true);
}

COMPONENT(ResourceLoaderManager2, FIELDS(extraObjectToLoad));

void ResourceLoaderManager2::onCreate() {
  if (fullContentWanted()) extraObjectToLoad->setActive(true);
}

COMPONENT(ResourceLoaderSlow,
          FIELDS(assetPath, assetName, useTransformName, displayText, delay, enableAfterDone,
                 turnOnLoadingPanel, turnOffLoadingPanelAfterDone, loadingPanel),
          MESSAGES(LoadPrefab));

void ResourceLoaderSlow::onEnable() {
  if (useTransformName) assetName = object().name();
  if (turnOnLoadingPanel) {
    if (const auto loader = Scene::first<LoadOnClick>()) loadingPanel = loader->loadingPanel;
  }
  broadcast("LoadPrefab");
}

Routine ResourceLoaderSlow::LoadPrefab() {
  show(loadingPanel, true);
  co_await seconds(delay);
  LoadingPanelController::detailLoadingText =
      fmt::format("{} {}", displayText, roundToInt(Clock::now()));
  co_await seconds(kReadingTime);

  const Ref<Object> loaded = loadUnder(object(), assetPath + assetName);
  if (loaded) loaded->setLocalScale(Vec3(1));
  if (loaded && enableAfterDone) enableAfterDone->setActive(true);
  // A failed load takes the panel down whatever the setting says, since no later step of this
  // routine would close it.
  if (loadingPanel && (turnOffLoadingPanelAfterDone || !loaded)) loadingPanel->setActive(false);
}

COMPONENT(ResourcesLoader, FIELDS(assetName), MESSAGES(SlowStart));

// At random, so that the loaders of one scene do not all burden the same frame.
void ResourcesLoader::onStart() { callAfter("SlowStart", randomRange(2, 10)); }

void ResourcesLoader::SlowStart() {
  if (!GlobalGraphics::isFrugal()) loadUnder(object(), assetName);
}

}  // namespace skyrend
