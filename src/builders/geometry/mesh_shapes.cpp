/*
 * Builds meshes from a few generators: grids sampled from a function, outlines turned or drawn
 * out, and rings joined into a skin. Most generators add rows of vertices and then join them into
 * quads, so the order of rows and columns decides which way the faces look. The simpler solids are
 * made from the general ones and moved into place. The remaining functions take a finished mesh
 * and return a changed one, so calls can be nested.
 */
#include "builders/geometry/mesh_shapes.h"

#include <numeric>

namespace skyrend {
namespace {

constexpr float kProbe = 0.02f;  // of a cell: how far around a point its slope is measured
constexpr float kSmoothCornerCos = 0.64f;

std::uint32_t nextIndex(const Mesh& mesh) {
  return static_cast<std::uint32_t>(mesh.vertices.size());
}

/// Joins the vertices from `first` on, which lie in rows of `columns`.
void joinRows(Mesh& mesh, std::uint32_t first, std::size_t columns) {
  const auto width = static_cast<std::uint32_t>(columns);
  // The rows must be the last vertices in the mesh, as the loop runs to its end. The last column
  // has no neighbour to its right: with three columns and three rows, corners 0, 1, 3 and 4 start
  // quads and 2 is skipped.
  for (std::uint32_t corner = first; corner + width + 1 < nextIndex(mesh); ++corner) {
    if ((corner - first + 1) % width == 0) continue;
    mesh.addQuad(corner, corner + 1, corner + width + 1, corner + width);
  }
}

// The last entry borrows the gap before it, so the list needs at least two entries. The result is
// negative in a falling list.
float cellAt(const std::vector<float>& list, std::size_t i) {
  return i + 1 < list.size() ? list[i + 1] - list[i] : list[i] - list[i - 1];
}

float shareAlong(std::size_t index, std::size_t count) {
  return static_cast<float>(index) / static_cast<float>(count - 1);
}

// Twice the signed area of the triangle: positive if a, b, c run anticlockwise, 0 if they lie in
// line.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts an anticlockwise outline into triangles, ear by ear.
std::vector<Vec2> triangulated(std::vector<Vec2> outline) {
  std::vector<Vec2> corners;
  // `misses` counts the corners refused since the last cut. After a full round without an ear the
  // loop gives up and returns the triangles it has, rather than running for ever.
  for (std::size_t i = 0, misses = 0; outline.size() > 2 && misses < outline.size(); ++i) {
    i %= outline.size();
    const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[i];
    const Vec2 c = outline[(i + 1) % outline.size()];
    const auto inside = [&](Vec2 p) {
      // Points equal to a corner are passed over, so that an outline which touches itself at a
      // vertex can still be cut there.
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
             turn(c, a, p) >= 0;
    };
    if (turn(a, b, c) < 0 || std::ranges::any_of(outline, inside)) {
      ++misses;
      continue;
    }
    corners.insert(corners.end(), {a, b, c});
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    misses = 0;
  }
  return corners;
}

}  // namespace

std::vector<float> evenly(float from, float to, int steps) {
  std::vector<float> numbers;
  for (int step = 0; step < steps; ++step) {
    numbers.push_back(blend(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  // Added as given rather than computed, so the last number is exact.
  numbers.push_back(to);
  return numbers;
}

Mesh patch(const std::vector<float>& us, const std::vector<float>& vs,
           const std::function<Vec3(float u, float v)>& at) {
  Mesh mesh;
  if (us.size() < 2 || vs.size() < 2) return mesh;
  const auto normalAt = [&at](Vec2 place, Vec2 probe) {
    return normalized(
        cross(normalized(at(place.x + probe.x, place.y) - at(place.x - probe.x, place.y)),
              normalized(at(place.x, place.y + probe.y) - at(place.x, place.y - probe.y))));
  };
  const Vec2 middle{(us.front() + us.back()) / 2, (vs.front() + vs.back()) / 2};
  for (std::size_t row = 0; row < vs.size(); ++row) {
    for (std::size_t column = 0; column < us.size(); ++column) {
      const Vec2 place{us[column], vs[row]};
      // The probe keeps the sign of each list's direction, so a falling list turns the normal
      // along with the faces. It also reaches slightly past the ends of the lists, where `at` must
      // still give an answer.
      const Vec2 probe = kProbe * Vec2(cellAt(us, column), cellAt(vs, row));
      Vec3 normal = normalAt(place, probe);
      // Where the surface closes to a point it has no slope: take that of the skin close by.
      if (normal == Vec3()) normal = normalAt(blend(place, middle, kProbe), probe);
      mesh.add({at(place.x, place.y),
                normal == Vec3() ? kUp : normal,
                {shareAlong(column, us.size()), shareAlong(row, vs.size())}});
    }
  }
  joinRows(mesh, 0, us.size());
  return mesh;
}

Mesh loft(const Hull& hull, const std::vector<float>& stations, const std::vector<float>& angles) {
  // Rising angles run towards +x at the top and the stations run towards -z, so their cross
  // product points up, out of the hull.
  return patch(angles, stations, [&hull](float angle, float z) { return hull.point(z, angle); });
}

Mesh loft(const Hull& hull, float spacing, int sides) {
  return loft(hull, hull.stations(hull.front(), hull.back(), spacing), evenly(0, 360, sides));
}

Mesh loft(const std::vector<std::vector<Vec3>>& rings) {
  Mesh mesh;
  const auto size = static_cast<std::uint32_t>(rings.front().size());
  for (const std::vector<Vec3>& ring : rings) {
    const std::uint32_t first = nextIndex(mesh);
    for (const Vec3 point : ring) mesh.add({point});
    // The first ring has nothing before it to join. The others wrap from their last point to their
    // first, and rely on each ring being as long as the first.
    for (std::uint32_t i = 0; first > 0 && i < size; ++i) {
      const std::uint32_t next = (i + 1) % size;
      mesh.addQuad(first - size + i, first + i, first + next, first - size + next);
    }
  }
  mesh.computeNormals();
  return mesh;
}

Mesh revolve(const std::vector<Vec2>& outline, int sides) {
  const auto facing = [&outline](std::size_t edge) {
    const Vec2 along = outline[edge + 1] - outline[edge];
    return normalized(Vec2(-along.y, along.x));
  };
  const std::vector<float> angles = evenly(0, 360, sides);
  Mesh mesh;
  for (std::size_t edge = 0; edge + 1 < outline.size(); ++edge) {
    const std::uint32_t first = nextIndex(mesh);
    // Each edge gets two rings of its own, so a corner's vertices are doubled and can carry a
    // different normal for each side.
    for (const std::size_t end : {edge, edge + 1}) {
      Vec2 normal = facing(edge);
      // At a gentle corner both edges compute the same averaged normal, which hides the joint. The
      // outline's two ends have only one edge and keep its normal.
      if (end > 0 && end + 1 < outline.size() &&
          dot(facing(end - 1), facing(end)) > kSmoothCornerCos) {
        normal = normalized(facing(end - 1) + facing(end));
      }
      for (const float angle : angles) {
        const Vec2 out{sinDeg(angle), cosDeg(angle)};
        mesh.add({Vec3(out * outline[end].x, outline[end].y),
                  Vec3(out * normal.x, normal.y),
                  {angle / 360, shareAlong(end, outline.size())}});
      }
    }
    joinRows(mesh, first, angles.size());
  }
  return mesh;
}

Mesh extrude(std::vector<Vec2> outline, float fromZ, float toZ) {
  const auto after = [&outline](std::size_t i) { return outline[(i + 1) % outline.size()]; };
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += turn({}, outline[i], after(i));
  // A negative sum means a clockwise outline. Both the side faces and the ear cutting below count
  // on anticlockwise order.
  if (area < 0) std::ranges::reverse(outline);
  const float back = std::min(fromZ, toZ);
  const float front = std::max(fromZ, toZ);

  Mesh mesh;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    mesh.addFace({outline[i], back}, {after(i), back}, {after(i), front}, {outline[i], front});
  }
  Mesh end;
  for (const Vec2 corner : triangulated(outline)) {
    end.indices.push_back(end.add({Vec3(corner, 0), kForward, corner}));
  }
  mesh.append(placed(end, kForward * front));
  // The same cap serves the back, turned over to look the other way.
  mesh.append(placed(insideOut(end), kForward * back));
  return mesh;
}

Mesh flatFace(const std::vector<Vec3>& corners, Vec3 facing) {
  const auto count = static_cast<std::uint32_t>(corners.size());
  const Vec3 middle = std::reduce(corners.begin(), corners.end()) / static_cast<float>(count);
  Vec3 area;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Summing over all the corners gives a usable normal even if they are not quite in one plane.
    // Its length is twice the face's area.
    area += cross(corners[i] - middle, corners[(i + 1) % count] - middle);
  }
  Mesh mesh;
  for (const Vec3 corner : corners) mesh.add({corner, normalized(area)});
  mesh.add({middle, normalized(area)});
  for (std::uint32_t i = 0; i < count; ++i) mesh.addTriangle(count, i, (i + 1) % count);
  return dot(area, facing) < 0 ? insideOut(std::move(mesh)) : mesh;
}

Mesh tube(const std::vector<Vec3>& path, float radius, int sides) {
  const std::vector<float> angles = evenly(0, 360, sides);
  Mesh mesh;
  Quat frame = lookRotation(path[0] - path[1]);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 backwards = path[i > 0 ? i - 1 : 0] - path[std::min(i + 1, path.size() - 1)];
    // Turning the previous frame by the least rotation, instead of building a new one at each
    // point, keeps the rings from twisting against each other. Inner points use the line between
    // their neighbours, so a ring at a bend leans halfway. The path needs at least two points.
    frame = rotationBetween(frame * kForward, backwards) * frame;
    for (const float angle : angles) {
      const Vec3 out = frame * Vec3(sinDeg(angle), cosDeg(angle), 0);
      mesh.add({path[i] + out * radius, out, {angle / 360, shareAlong(i, path.size())}});
    }
  }
  joinRows(mesh, 0, angles.size());
  return mesh;
}

Mesh rod(Vec3 from, Vec3 to, float radius, int sides, std::optional<float> endRadius) {
  const float reach = distance(from, to);
  // The outline starts on the axis at `to`, so `endRadius` applies there and `radius` at `from`.
  // Starting and ending on the axis closes both ends.
  return placed(
      revolve({{0, reach}, {endRadius.value_or(radius), reach}, {radius, 0}, {0, 0}}, sides), from,
      lookRotation(to - from));
}

Mesh box(Vec3 centre, Vec3 size) {
  const Vec3 half = size / 2.f;
  return placed(
      extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, -half.z,
              half.z),
      centre);
}

