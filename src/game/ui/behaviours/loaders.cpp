/*
 * Holds independent components that react to creation, a click or a tap by loading a scene,
 * attaching a template or opening a page, along with a timed loading bar and a level picker. They
 * share no state with one another; those that depend on the platform compare with
 * GlobalDist::platDist.
 */
#include "game/ui/behaviours/loaders.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/ui/slider.h"

namespace skyrend {

COMPONENT(LaunchGame);
COMPONENT(LoadingHandler, FIELDS(loadingBar, loadingPercentage), UNSENT(LoadingProgress));
COMPONENT(LoadTemplateOnStart, FIELDS(attachment, localScale));
COMPONENT(OnClickLoadSomething, FIELDS(ResourceTypeToLoad, ResourceToLoad), UNSENT(OnClick));
COMPONENT(OpenURLOnTap, FIELDS(platform, buttonName, URL), MESSAGES(TouchTap));
COMPONENT(SummaryPanelBottomOfferBarController,
          FIELDS(forumUrl, groupUrl, offerUrlGOO, offerUrlAMA),
          UNSENT(openForum, openGroup, openOffer));
COMPONENT(LevelManager, FIELDS(startButton, description, levelNumber, pressed),
          UNSENT(LevelDetail, StartPressed));

void LaunchGame::onCreate() { Scene::load("MainUI"); }

// The bar follows the clock and measures no real loading. It shows 0, 3, 6 and so on to 99 and
// then 100, with 34 waits of 0.3 s between, about 10.2 s.
Routine LoadingHandler::LoadingProgress() {
  constexpr int kStep = 3;  // %
  // The cap makes the exit test work: 99 would otherwise step to 102 and never equal 100.
  for (int percent = 0;; percent = std::min(percent + kStep, 100)) {
    loadingBar->value = static_cast<float>(percent) / 100;
    loadingPercentage->text = fmt::format("{}%", percent);
    if (percent == 100) break;
    co_await seconds(0.3f);
  }
  logInfo("DONE LOADING");
}

void LoadTemplateOnStart::onCreate() {
  Object& attached = attachment.instantiate(&object());
  // Clears the offset from the parent, so that the attachment sits at this object's origin.
  attached.setLocalPose({}, {});
  attached.setLocalScale(Vec3(localScale));
}

void OnClickLoadSomething::OnClick() {
  if (ResourceTypeToLoad == ResourceTypeOption::Scene) return Scene::load(ResourceToLoad);
  Device::openUrl(ResourceToLoad);
}

void OpenURLOnTap::TouchTap(const std::string& source) {
  // The message names the tapped control, so taps on others are ignored, as are those on another
  // platform's build.
  if (source == buttonName && platform == GlobalDist::platDist) Device::openUrl(URL);
}

void SummaryPanelBottomOfferBarController::openForum() { Device::openUrl(forumUrl); }

void SummaryPanelBottomOfferBarController::openGroup() { Device::openUrl(groupUrl); }

void SummaryPanelBottomOfferBarController::openOffer() {
  // On a platform that is neither of these two, nothing opens.
  if (GlobalDist::platDist == PlatformDistribution::GOO) Device::openUrl(offerUrlGOO);
  if (GlobalDist::platDist == PlatformDistribution::AMA) Device::openUrl(offerUrlAMA);
}

void LevelManager::LevelDetail(int level) {
  constexpr std::array kDescriptions{
      "this is description text for level 0, it will go to test scene where user are able to click "
      "on the shopping menu to buy items.",
      "this is description text for level 1, where nothing is made yet",
      "this is description text for level 2, not even sure if i am going to make this scene"};
  levelNumber = level;
  startButton->setActive(true);
  // A level outside 0 to 2 keeps the text shown before, though it is still stored and the start
  // button still appears.
  if (level >= 0 && level < std::ssize(kDescriptions)) description->text = kDescriptions[level];
}

void LevelManager::onFrame() {
  // Logs on every frame until StartPressed is called with 0.
  if (pressed) logInfo("start button pressed with level {}", levelNumber);
}

}  // namespace skyrend
