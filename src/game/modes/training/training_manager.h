#pragma once

#include "engine/core.h"
#include "game/core/layers.h"

namespace skyrend {

class HangarShop;
class NationChoice;

/// Launches the trainings from the menu, each with its own vehicle, owned or not.
class TrainingManager final : public Component {
 public:
  struct Lesson {
    std::string mission;
    std::string map;
    std::string vehicle;  ///< its code in the catalogue
    int side = kAllies;
    std::optional<int> loadout;  ///< a change of the vehicle on display undoes it; see PlayerStart
    RECORD(mission, map, vehicle, side, loadout);
  };

  std::map<std::string, Lesson> lessons;
  Ref<Object> loadingPanel;
  Ref<HangarShop> shopManager;
  Ref<NationChoice> flagManager;

  /// By its key in `lessons`.
  void LaunchTraining(const std::string& name);

  void Start_Training_TakeOff_Landing() { LaunchTraining("TakeOff"); }
  void Start_Training_Dive_Bombing() { LaunchTraining("DiveBombing"); }
  void Start_Training_Aerial_Gunnery() { LaunchTraining("Gunnery"); }
  void Start_Bomber_Intercept() { LaunchTraining("Intercept"); }
  void Start_Dogfight_Training() { LaunchTraining("Dogfight"); }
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