Mesh ellipsoid(Vec3 centre, Vec3 size, int sides) {
  return patch(evenly(0, 360, sides), evenly(0, 180, std::max(sides / 2, 2)),
               [&](float around, float aft) {
                 // `aft` runs from 0 at the +z pole to 180 at the other, where the ring shrinks to
                 // a point. `size` holds whole diameters, hence the halving.
                 const Vec2 out = Vec2(sinDeg(around), cosDeg(around)) * sinDeg(aft);
                 return centre + Vec3(out, cosDeg(aft)) * size / 2.f;
               });
}

Mesh placed(Mesh mesh, Vec3 offset, Quat rotation) {
  for (Vertex& vertex : mesh.vertices) {
    vertex.position = offset + rotation * vertex.position;
    vertex.normal = rotation * vertex.normal;
  }
  mesh.changed();
  return mesh;
}

Mesh scaled(const Mesh& mesh, Vec3 factor) {
  Mat4 transform(1);
  for (int axis = 0; axis < 3; ++axis) transform[axis][axis] = factor[axis];
  Mesh copy;
  copy.append(mesh, transform);
  return copy;
}

Mesh insideOut(Mesh mesh) {
  // Reversing the whole list also reverses each triangle: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0. The
  // normals have to be turned separately.
  std::ranges::reverse(mesh.indices);
  for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
  return mesh;
}

