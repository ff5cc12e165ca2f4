/*
 * Turns a lesson's key into a battle on this device. LaunchTraining looks up the lesson and its
 * vehicle, sets the hangar to that vehicle, puts the stored choices back, and then fills the
 * globals and launches offline. The order matters, as later steps override what earlier ones set.
 * In the battle, a second component shows the controls panel and holds the flag that a lesson
 * waits on.
 */
#include "game/modes/training/training_manager.h"

#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/menu_panels.h"
#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/core/show.h"
#include "game/modes/offline_launch.h"

namespace skyrend {
namespace {

// Tells a key that was never stored from one with a value, so that the caller can restore either
// state.
std::optional<std::string> storedString(const std::string& key) {
  if (!Preferences::has(key)) return std::nullopt;
  return Preferences::getString(key);
}

}  // namespace

COMPONENT(TrainingManager, FIELDS(lessons, loadingPanel, shopManager, flagManager),
          MESSAGES(Start_Training_TakeOff_Landing, Start_Training_Dive_Bombing,
                   Start_Training_Aerial_Gunnery, Start_Bomber_Intercept, Start_Dogfight_Training),
          CALLED(LaunchTraining));

void TrainingManager::LaunchTraining(const std::string& name) {
  const auto found = lessons.find(name);
  if (found == lessons.end()) return logError("there is no lesson \"{}\"", name);
  const Lesson& lesson = found->second;
  const CatalogueEntry* vehicle = AircraftLockUnlock::find(lesson.vehicle);
  if (!vehicle) return logError("the catalogue has no \"{}\"", lesson.vehicle);

  // The lesson lends its aircraft: the hangar keeps the player's own nation and vehicle for his
  // return.
  const std::string modelKey = HangarShop::lastModelKey(std::string(enumName(vehicle->nation)));
  // Copied before SetCountry and ItemClicked run, since the loop after them writes these values
  // back.
  const std::vector<std::pair<std::string, std::optional<std::string>>> kept = {
      {NationChoice::FlagSelectKey, storedString(NationChoice::FlagSelectKey)},
      {modelKey, storedString(modelKey)}};
  flagManager->SetCountry(vehicle->nation);
  shopManager->ItemClicked(AircraftLockUnlock::GetPlayerDisplayPathString(lesson.vehicle));
  for (const auto& [key, value] : kept) {
    // A key that held nothing is removed, so that has() denies it again.
    value ? Preferences::setString(key, *value) : Preferences::remove(key);
  }
  Global::PlayerAircraftName = AircraftLockUnlock::GetPlayerPrefabName(lesson.vehicle);
  Global::PlayerAircraftType = enumName(AircraftType::land_fighter);
  Global::playerSide = lesson.side;
  // Comes after ItemClicked, because a change of the vehicle on display undoes the loadout.
  if (lesson.loadout) Global::loadoutConfigID = *lesson.loadout;
  chooseBattle(lesson.map, lesson.mission);

  // Arcade's rules under the name of Historical, in which a player keeps the chosen side.
  GlobalGamePlayInterface::ApplyEasyMode();
  // Has to follow ApplyEasyMode, so that this name stands whatever mode that call sets.
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  show(loadingPanel, true);
  launchOffline(OnlineMode::Survival, false);
}

COMPONENT(MainGamePlayTutoriaManager, FIELDS(tutorialRunning, tutorialBasicControls),
          MESSAGES(Start_TutorialBasicControls, End_TutorialBasicControls));

void MainGamePlayTutoriaManager::Start_TutorialBasicControls() {
  // TutorialTakeoffLanding::lesson polls this and goes on once End_TutorialBasicControls clears
  // it.
  tutorialRunning = true;
  show(tutorialBasicControls, true);
}

}  // namespace skyrend
