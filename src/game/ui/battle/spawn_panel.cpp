/*
 * Turns the buttons for respawning, spectating, inviting and leaving into broadcasts to the flight
 * environment. A respawn goes from btnRespawn to RespawnWithDelay, which calls RespawnNow at once
 * the first time and otherwise through the countdown in SlowUpdate; requestSpawn then sends
 * "ReSpawnPlayer". The vehicle to spawn travels not in that message but in Global, so it must be
 * set there before the broadcast. The chosen location's prefix is likewise shared, through
 * SpawnPanelController.
 */
#include "game/ui/battle/spawn_panel.h"

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/profile/player_squadron.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"
#include "game/core/tagged.h"
#include "game/net/spawn/spawn_location.h"
#include "game/net/spawn/spawn_panel_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

// True if one location is both an anti-aircraft spot and named by the chosen prefix; a match on
// either alone does not count.
bool chosenLocationHasGuns() {
  return std::ranges::any_of(Scene::all<SpawnLocation>(), [](auto location) {
    return location->spawnType == AircraftType::aa &&
           location->spawnSpotNamePrefix == SpawnPanelController::spawnLocation_prefix;
  });
}

}  // namespace

COMPONENT(PanelSpawnDelayController,
          FIELDS(flightEnvironmentObject, panelSpawnDelay, txtDesc, buttonRespawn, delay),
          MESSAGES(SlowUpdate, SlowlyEnableRespawnButton), UNSENT(RespawnWithDelay, RespawnNow));
STATICS(PanelSpawnDelayController, delay_default, first_time);
COMPONENT(MenuMapSpawnPanelController,
          FIELDS(FlightEnvironmentObject, spectatorRig, panelSpawnDelayController, btnInviteMembers,
                 invitation),
          MESSAGES(btnRespawn, btnSpectator, btnEndGame, btnInviteMember_click));

// The flag sent along is true for a vehicle and false for a gun. The mode is cast from a number
// set in content, so a value that is neither asks for nothing.
void PanelSpawnDelayController::requestSpawn(Object& flightEnvironment, SpawnMode mode) {
  if (mode == SpawnMode::Gun) {
    Global::PlayerAircraftName =
        fmt::format("AA_{}_20mm_single_player", GlobalPilotProfile::selectedCountry);
    // Or it would take an aircraft's spot, which may lie in the air or on a deck under way.
    Global::PlayerAircraftType = enumName(AircraftType::aa);
    // A chosen location without a gun spot cannot serve this request, so the choice is dropped.
    // The prefix is static, so it stays empty until something sets it again.
    if (!chosenLocationHasGuns()) SpawnPanelController::spawnLocation_prefix.clear();
  } else if (mode != SpawnMode::Vehicle) {
    return;
  }
  flightEnvironment.broadcast("ReSpawnPlayer", mode == SpawnMode::Vehicle);
}

void PanelSpawnDelayController::onCreate() {
  // The flag is static and would otherwise stay false from an earlier panel, putting this one's
  // first spawn behind a countdown.
  first_time = true;
  txtDesc->text.clear();
}

void PanelSpawnDelayController::RespawnWithDelay(SpawnMode mode) {
  // Noted on each request, because a gun spawn overwrites the vehicle in Global and RespawnNow has
  // to put it back. This must come before the early return below, which already uses the saved
  // values.
  savedName_ = GlobalGamePlayInterface::playerPrefabName;
  savedType_ = enumName(GlobalGamePlayInterface::playerAircraftType);
  if (std::exchange(first_time, false)) return RespawnNow(mode);
  mode_ = mode;
  // One more than the default, as SlowUpdate counts down before it writes. With a default of 10,
  // the tick at 0 s shows 10 and the one at 10 s reaches 0 and spawns.
  delay = delay_default + 1;
  show(buttonRespawn, false);
  show(panelSpawnDelay, true);
  // A request made during the countdown restarts it with the new mode but keeps the running tick;
  // a second one would count two per second.
  if (!isPending("SlowUpdate")) repeat("SlowUpdate", 0, 1);
}