Mesh faceted(const Mesh& mesh) {
  Mesh flat;
  // Each triangle gets its own three vertices, so computing the normals has no shared corners to
  // average over.
  for (const std::uint32_t index : mesh.indices)
    flat.indices.push_back(flat.add(mesh.vertices[index]));
  flat.computeNormals();
  return flat;
}

Mesh tinted(Mesh mesh, Color color) {
  for (Vertex& vertex : mesh.vertices) vertex.color = color;
  return mesh;
}

Mesh mapped(Mesh mesh, const std::function<Vec2(Vec3)>& uvAt) {
  // Uses the position as it is now, so mapping before or after moving the mesh gives different
  // results.
  for (Vertex& vertex : mesh.vertices) vertex.uv = uvAt(vertex.position);
  return mesh;
}

Mesh boxMapped(const Mesh& mesh, float tileSize) {
  Mesh result;
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[first + i]]; };
    // The corners vote on one axis for the whole triangle, since a different choice at each corner
    // would smear the texture. They are copied for each triangle because a shared corner may need
    // different coordinates in each.
    const Vec3 facing = glm::abs(corner(0).normal + corner(1).normal + corner(2).normal);
    for (std::size_t i = 0; i < 3; ++i) {
      Vertex vertex = corner(i);
      const Vec3 p = vertex.position / tileSize;
      // Upward and downward faces win ties. With a tile of 2 m, a corner at x = 3 lands at 1.5
      // tiles.
      vertex.uv = facing.y >= std::max(facing.x, facing.z)
                      ? Vec2(p.x, -p.z)
                      : Vec2(facing.x > facing.z ? p.z : p.x, -p.y);
      result.indices.push_back(result.add(vertex));
    }
  }
  return result;
}

}  // namespace skyrend
