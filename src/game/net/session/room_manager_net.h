/*
 * Declares both halves of the room's events: a public method that sends a network call, and a
 * private RPC_ method that runs where it arrives. The sender picks the clients through tellAll or
 * tellOthers; the receiver passes the event on through relay or broadcast, or writes a chat line
 * through announce. The catapult and animation pairs carry just an id. For a new pair, the call
 * string, the RPC_ method and the COMPONENT lists must agree.
 */
#pragma once

#include "services/realtime/realtime.h"

namespace skyrend {

class RoomChatBox;

/// The room's notice board: passes on the events that every player should know of, and counts the
/// kills that are credited to this one. It needs a NetworkView beside it.
class RoomManagerNET final : public Component {
 public:
  /// What was destroyed, as it travels.
  enum class Kill { Friendly = -1, Air = 1, Ground, Naval, Building };

  // May be empty; announce then drops its line.
  Ref<RoomChatBox> roomChatBox;

  // Each names the player to credit, and may say that the victim was computer-controlled.
  using Flag = std::optional<bool>;
  // Fixes only the kind. reportKill adds the victim, which is the local player unless ai is true;
  // an absent flag means a human victim.
  void FRIENDLY_kill_report(Ref<Player> by, Flag ai) { reportKill(by, Kill::Friendly, ai); }
  void AIR_kill_report(Ref<Player> by, Flag ai) { reportKill(by, Kill::Air, ai); }
  // Bombers travel as Air, so the receiver cannot tell them from other aircraft.
  void BOMBER_kill_report(Ref<Player> by, Flag ai) { reportKill(by, Kill::Air, ai); }
  void GND_kill_report(Ref<Player> by, Flag ai) { reportKill(by, Kill::Ground, ai); }
  void NAV_kill_report(Ref<Player> by, Flag ai) { reportKill(by, Kill::Naval, ai); }
  void BUILDING_kill_report(Ref<Player> by, Flag ai) { reportKill(by, Kill::Building, ai); }
  void ASSIST_kill_report(Ref<Player> by);
  void Score_Report(Ref<Player> credited, int score);

  void PlayerEjected();
  void PlayerParachuteLanded();
  void PilotRescued(Ref<Object> pilot);
  void PlayerCrashedReport();

  // This call and the next two go to the other clients only, so the caller must do the same work
  // locally if it needs it.
  void UnPauseGame() { tellOthers("RPC_UnPauseGame"); }
  void _CollectChildren() { tellOthers("RPC_CollectChildren"); }
  void SyncWaveNow(float waveTime) { tellOthers("RPC_SyncWaveNow", waveTime); }

  // Sent to all, so the caller's own client also acts on arrival, through the same relay as the
  // others.
  void CatapultBlastDoor_Raise(int id) { tellAll("RPC_CatapultBlastDoor_Raise", id); }
  void CatapultBlastDoor_Lower(int id) { tellAll("RPC_CatapultBlastDoor_Lower", id); }
  void CatapultLaunchSoundPlay(int id) { tellAll("RPC_CatapultLaunchSoundPlay", id); }
  void PlayAniIdle(int id) { tellAll("RPC_PlayAniIdle", id); }
  void PlayAniForward(int id) { tellAll("RPC_PlayAniForward", id); }
  void PlayAniStop(int id) { tellAll("RPC_PlayAniStop", id); }
  void PlayAniMax(int id) { tellAll("RPC_PlayAniMax", id); }
  void PlayAniLaunch(int id) { tellAll("RPC_PlayAniLaunch", id); }

 private:
  void OnPlayerJoined(Ref<Player> player);
  void OnPlayerLeft(Ref<Player> player);

  // An empty victim stands for an AI unit, for which the master reports.
  void RPC_ReportKillCreditTo(Ref<Player> victim, Ref<Player> credited, Kill kind);
  void RPC_ReportKillAssistTo(Ref<Player> reporter, Ref<Player> credited, Kill kind);
  void RPC_Score_Report(int score);
  void RPC_PlayerEjected(Ref<Player> player);
  void RPC_PlayerParachuteLanded(Ref<Player> player, int side);
  void RPC_PilotRescued(int side);
  void RPC_ReportText(const std::string& text) { announce(text); }
  void RPC_UnPauseGame();
  // Carries no argument, so it uses broadcast rather than relay, which takes exactly one.
  void RPC_CollectChildren() { broadcast("REMOTE_CollectChildren"); }
  void RPC_SyncWaveNow(float waveTime) { relay("remoteSyncWaveNow", waveTime); }
  void RPC_CatapultBlastDoor_Raise(int id) { relay("remoteCatapultBlastDoor_Raise", id); }
  void RPC_CatapultBlastDoor_Lower(int id) { relay("remoteCatapultBlastDoor_Lower", id); }
  void RPC_CatapultLaunchSoundPlay(int id) { relay("remoteCatapultLaunchSoundPlay", id); }
  void RPC_PlayAniIdle(int id) { relay("remotePlayAniIdle", id); }
  void RPC_PlayAniForward(int id) { relay("remotePlayAniForward", id); }
  void RPC_PlayAniStop(int id) { relay("remotePlayAniStop", id); }
  void RPC_PlayAniMax(int id) { relay("remotePlayAniMax", id); }
  void RPC_PlayAniLaunch(int id) { relay("remotePlayAniLaunch", id); }

  template <class... Args>
  void tellAll(Name call, Args&&... args) {
    // The arguments go on as lvalues, not forwarded, so temporaries are not moved from.
    get<NetworkView>()->call(call, CallTarget::All, args...);
  }
  template <class... Args>
  void tellOthers(Name call, Args&&... args) {
    get<NetworkView>()->call(call, CallTarget::Others, args...);
  }
  // Takes a single Value; several travel packed in one Values list, as for showTexts.
  void relay(Name message, const Value& argument) { object().broadcastRequired(message, argument); }
  void reportKill(Ref<Player> credited, Kill kind, Flag aiVictim);
  void countKill(Kill kind);
  void count(int& counter, const std::string& text);
  void announce(const std::string& line);
};

}  // namespace skyrend
