#pragma once

// Simple buildings. Sizes are in metres.

#include "engine/render/mesh.h"

namespace skyrend {

class BoxCollider;
class Object;

/// Makes a building solid; `base` is the middle of its floor.
BoxCollider& addBox(Object& object, Vec3 base, Vec3 size);

/// Walls and a flat top; `base` is the middle of its floor.
void addBlock(Mesh& mesh, Vec3 base, Vec3 size, Color color);
/// Its ridge runs along z. `size` reaches to the eaves.
void addHouse(Mesh& mesh, Vec3 base, Vec3 size, float roofHeight, Color walls, Color roof);
/// A barrel vault, open towards -x.
void addHangar(Mesh& mesh, Vec3 base, Vec3 size, Color color);
void addTank(Mesh& mesh, Vec3 base, float diameter, float height, Color color);

}  // namespace skyrend
