/*
 * Turns sheets of heights and widths into plate meshes, bounds and colliders.
 * BlockSheet::outlines() is the shared source: it makes one closed ring of corners for each level,
 * and drawing, measuring and collision all start from those rings, so what is seen and what is hit
 * agree. A half ring is computed for the right side and reflected to give the left. Paired blocks
 * and fittings are gathered apart from single ones and reflected together at the end.
 */
#include "builders/metalwork/structure.h"

#include "engine/physics/collider.h"

namespace skyrend {
namespace {

/// The right half of an outline, from the front to the back.
std::vector<Vec3> halfOutline(const BlockSheet& block, Vec4 level) {
  const float height = level.x, front = level.y, back = level.z, halfWidth = level.w;
  const int steps = block.round ? 5 : 1;
  // A cut larger than the level would make the corners cross, so it stops 1 mm short of half the
  // length and of the half width. With a half width of 0.02 and a cut of 0.03, 0.019 is taken off
  // across.
  const Vec2 along = glm::min(block.cut, (front - back) / 2 - 0.001f);
  const Vec2 across = glm::min(block.cut, halfWidth - 0.001f);
  std::vector<Vec3> half;
  // Angle 0 lies on the front edge and 90 on the side; a single step between them gives a straight
  // cut.
  for (const float angle : evenly(0, 90, steps)) {
    half.emplace_back(halfWidth - across.x * (1 - sinDeg(angle)), height,
                      front - along.x * (1 - cosDeg(angle)));
  }
  // The rear corner runs the other way, from the side at 0 to the back edge at 90, which keeps the
  // points in order.
  for (const float angle : evenly(0, 90, steps)) {
    half.emplace_back(halfWidth - across.y * (1 - cosDeg(angle)), height,
                      back + along.y * (1 - sinDeg(angle)));
  }
  return half;
}

void drawBlock(Workpiece& piece, const BlockSheet& block) {
  constexpr float kInsideShade = 0.75f;
  const auto outlines = block.outlines();
  const auto coat = [&](const Mesh& mesh, std::optional<Color> color, float shade = 1) {
    color ? piece.fit(mesh, color->scaled(shade)) : piece.paint(mesh, shade);
  };
  const Mesh walls = block.round ? loft(outlines) : faceted(loft(outlines));
  coat(walls, block.color);
  // The rings run from the top down, so the last one is the underside.
  coat(flatFace(outlines.back(), -kUp), block.color);
  if (block.open) {
    coat(insideOut(walls), block.color, kInsideShade);
    // The floor is raised 2 cm so that it does not coincide with the underside.
    coat(placed(flatFace(outlines.back(), kUp), kUp * 0.02f), block.color, kInsideShade);
    std::vector<Vec3> rim = outlines.front();
    rim.push_back(rim.front());
    for (std::size_t i = 0; i + 1 < rim.size(); ++i)
      coat(tube({rim[i], rim[i + 1]}, 0.025f, 4), block.color);
  } else {
    // With neither a roof colour nor a block colour, the roof wears the vehicle's paint.
    coat(flatFace(outlines.front(), kUp), block.roof ? block.roof : block.color);
  }
}

}  // namespace

std::vector<std::vector<Vec3>> BlockSheet::outlines() const {
  if (levels.size() < 2) throw ContentError("a block needs two levels or more");
  std::vector<std::vector<Vec3>> rings;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    std::vector<Vec3>& ring = rings.emplace_back(halfOutline(*this, *level));
    // Walking the right half backwards while reflecting it closes the ring: front to back on the
    // right, then back to front on the left. The shift by x comes afterwards, so a block is
    // symmetrical about its own middle.
    for (std::size_t i = ring.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    for (Vec3& corner : ring) corner.x += x;
  }
  return rings;
}

Workpiece StructureSheet::draw() const {
  Workpiece whole, paired;
  for (const BlockSheet& block : blocks) drawBlock(block.pair ? paired : whole, block);
  for (const FittingSheet& fitting : fittings) {
    (fitting.pair ? paired : whole).add(fitting.draw(), fitting.at, fitting.turn);
  }
  // Reflection comes before the two are joined, or the single blocks would be doubled as well.
  paired.mirror();
  whole.add(paired);
  return whole;
}

Bounds StructureSheet::bounds() const {
  Bounds all;
  for (const BlockSheet& block : blocks) {
    for (const auto& outline : block.outlines()) {
      for (const Vec3 corner : outline) {
        all.include(corner);
        if (block.pair) all.include(corner * Vec3(-1, 1, 1));
      }
    }
  }
  return all;
}

// Each hull is just the corner points, and a paired block gets a second hull with x negated.
// Hollows between corners are filled, as the collider is convex.
void StructureSheet::addColliders(Object& object) const {
  for (const BlockSheet& block : blocks) {
    for (const float side : {1.f, -1.f}) {
      if (side < 0 && !block.pair) continue;
      const auto hull = std::make_shared<CollisionMesh>();
      for (const auto& outline : block.outlines()) {
        for (const Vec3 corner : outline) hull->vertices.push_back(corner * Vec3(side, 1, 1));
      }
      MeshCollider& collider = object.add<MeshCollider>();
      collider.mesh = hull;
      collider.convex = true;
      collider.material = kMetalSurface;
    }
  }
}

}  // namespace skyrend
