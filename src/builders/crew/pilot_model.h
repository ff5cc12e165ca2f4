#pragma once

#include "engine/render/mesh.h"

namespace skyrend {

enum class PilotPose { Standing, Crouching, Hanging, ArmsWide, LeftStride, RightStride };

/// An airman in his flying kit, facing +z, with the origin 1.6 m below his eyes.
Mesh pilotMesh(PilotPose pose, int side);
/// The same figure with a helmet, a pack and a slung rifle.
Mesh soldierMesh(PilotPose pose, int side);
/// The canopy and its lines, over a hanging pilot.
Mesh parachuteMesh();

}  // namespace skyrend
