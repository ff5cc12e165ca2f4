/*
 * Brings a Driver into an offline battle. The constructor starts the game in the "empty" scene,
 * writes the player's choices into static fields, loads the battle scene and waits until the
 * player can steer. The choices come before the load, so that they stand when the scene's objects
 * are made.
 */
#include "drive/battle.h"

#include "engine/render/camera.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/vehicle_sheets.h"
#include "game/net/session/game_manager_net_survival.h"

namespace skyrend {
namespace {

// Takes a copy, so the caller's options stay as they are; a first scene set there is overridden.
Driver::Options inEmptyScene(Driver::Options options) {
  options.firstScene = "empty";
  return options;
}

}  // namespace

Battle::Battle(const Setup& setup) : Driver(inEmptyScene(setup.driver)) {
  choose(setup);
  run("scene MainGamePlay");
  awaitControls();
}

void Battle::choose(const Setup& setup) {
  using Interface = GlobalGamePlayInterface;
  Interface::gameDiffMode = setup.difficulty;
  if (setup.difficulty == GameDiffMode::Easy) Interface::ApplyEasyMode();
  if (setup.difficulty == GameDiffMode::Hard) Interface::ApplyHardMode();
  if (setup.difficulty == GameDiffMode::Realistic) Interface::ApplyRealisticMode();
  // Global takes this name over further down, so it has to be set first.
  Interface::playerPrefabName = VehicleSheets::templates(setup.vehicle).playerName();
  Interface::playerAircraftType = setup.type;

  Global::playOnlineMode = false;
  Global::gameDifficultySelector = enumName(setup.difficulty);
  Global::PlayerAircraftName = Interface::playerPrefabName;
  Global::PlayerAircraftType = enumName(setup.type);
  Global::playerSide = setup.side;
  Global::loadoutConfigID = setup.loadout;
  Global::TerrainPrefabName = setup.map;
  Global::SelectedMissionPrefabName = setup.mission;
}

void Battle::picture(const std::string& name, const Object& subject, Vec3 offset) {
  Object& eye = Scene::create("Photographer");
  // Only the heading turns the offset, so a camera 3 m above the subject stays 3 m above it even
  // when the subject is banked or diving.
  eye.setPosition(subject.position() + fromEuler(0, subject.euler().y, 0) * offset);
  eye.lookAt(subject.position());
  auto& camera = eye.add<Camera>();
  camera.depth = 100;
  // Needs a main camera in the scene, whose layers are copied so that the picture shows the same
  // kinds of objects.
  camera.layers = Camera::main()->layers;
  picture(name);
  eye.setActive(false);
  eye.destroy();
}

void Battle::awaitControls() {
  const Ref<Object> loading = environment().get<GameManagerNETSurvival>()->uiLoadingPanel;
  // Both must hold, the player present and the panel gone, within 30 s of game time; otherwise a
  // DriveError ends the constructor.
  waitUntil([&] { return Scene::findTagged("Player") && !loading->active(); }, 30,
            "the player was not spawned");
}

}  // namespace skyrend
