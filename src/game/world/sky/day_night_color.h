#pragma once

#include "engine/core.h"
#include "engine/render/material.h"

namespace skyrend {

class Light;

/// One colour that follows the time of day.
class GenericDayNightColorController final : public Component {
 public:
  Color colorDawn, colorNoon, colorDusk, colorNight;
  // Hours added to the thresholds of GlobalDayNight.
  float timeDawn_start_offset = 0;
  float timeNoon_start_offset = 0;
  float timeDusk_start_offset = 0;
  float timeNight_start_offset = 0;
  Color targetColor;
  Color color;  ///< as it is now
  std::shared_ptr<Material> targetMaterial;
  Name shaderColorName;  ///< if there is one, the colour is written to that material
  bool autoDestroyAfter30SecondsInHistoricMode = false;

  void SetTargetColor() { color = targetColor; }

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override { color = colorNoon; }
  void LateStart();
  void SlowUpdate();
};

// Each of these hands such a colour on, in every frame.

class SunColorController final : public Component {
 public:
  Ref<GenericDayNightColorController> colorController;
  Ref<Light> sunLight;
  std::shared_ptr<Material> sunGlowMaterial;

 private:
  void onFrame() override;
};

/// To the shared material of the renderer on its object.
class GenericDayNightColorApply final : public Component {
 public:
  Ref<GenericDayNightColorController> colorController;
  Name propertyName = "_Color";

 private:
  void onFrame() override;
};

class GlassColorController final : public Component {
 public:
  Ref<GenericDayNightColorController> insideController;
  Ref<GenericDayNightColorController> outsideController;  ///< its alpha is the glass's sheen
  std::shared_ptr<Material> insideGlass;
  std::shared_ptr<Material> outsideGlass;
  std::shared_ptr<Material> advancedOutsideGlass;

 private:
  void onFrame() override;
};

}  // namespace skyrend
