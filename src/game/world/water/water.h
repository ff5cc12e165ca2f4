#pragma once

#include "engine/core.h"

namespace skyrend {

/// Keeps the sea's surface under the main camera.
class WaterFollowPlayer final : public Component {
 public:
  float fixedAltitude = 0;  ///< m above "SeaLevel"

 private:
  void onLateFrame() override;

  Ref<Object> seaLevel;
};

/// Scrolls the layers of the water's material against each other.
class WaterAnimate2 final : public Component {
 public:
  Name waterTextureName1 = "_WaterTex1";
  Name waterTextureName2 = "_WaterTex2";
  Name waterBumpName1 = "_WaterBump1";
  Name waterBumpName2 = "_WaterBump2";
  Vec2 water1Speed{0.02f, 0.008f};  ///< textures a second
  Vec2 water2Speed{0.008f, -0.003f};

 private:
  void onFrame() override;
};

/// Floats its body.
class WaterPhysics final : public Component {
 public:
  Ref<Object> tCG;           ///< marks the centre of mass
  float waterLevel = 0;      ///< m above "SeaLevel"
  float floatHeight = 2;     ///< m above the water at which the lift ends
  float bounceDamp = 0.05f;  ///< s/m
  Vec3 buoyancyCentreOffset;

 private:
  void onStep() override;

  Ref<Object> seaLevel;
};

}  // namespace skyrend
