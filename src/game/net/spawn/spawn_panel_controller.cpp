/*
 * Runs the panel where a player picks a starting location. Enabling it either hands over to the
 * loadout panel, presses the spawn button at once, or opens the map and builds the list. A click
 * on a row travels up to the panel, which moves the map camera and stores the location's prefix in
 * a static. That choice outlasts closing the panel and is dropped when the vehicle type changes or
 * the panel is destroyed.
 */
#include "game/net/spawn/spawn_panel_controller.h"

#include "engine/ui/button.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/net/spawn/spawn_location.h"

namespace skyrend {
namespace {

constexpr float kLocationZoom = 2000;  // m, half the map's height

bool staysOnTheSurface(const std::string& type) {
  return type == "aa" || type == "infantry" || type == "naval" || type == "tank";
}

}  // namespace

COMPONENT(SpawnLocationItemController, FIELDS(txtLocName, spawnLocation),
          MESSAGES(selectButton_click));

void SpawnLocationItemController::selectButton_click() {
  sendUp("SelectButton_Click", spawnLocation);
}

COMPONENT(SpawnPanelController,
          FIELDS(rowTemplate, listItemPanel, loadoutPanel, mapCamController, btnSpawn, txtDesc),
          MESSAGES(SelectButton_Click));
STATICS(SpawnPanelController, spawnLocation_prefix);

void SpawnPanelController::forgetLocation() {
  spawnLocation_prefix.clear();
  txtDesc->text = "Default Location";
}

void SpawnPanelController::onEnable() {
  if (Global::PlayerAircraftName.empty()) {
    object().setActive(false);
    loadoutPanel->setActive(true);
    return;
  }
  const std::string& type = Global::PlayerAircraftType;
  const bool airStart = contains(toLower(spawnLocation_prefix), "airstart");
  // The exchange stands first so that previousType is updated on each pass that gets here. The
  // second test drops an air start for a surface vehicle: prefix "AirStart_1" with type "Tank" is
  // forgotten.
  if (std::exchange(previousType, type) != type || (airStart && staysOnTheSurface(toLower(type)))) {
    forgetLocation();
  }

  const GameDiffMode difficulty = GlobalGamePlayInterface::gameDiffMode;
  if (difficulty == GameDiffMode::Easy) return btnSpawn->onClick();
  if (difficulty == GameDiffMode::None) return;
  // The notice does not end the method; the map and the list still open so that the player can
  // choose.
  if (spawnLocation_prefix.empty()) {
    MessageBoxCaller::notice(object(), "Please select a location to spawn.", colors::kRed);
  }
  mapCamController->send("EnableMap");
  listLocations();
}

void SpawnPanelController::listLocations() {
  for (const auto row : listItemPanel->allBelow<SpawnLocationItemController>())
    row->object().destroy();
  // The button stays hidden unless at least one location fits the vehicle, the side and the
  // current ownership.
  btnSpawn->object().setActive(false);
  for (const auto location : Scene::all<SpawnLocation>()) {
    if (location->spawnType != GlobalGamePlayInterface::playerAircraftType ||
        location->team_id != Global::playerSide || !location->isAct) {
      continue;
    }
    btnSpawn->object().setActive(true);
    const auto row =
        rowTemplate->object().clone(listItemPanel.get()).get<SpawnLocationItemController>();
    // The copy is inactive like its template, so it is filled in before it is shown.
    row->spawnLocation = location;
    row->txtLocName->text = location->locationName;
    row->object().setActive(true);
  }
}

void SpawnPanelController::onDisable() {
  if (mapCamController) mapCamController->send("DisableMap");
}

void SpawnPanelController::SelectButton_Click(Ref<SpawnLocation> location) {
  const Vec3 place = location->object().position();
  mapCamController->send("JumpToLocation", place.x, place.z);
  mapCamController->send("setCameraOrthoZoomSize", kLocationZoom);
  spawnLocation_prefix = location->spawnSpotNamePrefix;
  txtDesc->text = location->locationName;
}

}  // namespace skyrend
