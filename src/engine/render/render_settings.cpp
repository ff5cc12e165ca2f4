/*
 * Holds the table of quality levels and gives access to the ambience and world zero, which live in
 * the RenderSystem and not here. A SceneAmbience writes its own values over that shared ambience
 * when it is enabled, and the RenderSystem resets them when a scene is unloaded.
 */
#include "engine/render/render_settings.h"

#include "engine/content/registration.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"

namespace skyrend {

STATICS(RenderSettings, qualityLevel, shadows, shadowDistance);
COMPONENT(SceneAmbience, FIELDS(ambience), ORDER(-1000));

Ambience& RenderSettings::ambience() { return theSystem<RenderSystem>().ambience; }

Vec3 RenderSettings::worldZero() { return theSystem<RenderSystem>().worldZero; }

const RenderSettings::Quality& RenderSettings::quality() {
  static constexpr std::array<Quality, kQualityLevels> kLevels{{
      {.samples = 0,
       .shadowMapSize = 0,
       .anisotropy = 1,
       .detail = 0.5f,
       .plain = true,
       .resolution = 0.667f},
      // Too slow for samples, so it too draws a smaller picture and smooths it as it stretches.
      {.samples = 0, .shadowMapSize = 0, .anisotropy = 1, .detail = 0.75f, .resolution = 0.8f},
      {.samples = 4, .shadowMapSize = 1024, .anisotropy = 4, .detail = 1},
      {.samples = 4, .shadowMapSize = 2048, .anisotropy = 8, .detail = 1.2f},
      {.samples = 4, .shadowMapSize = 2048, .anisotropy = 16, .detail = 1.5f},
      {.samples = 8, .shadowMapSize = 4096, .anisotropy = 16, .detail = 2},
  }};
  // Out-of-range levels are clamped and not refused: 9 gives the last row and -3 the first.
  return kLevels[std::clamp(qualityLevel, 0, kQualityLevels - 1)];
}

// Replaces the whole record, so of two in one scene the last enabled wins. Disabling puts nothing
// back.
void SceneAmbience::onEnable() { RenderSettings::ambience() = ambience; }

}  // namespace skyrend
