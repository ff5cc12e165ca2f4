#pragma once

#include "game/core/kinds.h"
#include "game/net/proxy/remote_motion.h"
#include "services/realtime/network_view.h"

namespace skyrend {

/// One player's presence on every device. It stays at the spawn point and loads the vehicle: the
/// full one for its owner, and for the others a light copy that follows the owner's reports.
class PlayerManagerNET final : public Component, public StateStream {
 public:
  Ref<NetworkView> photonView2;  ///< carries the vehicle's events; the first view, its motion
  std::string playerTemplateName;
  std::string playerTemplatePath = "MainPrefabs/Aircrafts/Players";  ///< joined without a slash
  std::string obsrvrTemplateName;
  std::string obsrvrTemplatePath = "MainPrefabs/Aircrafts/Observers";
  AircraftType vehicleType = AircraftType::land_fighter;

  Ref<Object> player;  ///< the vehicle; its name ends in "~" and the first view's id
  bool isRemote = false;

  /// The vehicle whose name ends in the same "~" and id.
  static Ref<Object> FindTarget(const std::string& name);

 private:
  void onStart() override;
  void onStep() override;
  void onDestroy() override;
  Values writeState() override;
  void readState(const Values& state, double sentAt) override;

  void CheckMissingPlayerObj();
  void AccelerometerCalibrate();
  void GamePause();
  void GameResume();
  void PlayerDestroyed();
  void GameRestart(Ref<Object> spot);
  void SetHome(Ref<Object> home);

  void loadOwnVehicle();
  Routine loadCopy();
  void adoptVehicle();
  RemoteMotion::Rule motionRule() const;

  RemoteMotion motion_;
  bool isMove = false;  ///< the copy is in place, and follows
};

}  // namespace skyrend
