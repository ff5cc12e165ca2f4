/*
 * Helpers that hang effects, sounds and painted meshes on an object and return the new part, so
 * that the caller can adjust it further.
 */
#include "builders/weapons/fittings.h"

#include "builders/sounds/sources.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace skyrend {

Object& addHiddenEffect(Object& parent, const std::string& name, Vec3 position) {
  Object& copy = effect(name).instantiate(&parent);
  copy.setLocalPosition(position);
  copy.setActive(false);
  return copy;
}

AudioSource& addSound(Object& object, const std::string& name, float near) {
  constexpr float kFarOverNear = 60;
  AudioSource& source = addSource(object, name);
  source.minDistance = near;
  source.maxDistance = kFarOverNear * near;
  return source;
}

MeshRenderer& addPainted(Object& object, std::shared_ptr<Mesh> mesh) {
  constexpr float kSeenFrom = 400;  // times its size
  // Read before the mesh is moved into the renderer, which leaves the pointer empty. A bounding
  // diagonal of 2 m gives a draw distance of 800 m.
  const float size = length(mesh->bounds().size());
  MeshRenderer& renderer =
      MeshRenderer::addTo(object, std::move(mesh), Library<Material>::get("materials/Plain"));
  renderer.maxDistance = kSeenFrom * size;
  return renderer;
}

}  // namespace skyrend
