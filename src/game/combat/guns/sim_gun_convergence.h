#pragma once

#include "engine/core.h"

namespace skyrend {

class SimMachineGun;
class SimRadar;

/// Points an aircraft's guns at one spot, at the distance that the player chose.
class SimGunConvergence final : public Component {
 public:
  static inline float convDistParalle = 1500;  ///< m; any setting beyond means parallel guns
  static inline float convergenceDistance_m = 1000;
  static inline float default_convergenceDistance_m = 1000;

  Ref<Object> tGunAim;           ///< the spot: its local z is the distance
  Ref<Object> tOpticalGunSight;  ///< scaled with the distance, so that it looks the same size
  std::vector<Ref<SimMachineGun>> simGuns;
  Ref<SimRadar> gunsightRadar;  ///< its range follows the distance

  void _SetGunConvergence(float distance);

 private:
  void onStart() override;
  void LateStart();
};

}  // namespace skyrend
