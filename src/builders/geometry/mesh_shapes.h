#pragma once

// The shapes from which builders make their models. Each comes white, with normals and faces that
// look outwards; join them with Mesh::append.

#include "builders/geometry/hull.h"
#include "engine/render/mesh.h"

namespace skyrend {

/// `steps` + 1 numbers, evenly from one to the other.
std::vector<float> evenly(float from, float to, int steps);

/// A smooth surface through `at(u, v)` for each u and v of the lists, facing cross(along the us,
/// along the vs). Normals come from `at` just around each point, so patches of one function meet
/// without a seam. The texture runs from 0 to 1 along each list.
Mesh patch(const std::vector<float>& us, const std::vector<float>& vs,
           const std::function<Vec3(float u, float v)>& at);

/// A hull's skin between rings at the given z, front first, and between rising angles.
Mesh loft(const Hull& hull, const std::vector<float>& stations, const std::vector<float>& angles);
/// The whole of it, with `sides` facets around.
Mesh loft(const Hull& hull, float spacing, int sides);
/// A skin over closed rings of equally many points. Seen from beyond the first, they run clockwise.
Mesh loft(const std::vector<std::vector<Vec3>>& rings);

/// Turns an outline of (radius, z), front first, about the z axis. Corners sharper than 50 degrees
/// stay sharp.
Mesh revolve(const std::vector<Vec2>& outline, int sides);
/// An outline in the xy plane drawn out along z, with both ends closed. It may be concave and run
/// either way round.
Mesh extrude(std::vector<Vec2> outline, float fromZ, float toZ);
/// A flat face whose corners are all in sight of their mean, turned towards `facing`.
Mesh flatFace(const std::vector<Vec3>& corners, Vec3 facing);

/// A round bar through the points, open at its ends.
Mesh tube(const std::vector<Vec3>& path, float radius, int sides = 6);
/// A closed cylinder; with an end radius, a cone.
Mesh rod(Vec3 from, Vec3 to, float radius, int sides = 8, std::optional<float> endRadius = {});
Mesh box(Vec3 centre, Vec3 size);
Mesh ellipsoid(Vec3 centre, Vec3 size, int sides = 12);

// Changed copies.
Mesh placed(Mesh mesh, Vec3 offset, Quat rotation = {});
Mesh scaled(const Mesh& mesh, Vec3 factor);
/// Left for right.
inline Mesh mirrored(const Mesh& mesh) { return scaled(mesh, {-1, 1, 1}); }
Mesh insideOut(Mesh mesh);
/// With flat faces, as of armour plate.
Mesh faceted(const Mesh& mesh);
Mesh tinted(Mesh mesh, Color color);
/// With the texture coordinates that `uvAt` gives for each position.
Mesh mapped(Mesh mesh, const std::function<Vec2(Vec3)>& uvAt);
/// With each face textured along the axis that it faces most, one tile to `tileSize` metres.
Mesh boxMapped(const Mesh& mesh, float tileSize);

}  // namespace skyrend
