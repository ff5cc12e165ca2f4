/*
 * Keeps the list of enabled renderers, in which each knows its own index, and settles which
 * material a renderer shows: its own, or the plain one filled in on first need.
 */
#include "engine/render/renderer.h"

#include "engine/content/registration.h"
#include "engine/render/render_system.h"

namespace skyrend {
namespace {

std::vector<Renderer*> renderers;

}  // namespace

COMPONENT(Renderer, FIELDS(material, minDistance, maxDistance), ORDER(-1000));

std::span<Renderer* const> Renderer::all() { return renderers; }

void Renderer::onEnable() {
  theSystem<RenderSystem>();
  place_ = renderers.size();
  renderers.push_back(this);
}

void Renderer::onDisable() {
  // The last renderer fills the gap: taking B from [A, B, C] leaves [A, C], with C's place_ now 1.
  // If this is itself the last, it is written over itself and then popped.
  renderers[place_] = renderers.back();
  renderers[place_]->place_ = place_;
  renderers.pop_back();
}

std::shared_ptr<Material> Renderer::plainMaterial() const {
  return Library<Material>::get("materials/Plain");
}

const Material& Renderer::shownMaterial() {
  if (!material) material = plainMaterial();
  return *material;
}

Material& Renderer::ownMaterial() {
  const Material& shown = shownMaterial();
  // Afterwards the field holds the copy alone, so further calls return the same one until somebody
  // shares it.
  if (material.use_count() > 1) material = std::make_shared<Material>(shown);
  return *material;
}

}  // namespace skyrend
