/*
 * Varies the look of objects with textures, poses and materials. The texture components write to
 * the renderer's own material, one in each frame and one once at start. The crowd figure steps
 * through its poses on a repeated message, while the quality controller replaces the materials
 * that renderers hold, once at start.
 */
#include "game/world/effects/looks.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/core/chance.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(TextureSwitching, FIELDS(textures, shaderTextureID));

void TextureSwitching::onFrame() {
  if (textures.empty()) return;
  get<Renderer>()->ownMaterial().setTexture(shaderTextureID, textures[i++ % textures.size()]);
}

COMPONENT(RandomTexture, FIELDS(textures));

void RandomTexture::onStart() {
  if (textures.empty()) return;
  get<Renderer>()->ownMaterial().setTexture("_MainTex", pickAtRandom(textures));
}

COMPONENT(FastAnimation, FIELDS(aniMode, stand, sit, runnings), MESSAGES(SlowUpdate));

void FastAnimation::SlowUpdate() {
  const bool runs = aniMode == AniMode::Run;
  show(sit, aniMode == AniMode::Sit);
  show(stand, aniMode == AniMode::Stand);
  for (std::size_t i = 0; i < runnings.size(); ++i) runnings[i]->setActive(runs && i == counter);
  // The counter moves on only while the figure runs. With three running poses it goes 0, 1, 2, 0.
  if (runs && ++counter >= runnings.size()) counter = 0;
}

COMPONENT(MultipleMaterialQualityController, FIELDS(complexMaterials));

void MultipleMaterialQualityController::onStart() {
  if (GlobalGraphics::simplifyGraphic != 0) return;
  for (const auto renderer : object().allBelow<MeshRenderer>(Search::All)) {
    const auto fits = [&](const auto& rich) {
      return rich && renderer->material && contains(renderer->material->name, rich->name);
    };
    // Exactly one entry must fit. A material named "OakDark" fits both "Oak" and "OakDark", so it
    // is left as it is.
    if (std::ranges::count_if(complexMaterials, fits) != 1) continue;
    renderer->material = *std::ranges::find_if(complexMaterials, fits);
  }
}

}  // namespace skyrend
