#pragma once

#include <string>

#include "engine/content/template.h"
#include "game/core/battle_spawns.h"

namespace skyrend {

class Text;

/// What a respawn button asks for; content gives the number.
enum class SpawnMode { Vehicle, Gun };

/// Lets the first spawn of a battle happen at once, and the later ones after a countdown.
class PanelSpawnDelayController final : public Component, public SpawnDelay {
 public:
  /// Asks the room logic for a spawn in the player's present vehicle, or at the nation's gun.
  static void requestSpawn(Object& flightEnvironment, SpawnMode mode);

  Ref<Object> flightEnvironmentObject;
  Ref<Object> panelSpawnDelay;
  Ref<Text> txtDesc;
  Ref<Object> buttonRespawn;  ///< hidden while a spawn is pending
  int delay = 0;              ///< s left

  void RespawnWithDelay(SpawnMode mode);
  void RespawnNow(SpawnMode mode);

 private:
  void onCreate() override;
  void SlowUpdate();
  void SlowlyEnableRespawnButton();

  SpawnMode mode_ = SpawnMode::Vehicle;
  std::string savedName_;
  std::string savedType_;
};

/// The ways back into a battle, and out of it.
class MenuMapSpawnPanelController final : public Component {
 public:
  /// Takes the player's vehicle and its cameras away, and sets a spectator where they were.
  static void spectate(const Template& rig, Object& flightEnvironment);

  Ref<Object> FlightEnvironmentObject;
  Template spectatorRig;
  Ref<PanelSpawnDelayController> panelSpawnDelayController;
  Ref<Object> btnInviteMembers;
  Ref<Object> invitation;  ///< takes "InviteMembersButton_clicked"

  void btnRespawn(int mode);
  void btnSpectator();
  void btnEndGame();
  void btnInviteMember_click();

 private:
  void onCreate() override;
};

}  // namespace skyrend
