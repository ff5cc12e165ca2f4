/*
 * Fades a colour towards the one for the present part of the day and passes it on to lights and
 * materials. Once a second SlowUpdate chooses the target from the global hour, and onFrame moves
 * the colour towards it. The other components read that colour in each frame and know nothing of
 * the time themselves.
 */
#include "game/world/sky/day_night_color.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"

namespace skyrend {
namespace {

constexpr float kFadeRate = 0.1f;  // per second

}  // namespace

COMPONENT(GenericDayNightColorController,
          FIELDS(colorDawn, colorNoon, colorDusk, colorNight, timeDawn_start_offset,
                 timeNoon_start_offset, timeDusk_start_offset, timeNight_start_offset, targetColor,
                 color, targetMaterial, shaderColorName, autoDestroyAfter30SecondsInHistoricMode),
          MESSAGES(SetTargetColor, LateStart, SlowUpdate));

// Readers get the noon colour until the first SlowUpdate, a second after the start.
void GenericDayNightColorController::onCreate() { color = targetColor = colorNoon; }

void GenericDayNightColorController::onStart() {
  repeat("SlowUpdate", 1, 1);
  callAfter("LateStart", 1);
  if (autoDestroyAfter30SecondsInHistoricMode && !playingRealistic()) {
    object().destroyAfter(30);
  }
}

// Jumps to the target, as a fade from noon at a tenth per second would stay visible for a long
// while.
void GenericDayNightColorController::LateStart() { SetTargetColor(); }

void GenericDayNightColorController::SlowUpdate() {
  const float time = GlobalDayNight::timeOfDay;
  // Night spans midnight, so either end is enough. If the starts were 5, 7, 17 and 19 h, then 3
  // and 19 would give night, 6 dawn, 12 noon and 18 dusk.
  if (time < GlobalDayNight::timeDawn_start + timeDawn_start_offset ||
      time >= GlobalDayNight::timeNight_start + timeNight_start_offset) {
    targetColor = colorNight;
  } else if (time <= GlobalDayNight::timeNoon_start + timeNoon_start_offset) {
    targetColor = colorDawn;
  } else {
    targetColor =
        time <= GlobalDayNight::timeDusk_start + timeDusk_start_offset ? colorNoon : colorDusk;
  }
}

void GenericDayNightColorController::onFrame() {
  // While the clock stands still the target is taken at once. Otherwise a frame of 0.02 s closes
  // 0.002 of the remaining gap.
  color = GlobalDifficulty::timeScale == 0 ? targetColor
                                           : blend(color, targetColor, kFadeRate * Clock::delta());
  if (targetMaterial && !shaderColorName.empty()) targetMaterial->setColor(shaderColorName, color);
}

COMPONENT(SunColorController, FIELDS(colorController, sunLight, sunGlowMaterial));

void SunColorController::onFrame() {
  sunLight->color = colorController->color;
  if (sunGlowMaterial) sunGlowMaterial->setColor("_TintColor", colorController->color);
}

COMPONENT(GenericDayNightColorApply, FIELDS(colorController, propertyName));

void GenericDayNightColorApply::onFrame() {
  const auto& material = get<Renderer>()->material;
  if (material) material->setColor(propertyName, colorController->color);
}

COMPONENT(GlassColorController, FIELDS(insideController, outsideController, insideGlass,
                                       outsideGlass, advancedOutsideGlass));

void GlassColorController::onFrame() {
  // Only the alpha of the outside colour is used; its hue does not reach the glass.
  const float sheen = outsideController->color.a;
  if (insideGlass) insideGlass->setColor("_Color", insideController->color);
  if (advancedOutsideGlass) advancedOutsideGlass->setNumber("_Reflection", sheen);
  if (!outsideGlass) return;
  outsideGlass->setColor("_ReflColor", colors::kWhite.scaled(sheen));
  outsideGlass->setColor("_RimColor", colors::kWhite.scaled(sheen));
}

}  // namespace skyrend
