#pragma once

#include "game/world/sky/day_night_color.h"

namespace skyrend {

class LensFlare;

/// Gives the lights, the sky and the air the colours of the hour.
class EnvColorController final : public Component {
 public:
  using Source = Ref<GenericDayNightColorController>;

  Source moonColorController;  ///< the moon gives no light at an alpha of 0.1 or less
  Source sunColorController;   ///< its alpha scales the sun's intensity
  Source sunGlowColorController;
  Source sunFlareColorController;  ///< its alpha is the flare's brightness
  Source skyColorController;
  Source fogColorController;
  Source horizonColorController;
  Source ambientColorController;
  Source whiteSmokeColorController;
  Source hudController;

  Ref<Light> sunLight;
  Ref<Light> moonLight;
  Ref<LensFlare> sunFlare;
  float sunInstensity = 2;
  /// One shader draws the sky with its horizon, the sun's glow and the moon.
  std::shared_ptr<Material> skyMaterial;
  std::shared_ptr<Material> whiteSmokeMaterial;
  std::vector<std::shared_ptr<Material>> hud_materials;

  void apply();

 private:
  void onFrame() override { apply(); }
};

/// Shows a sky material, with its sun and moon where the lights say they are.
class SkyDome final : public Component {
 public:
  std::shared_ptr<Material> material;
  Ref<Object> sun;  ///< shines along its +z
  Ref<Object> moon;

 private:
  void onLateFrame() override;
};

/// Lets the sun on its object cast shadows while the graphics settings allow them.
class SunLightManager final : public Component {
 private:
  void onStart() override;
  void SlowUpdate();

  int lastSetting = -1;
};

/// Keeps its lens flare off the tactical map, which is the only view without fog.
class FlareRenderOnFog final : public Component {
 private:
  void onFrame() override;
};

}  // namespace skyrend
