#pragma once

#include "engine/core.h"

namespace skyrend {

class FlagManager;
class ShopManager;

/// Launches the five trainings from the menu, each with its own vehicle, owned or not.
class TrainingManager final : public Component {
 public:
  Ref<Object> loadingPanel;
  Ref<ShopManager> shopManager;
  Ref<FlagManager> flagManager;

  void Start_Training_TakeOff_Landing();
  void Start_Training_Dive_Bombing();
  void Start_Training_Aerial_Gunnery();
  void Start_Bomber_Intercept();
  void Start_Dogfight_Training();

 private:
  struct Lesson;

  void LaunchTraining(const Lesson& lesson);
};

/// In the battle: the panel that explains the basic controls.
class MainGamePlayTutoriaManager final : public Component {
 public:
  bool tutorialRunning = false;
  Ref<Object> tutorialBasicControls;

  void Start_TutorialBasicControls();
  /// For the panel's closing control, which also hides it.
  void End_TutorialBasicControls() { tutorialRunning = false; }
};

}  // namespace skyrend
