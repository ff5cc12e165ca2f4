#include "game/modes/training/training_manager.h"

#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/show.h"
#include "game/modes/offline_launch.h"
#include "game/modes/training/training_scripts.h"
#include "game/ui/hangar/shop_manager.h"
#include "game/ui/menu/flag_manager.h"

namespace skyrend {

struct TrainingManager::Lesson {
  GameCountry nation;
  const char* vehicle;
  int side;
  TerrainID terrain;
  const char* mission;
  std::optional<int> loadout = {};
};

COMPONENT(TrainingManager, FIELDS(loadingPanel, shopManager, flagManager),
          MESSAGES(Start_Training_TakeOff_Landing, Start_Training_Dive_Bombing,
                   Start_Training_Aerial_Gunnery, Start_Bomber_Intercept, Start_Dogfight_Training));

void TrainingManager::Start_Training_TakeOff_Landing() {
  LaunchTraining({GameCountry::USA, "US_P35", kAllies, TerrainID::Terrain_Oahu2,
                  "Training/Training_BattlePearlHarbor_Takeoff_Landing"});
}

void TrainingManager::Start_Training_Dive_Bombing() {
  LaunchTraining({GameCountry::USA, "SBD", kAllies, TerrainID::Terrain_Oahu2,
                  "Training/Training_BattlePearlHarbor_DiveBombing",
                  TutorialDiveBombing::kLoadout});
}

void TrainingManager::Start_Training_Aerial_Gunnery() {
  LaunchTraining({GameCountry::USA, "HUDSON", kAllies, TerrainID::Terrain_Midway,
                  "Training/Training_Midway_AerialGunnery"});
}

void TrainingManager::Start_Bomber_Intercept() {
  LaunchTraining({GameCountry::JAPAN, "JAPAN_PREM_A6M2", kAxis,
                  TerrainID::Terrain_NewGuinea_v3_1943,
                  "Training/Training_NewGuinea_BomberIntercept"});
}

void TrainingManager::Start_Dogfight_Training() {
  LaunchTraining({GameCountry::SOVIET, "SOVIET_YAK_1B", kAllies, TerrainID::Terrain_Stalingrad,
                  "Training/Training_Stalingrad_Dogfight"});
}

void TrainingManager::LaunchTraining(const Lesson& lesson) {
  flagManager->SetCountry(lesson.nation);
  shopManager->ItemClicked(AircraftLockUnlock::GetPlayerDisplayPathString(lesson.vehicle));
  Global::PlayerAircraftName = AircraftLockUnlock::GetPlayerPrefabName(lesson.vehicle);
  Global::PlayerAircraftType = enumName(AircraftType::land_fighter);
  Global::playerSide = lesson.side;
  if (lesson.loadout) Global::loadoutConfigID = *lesson.loadout;
  chooseBattle(lesson.terrain, lesson.mission);

  // Arcade's rules under the name of Historical, in which a player keeps the chosen side.
  GlobalGamePlayInterface::ApplyEasyMode();
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  show(loadingPanel, true);
  launchOffline(OnlineMode::Survival, false);
}

COMPONENT(MainGamePlayTutoriaManager, FIELDS(tutorialRunning, tutorialBasicControls),
          MESSAGES(Start_TutorialBasicControls, End_TutorialBasicControls));

void MainGamePlayTutoriaManager::Start_TutorialBasicControls() {
  tutorialRunning = true;
  show(tutorialBasicControls, true);
}

}  // namespace skyrend
