/*
 * Puts a map's own sky, sun, fog and ambient light in place of the scene's. Fog density changes at
 * the start, the rest five seconds later, by way of the scene's SunMoonController and the
 * environment controller it refers to.
 */
#include "game/world/sky/sky_texture_loader.h"

#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "game/core/tactical_map.h"
#include "game/world/sky/env_color_controller.h"
#include "game/world/sky/sun_moon_controller.h"

namespace skyrend {
namespace {

void replace(GenericDayNightColorController& controller,
             const SkyTextureLoader::PhaseColors& colors) {
  if (!colors) return;
  // Only the source colours change here. The controller picks its target from them in its next
  // SlowUpdate and then fades to it.
  controller.colorDawn = (*colors)[0];
  controller.colorNoon = (*colors)[1];
  controller.colorDusk = (*colors)[2];
  controller.colorNight = (*colors)[3];
}

}  // namespace

COMPONENT(SkyTextureLoader,
          FIELDS(skyTexture, fogColors, ambientColors, sunColors, SunAltitudeAngle, SunIntensity,
                 MapLightIntensity, modifyFogDensity, fogDensity),
          MESSAGES(LateStart));

void SkyTextureLoader::onStart() {
  if (modifyFogDensity) RenderSettings::ambience().fogDensity = fogDensity;
  callAfter("LateStart", 5);
}

void SkyTextureLoader::LateStart() {
  // Set before the search, so it also holds in a scene without a clock.
  MapLight::mapLightIntensity = MapLightIntensity;
  const Ref<SunMoonController> clock = Scene::first<SunMoonController>();
  if (!clock) return;
  clock->SunAltitudeAngle = SunAltitudeAngle;
  // A clock must come with its environment controller and sky material, which are used without a
  // test.
  EnvColorController& environment = *clock->environmentColorController;
  environment.skyMaterial->setTexture("_MainTex", skyTexture);
  environment.sunInstensity = SunIntensity;
  replace(*environment.fogColorController, fogColors);
  replace(*environment.ambientColorController, ambientColors);
  replace(*environment.sunColorController, sunColors);
}

}  // namespace skyrend
