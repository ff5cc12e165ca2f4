#pragma once

#include "builders/sounds/sources.h"
#include "engine/core.h"
#include "engine/render/mesh.h"

namespace skyrend {

class MeshRenderer;

// Small things that weapons, wrecks and crews are fitted with.

inline Template effect(const std::string& name) { return Template::get("effects/" + name); }
/// A copy of that effect as a child, switched off until the game shows it.
Object& addHiddenEffect(Object& parent, const std::string& name, Vec3 position = {});

/// Heard in full within `near` metres.
AudioSource& addSound(Object& object, const std::string& name, float near);

/// Draws a mesh that is coloured by its vertices, as far as it could be made out.
MeshRenderer& addPainted(Object& object, std::shared_ptr<Mesh> mesh);
inline MeshRenderer& addPainted(Object& object, Mesh mesh) {
  return addPainted(object, std::make_shared<Mesh>(std::move(mesh)));
}

}  // namespace skyrend
