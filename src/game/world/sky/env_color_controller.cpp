/*
 * Copies the current colours of the day into lights, ambience and shared materials in each frame.
 * The sky dome adds the directions of sun and moon in the late frame, and two small components
 * match shadows and flares to the settings. SunMoonController also calls apply itself, to put the
 * final colours in place before it switches the environment object off.
 */
#include "game/world/sky/env_color_controller.h"

#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/core/settings/global_graphics.h"

namespace skyrend {
namespace {

constexpr float kFaintestLight = 0.1f;

}  // namespace

COMPONENT(EnvColorController,
          FIELDS(moonColorController, sunColorController, sunGlowColorController,
                 sunFlareColorController, skyColorController, fogColorController,
                 horizonColorController, ambientColorController, whiteSmokeColorController,
                 hudController, sunLight, moonLight, sunFlare, sunInstensity, skyMaterial,
                 whiteSmokeMaterial, hud_materials),
          ORDER(10));

void EnvColorController::apply() {
  const Color moon = moonColorController->color;
  moonLight->setEnabled(moon.a > kFaintestLight);
  moonLight->color = moon;

  const Color sun = sunColorController->color;
  sunLight->setEnabled(sunLight->intensity > kFaintestLight);
  sunLight->color = sun;
  // An alpha of 0.6 with the default of 2 gives an intensity of 1.2.
  sunLight->intensity = sunInstensity * sun.a;
  sunFlare->color = sun;
  sunFlare->brightness = sunFlareColorController->color.a;

  Ambience& ambience = RenderSettings::ambience();
  ambience.skyColor = skyColorController->color;
  ambience.fogColor = fogColorController->color;
  ambience.ambient = ambientColorController->color;
  skyMaterial->setColor("_MoonColor", moon);
  skyMaterial->setColor("_TintColor", sunGlowColorController->color);
  skyMaterial->setColor("_HorizonColor", horizonColorController->color);

  // White smoke may be left unset, but the lights, the flare and the sky material are used without
  // a test.
  if (whiteSmokeMaterial) whiteSmokeMaterial->setColor("_Color", whiteSmokeColorController->color);
  for (const auto& material : hud_materials) material->setColor("_TintColor", hudController->color);
}

COMPONENT(SkyDome, FIELDS(material, sun, moon));

void SkyDome::onLateFrame() {
  RenderSettings::ambience().sky = material;
  // The objects shine along their forward axis, so the way to the sun is its reverse: light
  // falling straight down gives a vector straight up.
  material->setVector("_ToSun", {-sun->forward(), 0});
  material->setVector("_ToMoon", {-moon->forward(), 0});
}

COMPONENT(SunLightManager, MESSAGES(SlowUpdate));

void SunLightManager::onStart() { repeat("SlowUpdate", 0, 2); }

void SunLightManager::SlowUpdate() {
  const int setting = GlobalGraphics::realtimeShadow;
  // Starting from -1, the first check applies a setting of 0 as well as 1.
  if (std::exchange(lastSetting, setting) != setting) get<Light>()->shadows = setting != 0;
}

COMPONENT(FlareRenderOnFog);

void FlareRenderOnFog::onFrame() { get<LensFlare>()->setEnabled(RenderSettings::ambience().fog); }

}  // namespace skyrend
