/*
 * Puts the battle's map into the scene. LoadTerrainNow pauses, keeps a map that is already tagged
 * there, and otherwise settles the name: the global one offline, the room's "Terrain" property
 * online. Then load finds the template, instantiates it and announces StartLoadMission, or stops
 * the game if there is no such map.
 */
#include "game/world/terrain/terrain_loader.h"

#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/startup/loading_panel_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(TerrainLoader, FIELDS(gameManager, terrainPath, terrain), MESSAGES(LoadTerrainNow));

Routine TerrainLoader::LoadTerrainNow() {
  LoadingPanelController::detailLoadingText = "Loading terrain";
  co_await seconds(2);
  terrain = Scene::findTagged("Terrain");
  if (terrain) co_return;

  std::string name = Global::TerrainPrefabName;
  if (!Realtime::offline())
    name = property<std::string>(Realtime::roomProperties(), "Terrain").value_or("");
  load(name);
}

void TerrainLoader::load(const std::string& name) {
  // Online the name is a peer's word.
  const Template map = contains(name, "/") ? Template() : Template::find(terrainPath + name);
  if (!map) {
    logWarning("there is no map \"{}\"", name);
    LoadingPanelController::detailLoadingText = "The map could not be loaded";
    GlobalGameSession::displaySummaryPanel = false;
    gameManager->broadcast("GameStop");
    return;
  }
  Global::TerrainPrefabName = name;
  // Online the map may already stand in the scene under its name; it is then kept, and
  // StartLoadMission is not broadcast here.
  if (!Realtime::offline()) terrain = Scene::find(name);
  if (!terrain) {
    terrain = map.instantiate(gameManager.get());
    broadcast("StartLoadMission");
  }
  logInfo("TerrainLoader STEP 1 => Terrain: {} Loaded", name);
}

}  // namespace skyrend
