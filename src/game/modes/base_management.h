#pragma once

#include <memory>

#include "engine/physics/listeners.h"
#include "game/net/spawn/spawn_location.h"

namespace skyrend {

class Renderer;
class Texture;

/// A base that the two sides capture, by staying in its zone and by heavy hits on its targets. Its
/// owner value runs from -100 (held by the Axis) to +100 (the Allies); the master client keeps it
/// and tells the others of every change.
class BaseManagement final : public BaseOwnership, public TriggerListener {
 public:
  /// Owner value gained a second by a vehicle in the zone; the base-capture referee sets it.
  static inline float captureSpeed = 1;

  Ref<SpawnLocation> refSpawnLocation;  ///< names the base in notices; without it none are shown
  Ref<Object> go_Team_1;                ///< shown while the Allies hold it
  Ref<Object> go_Team_2;
  float ownerHealth = 0;  ///< %: positive while the Allies hold it, negative for the Axis
  float capture_damage_factor = 1;
  std::shared_ptr<Texture> team_1_flag;
  std::shared_ptr<Texture> team_2_flag;
  Ref<Object> tFlag;  ///< raised as control grows
  Ref<Renderer> renFlag;

  void CaptureByDamage(Vec3 damage);
  void OccupyCheck();
  void ShowNotification(const std::string& side_1, const std::string& side_2);

  void RPC_Request_OwnerHealth_Update();
  void RPC_OwnerHealth_Change(float step);
  void RPC_OwnerHealth_Update(float value);
  void RPC_Active_Team(int side);

 private:
  void onStart() override;
  void onTriggerStay(Collider& other) override;

  void askMaster(float step);
  void takenBy(int side);

  Ref<Object> flightEnv;
  float prevTime = 0;
  float prevHealth = 0;
};

}  // namespace skyrend
