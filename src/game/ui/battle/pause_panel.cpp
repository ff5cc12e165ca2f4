/*
 * Drives the pause menu of a flight, the canvas that freezes the game, and the choice of bottom
 * menu buttons. PausePanelScript handles the buttons: resume and spectate share carryOn, which
 * sets time and sound going and moves the panel camera, while restart and end hand over to other
 * parts of the game. PausedCanvas is a separate switch that ties clock and audio to whether its
 * canvas shows. Both classes write the same global clock scale and audio pause, so the last call
 * wins.
 */
#include "game/ui/battle/pause_panel.h"

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/ui/canvas.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/scenes.h"
#include "game/core/show.h"
#include "game/core/startup/loading_panel_controller.h"
#include "game/core/tagged.h"
#include "game/modes/offline_launch.h"
#include "game/modes/training/training_scripts.h"
#include "game/ui/battle/spawn_panel.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

// The stops of the panel camera.
constexpr int kFlightStop = 1;
constexpr int kRestartStop = 3;
constexpr int kSpectatorStop = 4;

}  // namespace

COMPONENT(PausePanelScript,
          FIELDS(FlightEnvironmentObject, spectatorRig, cameraMover, activatteByTapMenu),
          MESSAGES(btnResume, btnRestart, btnSpectator, btnEndGame));
COMPONENT(PausedCanvas, MESSAGES(Pause));
COMPONENT(MenuBottomButtonManager, FIELDS(AA_buttons, buttonInviteMember));

void PausePanelScript::carryOn(int cameraStop) {
  Clock::setScale(1);
  Audio::setPaused(false);
  if (cameraMover) cameraMover->SetCurrentPos(cameraStop);
  activatteByTapMenu = false;
}

// The stop is chosen before carryOn runs, which matters because carryOn clears the flag. With the
// flag set the camera goes to stop 4; the next resume goes to stop 1 unless the flag has been set
// again.
void PausePanelScript::btnResume() { carryOn(activatteByTapMenu ? kSpectatorStop : kFlightStop); }

void PausePanelScript::btnRestart(int mode) {
  // A lesson of waypoints begins again from its first word, not where its script had got to. In a
  // lesson of victories a restart is a fresh aircraft, and the victories stand.
  const Ref<TrainingScript> lesson = Scene::first<TrainingScript>();
  // The cast gives null for any lesson that is not a KillGoalTraining, and those are launched
  // anew. With no lesson at all, or a KillGoalTraining, the method goes on to the spawn request
  // below.
  if (lesson && !dynamic_cast<const KillGoalTraining*>(lesson.get())) {
    return launchOffline(Global::onlineMode, false);
  }
  if (cameraMover) cameraMover->SetCurrentPos(kRestartStop);
  PanelSpawnDelayController::requestSpawn(*FlightEnvironmentObject, static_cast<SpawnMode>(mode));
}

void PausePanelScript::btnSpectator() {
  carryOn(kSpectatorStop);
  if (const auto cameras = componentTagged<CameraManager>("CamManager")) {
    cameras->ActiveCamera(CameraManager::kOutside);
  }
  MenuMapSpawnPanelController::spectate(spectatorRig, *FlightEnvironmentObject);
}

void PausePanelScript::btnEndGame() { FlightEnvironmentObject->broadcastRequired("GameStop"); }

void PausedCanvas::onCreate() { get<Canvas>()->setEnabled(false); }

// The canvas itself is the paused state, with no second flag to keep in step. The first call shows
// it and sets the scale to 0; the next hides it and sets 1, whatever the scale was before.
void PausedCanvas::Pause() {
  Canvas& canvas = *get<Canvas>();
  canvas.setEnabled(!canvas.enabled());
  Clock::setScale(canvas.enabled() ? 0 : 1);
  Audio::setPaused(canvas.enabled());
}

// Pause is a toggle, so it is called only while the canvas is enabled; otherwise it would freeze
// the game during loading.
void PausedCanvas::onFrame() {
  // The loading panel covers this one, and goes only when time passes.
  if (get<Canvas>()->enabled() && Scene::first<LoadingPanelController>()) Pause();
}

void MenuBottomButtonManager::onCreate() {
  // In the menu scene the whole object goes, so the checks for single buttons are skipped.
  // Elsewhere both are made, and both can apply.
  if (inMenuScene()) return object().setActive(false);
  if (playingEasy()) show(AA_buttons, false);
  if (Realtime::offline()) show(buttonInviteMember, false);
}

}  // namespace skyrend
