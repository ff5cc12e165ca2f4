#pragma once

#include "engine/core.h"
#include "game/core/vehicle/terrain_following.h"

namespace skyrend {

class Body;

/// The terrain-following radar: sweeps a fan of rays over the ground ahead, draws its profile and
/// tells the autopilot how high to fly.
class TFR_Display final : public TerrainFollowing {
 public:
  Ref<Body> aircraftRig;
  Ref<Object> displayElement;                        ///< shown only while it is active
  std::vector<float> scanAngles;                     ///< degrees down
  std::vector<Ref<Object>> TFR_Display_Curve_Nodes;  ///< one for each angle
  LayerMask radarReflectLayerMask = 0;
  float maxDisplayWidth = 0.31f;
  float radarMinRange = 1000, radarMaxRange = 4000;  ///< m, at these speeds:
  float minSpeed = 130, maxSpeed = 340;              ///< m/s
  float max_TFR_engage_ALT = 304.8f;                 ///< m above the ground
  float min_TFR_AGL = 60.96f;                        ///< m of clearance

  bool isActive = false;    ///< set and cleared by the autopilot
  float radarRange = 4000;  ///< m
  float target_ASL = 0;     ///< m

  float engageHeight() const override { return max_TFR_engage_ALT; }
  float targetHeight() const override { return target_ASL; }
  void setFollowing(bool following) override { isActive = following; }

 private:
  void onFrame() override;
};

}  // namespace skyrend
