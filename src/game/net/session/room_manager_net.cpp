/*
 * Turns local events into calls on the room's clients, and received calls into counters, chat
 * lines and messages for other components. A report such as AIR_kill_report names the player to
 * credit; RPC_ReportKillCreditTo then runs on each client, and only the credited one counts and
 * saves. Several receivers compare the player named in the call with its actual sender and drop a
 * mismatch. Calls arrive by name, so a new handler also belongs in the COMPONENT lists.
 */
#include "game/net/session/room_manager_net.h"

#include "engine/audio/audio.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/net/session/lobby.h"

namespace skyrend {
namespace {

/// Offline there is nobody else to credit.
Ref<Player> creditedOrLocal(Ref<Player> credited) {
  return Realtime::offline() ? Realtime::localPlayer() : credited;
}

}  // namespace

COMPONENT(RoomManagerNET, FIELDS(roomChatBox),
          MESSAGES(FRIENDLY_kill_report, AIR_kill_report, BOMBER_kill_report, GND_kill_report,
                   NAV_kill_report, BUILDING_kill_report, ASSIST_kill_report, Score_Report,
                   PlayerEjected, PlayerParachuteLanded, PilotRescued, UnPauseGame,
                   _CollectChildren, CatapultBlastDoor_Raise, CatapultBlastDoor_Lower,
                   CatapultLaunchSoundPlay, PlayAniIdle, PlayAniForward, PlayAniStop, PlayAniMax,
                   PlayAniLaunch, OnPlayerJoined, OnPlayerLeft),
          UNSENT(PlayerCrashedReport, SyncWaveNow),
          MESSAGES(RPC_ReportKillCreditTo, RPC_ReportKillAssistTo, RPC_Score_Report,
                   RPC_PlayerEjected, RPC_PlayerParachuteLanded, RPC_PilotRescued, RPC_ReportText,
                   RPC_UnPauseGame, RPC_CollectChildren, RPC_SyncWaveNow,
                   RPC_CatapultBlastDoor_Raise, RPC_CatapultBlastDoor_Lower,
                   RPC_CatapultLaunchSoundPlay, RPC_PlayAniIdle, RPC_PlayAniForward,
                   RPC_PlayAniStop, RPC_PlayAniMax, RPC_PlayAniLaunch));

void RoomManagerNET::announce(const std::string& line) {
  if (roomChatBox) roomChatBox->AddMessage(line);
}

void RoomManagerNET::OnPlayerJoined(Ref<Player> player) {
  announce(player->name + " joined.");
  broadcast("PhotonPlayerConnected", player);
}

void RoomManagerNET::OnPlayerLeft(Ref<Player> player) {
  announce(player->name + " left.");
  broadcast("PhotonPlayerDisconnected", player);
}

// Credits

void RoomManagerNET::reportKill(Ref<Player> credited, Kill kind, Flag aiVictim) {
  // The master reports for the AI's units, but is not their pilot.
  const Ref<Player> victim = aiVictim.value_or(false) ? nullptr : &Realtime::localPlayer();
  tellAll("RPC_ReportKillCreditTo", victim, creditedOrLocal(credited), kind);
}

void RoomManagerNET::RPC_ReportKillCreditTo(Ref<Player> victim, Ref<Player> credited, Kill kind) {
  // The sender must be the victim itself, or the master when the victim is empty, as for an AI
  // unit. A report that credits nobody is dropped too.
  if (!credited || Realtime::sender() != (victim ? victim : Realtime::master())) return;
  // The call runs on every client, but only the credited player's own client adds to its session.
  if (credited->isLocal()) {
    countKill(kind);
    GlobalGameSession::save();
  }
  // An AI victim, or a player credited with his own loss, gives no "fragged by" line.
  if (victim && victim != credited)
    relay("AddMessage", victim->name + " fragged by " + credited->name);
}

// Buildings share the ground counter, and bombers already arrive here as Air.
void RoomManagerNET::countKill(Kill kind) {
  using Session = GlobalGameSession;
  switch (kind) {
    case Kill::Air: return count(Session::my_Air_kills, "Air target kill credit +1");
    case Kill::Ground:
    case Kill::Building: return count(Session::my_Ground_kills, "Ground target kill credit +1");
    case Kill::Naval: return count(Session::my_Naval_kills, "Naval target kill credit +1");
    case Kill::Friendly: return count(Session::my_FriendlyKills, "Friendly kill reported!");
  }
}

// Takes the counter by reference, so the caller picks which session total grows. The 23 added
// spaces only keep the text on screen longer.
void RoomManagerNET::count(int& counter, const std::string& text) {
  // The message line shows a text for as long as it is long.
  relay("showText", text + std::string(23, ' '));
  ++counter;
}

// An assist travels as Kill::Air whatever was shot down; the receiver ignores the kind.
void RoomManagerNET::ASSIST_kill_report(Ref<Player> by) {
  tellAll("RPC_ReportKillAssistTo", Realtime::localPlayer(), creditedOrLocal(by), Kill::Air);
}

void RoomManagerNET::RPC_ReportKillAssistTo(Ref<Player> reporter, Ref<Player> credited, Kill) {
  if (reporter != Realtime::sender() || !credited || !credited->isLocal()) return;
  count(GlobalGameSession::my_Assist_kills, "Assist kill credit +1");
  GlobalGameSession::save();
}

// Addressed to the credited player alone, unlike the kill reports, so the receiver adds the score
// without looking for a name.
void RoomManagerNET::Score_Report(Ref<Player> credited, int score) {
  get<NetworkView>()->call("RPC_Score_Report", credited, score);
}

void RoomManagerNET::RPC_Score_Report(int score) { GlobalGameSession::my_score += score; }

// Pilots

void RoomManagerNET::PlayerEjected() {
  if (!Realtime::offline()) tellAll("RPC_PlayerEjected", Realtime::localPlayer());
}

void RoomManagerNET::RPC_PlayerEjected(Ref<Player> player) {
  if (player == Realtime::sender()) announce(player->name + " ejected!");
}

void RoomManagerNET::PlayerParachuteLanded() {
  if (Realtime::offline()) return;
  tellAll("RPC_PlayerParachuteLanded", Realtime::localPlayer(), Global::playerSide);
}

void RoomManagerNET::RPC_PlayerParachuteLanded(Ref<Player> player, int side) {
  // The side travels with the call and each client compares it with its own, so only team mates
  // see the request.
  if (player != Realtime::sender() || side != Global::playerSide) return;
  relay("showTexts", Values{player->name + "'s chute safely landed.", "Request for rescue!"});
}

void RoomManagerNET::PilotRescued(Ref<Object> pilot) {
  // With no pilot object there is nothing to destroy, but the rescue is still announced.
  if (pilot) Realtime::destroy(*pilot);
  tellAll("RPC_PilotRescued", Global::playerSide);
}

void RoomManagerNET::RPC_PilotRescued(int side) {
  if (side == Global::playerSide) relay("showText", "Pilot is rescued!");
}

void RoomManagerNET::PlayerCrashedReport() {
  tellAll("RPC_ReportText", Realtime::localPlayer().name + " crashed!");
}

// Resumes both time and sound on the receiving client; either one alone would leave the other
// paused.
void RoomManagerNET::RPC_UnPauseGame() {
  Clock::setScale(1);
  Audio::setPaused(false);
}

}  // namespace skyrend
