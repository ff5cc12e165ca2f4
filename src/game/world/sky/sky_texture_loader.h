#pragma once

#include "engine/core.h"

namespace skyrend {

class Texture;

/// On a map: its own light and air, which take the place of the scene's.
class SkyTextureLoader final : public Component {
 public:
  /// For dawn, noon, dusk and night; none keeps the scene's.
  using PhaseColors = std::optional<std::array<Color, 4>>;

  std::shared_ptr<Texture> skyTexture;  ///< high cloud
  PhaseColors fogColors;
  PhaseColors ambientColors;
  PhaseColors sunColors;
  float SunAltitudeAngle = 90;  ///< degrees at noon, from the northern horizon
  float SunIntensity = 2;
  float MapLightIntensity = 1.5f;
  bool modifyFogDensity = false;
  float fogDensity = 9e-5f;  ///< per m

 private:
  void onStart() override;
  void LateStart();
};

}  // namespace skyrend