void PanelSpawnDelayController::SlowUpdate() {
  txtDesc->text = fmt::format("Respawn In \n{} seconds", --delay);
  if (delay > 0) return;
  // Without this the tick would go on below zero and ask for a spawn every second.
  cancel("SlowUpdate");
  show(panelSpawnDelay, false);
  RespawnNow(mode_);
}

void PanelSpawnDelayController::RespawnNow(SpawnMode mode) {
  // After a countdown the button stays hidden for five more seconds.
  callAfter("SlowlyEnableRespawnButton", 5);
  if (mode == SpawnMode::Vehicle) {
    Global::PlayerAircraftName = savedName_;
    Global::PlayerAircraftType = savedType_;
  }
  requestSpawn(*flightEnvironmentObject, mode);
}

void PanelSpawnDelayController::SlowlyEnableRespawnButton() { show(buttonRespawn, true); }

void MenuMapSpawnPanelController::spectate(const Template& rig, Object& flightEnvironment) {
  // The pose has to be read before the loop below destroys this pivot. Without a pivot the
  // spectator starts at the default pose.
  const Ref<Object> viewpoint = Scene::findTagged("CamPivot2");
  const Vec3 position = viewpoint ? viewpoint->position() : Vec3();
  const Quat rotation = viewpoint ? viewpoint->rotation() : Quat();
  for (const char* tag : {"CamPivot1", "CamPivot2", "CamPivot3", "Player"}) {
    if (const Ref<Object> tagged = Scene::findTagged(tag)) tagged->destroy();
  }
  rig.instantiate(position, rotation);
  flightEnvironment.broadcast("OnSpectatorMode");
}

void MenuMapSpawnPanelController::onCreate() {
  show(btnInviteMembers, !PlayerSquadron::myUnitID.empty() && !playingEasy());
}

void MenuMapSpawnPanelController::btnRespawn(int mode) {
  panelSpawnDelayController->RespawnWithDelay(static_cast<SpawnMode>(mode));
}

void MenuMapSpawnPanelController::btnSpectator() {
  // Having no vehicle at all also allows spectating; only one that is not downed forbids it.
  const Ref<Object> player = findPlayer();
  if (player && !isDowned(*player)) {
    return MessageBoxCaller::notice(object(),
                                    "Unable to spectate while playing!\n"
                                    "Spectate only when player are not spawn or destroyed!.",
                                    colors::kRed);
  }
  using Mode = BasicTouchControlManager::ControlMode;
  BasicTouchControlManager::setSceneMode(Mode::NONE);
  BasicTouchControlManager::setSceneMode(Mode::SPECTATOR);
  spectate(spectatorRig, *FlightEnvironmentObject);
}

void MenuMapSpawnPanelController::btnEndGame() {
  // Time scale and sound pause are global, so a battle left while paused would pass them on to
  // whatever comes next.
  Clock::setScale(1);
  Audio::setPaused(false);
  FlightEnvironmentObject->broadcastRequired("GameStop");
}

void MenuMapSpawnPanelController::btnInviteMember_click() {
  const Room* room = Realtime::room();
  if (!invitation || !room) return show(btnInviteMembers, false);
  // The room keeps each side's head count under the side's text; a missing entry counts as 0.
  const int onOurSide = property<int>(room->properties, toText(Global::playerSide)).value_or(0);
  // Half the room belongs to each side, rounded down: with 8 places, 3 on our side still lets the
  // invitation through and 4 refuses it.
  if (room->maxPlayers / 2 <= onOurSide) {
    return MessageBoxCaller::notice(object(), "Sorry! This room is full!", colors::kRed);
  }
  MessageBoxCaller::notice(object(), "Invitation to members of your unit has been sent!",
                           colors::kGreen);
  invitation->send("InviteMembersButton_clicked");
}

}  // namespace skyrend
