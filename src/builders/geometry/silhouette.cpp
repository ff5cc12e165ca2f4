/*
 * Makes a soft white picture of an object and its children as seen along the y axis. The object
 * tree is walked at once, collecting meshes and their placement relative to the root; the drawing
 * is handed to the texture as a function to run later. That function fills each triangle into a
 * square image and then blurs the edges through the alpha. Overlapping triangles just set the same
 * texels again, so no depth or order is needed.
 */
#include "builders/geometry/silhouette.h"

#include "engine/render/mesh_renderer.h"

namespace skyrend {
namespace {

constexpr int kSide = 128;  // texels

struct Piece {
  std::shared_ptr<const Mesh> mesh;
  Mat4 toRoot;
};

void collect(Object& object, const Mat4& worldToRoot, std::vector<Piece>& pieces) {
  const Ref<MeshRenderer> renderer = object.get<MeshRenderer>();
  const bool solid = renderer && renderer->mesh && renderer->enabled() &&
                     !(renderer->material && renderer->material->seeThrough());
  if (solid) pieces.push_back({renderer->mesh, worldToRoot * object.matrix()});
  for (Object* child : object.children()) {
    // An inactive child hides its whole branch, whereas an object without a solid mesh of its own
    // is still searched for children.
    if (child->activeSelf()) collect(*child, worldToRoot, pieces);
  }
}

void cover(Image& image, const std::array<Vec2, 3>& corners) {
  const auto& [a, b, c] = corners;
  const auto leftOf = [](Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
  };
  // Limits the search to the part of the triangle's box inside the image; a triangle well outside
  // leaves the loops empty.
  const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)), 0.f);
  const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)), kSide - 1.f);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 point = Vec2(x, y) + 0.5f;
      const bool side = leftOf(a, b, point);
      // Being on the same side of all three edges means inside, whichever way the triangle winds.
      // If all the corners coincide the three tests agree everywhere, so that case is ruled out
      // first.
      if (a != b && side == leftOf(b, c, point) && side == leftOf(c, a, point)) {
        image.set(x, y, colors::kWhite);
      }
    }
  }
}

Image softened(const Image& sharp) {
  return Image::generate(kSide, kSide, [&](Vec2 uv) {
    float alpha = 0;
    for (int i = 0; i < 9; ++i) {
      // Steps through the 3 by 3 texels around this one; at the border the edge texels count again
      // in place of those outside.
      const glm::ivec2 texel =
          glm::clamp(glm::ivec2(uv * float{kSide}) + glm::ivec2(i % 3, i / 3) - 1, 0, kSide - 1);
      alpha += sharp.at(texel.x, texel.y).a / 9;
    }
    return colors::kWhite.withAlpha(alpha);
  });
}

}  // namespace

std::shared_ptr<Texture> silhouetteOf(Object& root, float halfSide) {
  std::vector<Piece> pieces;
  collect(root, inverse(root.matrix()), pieces);
  // Holds the meshes and matrices themselves, so drawing does not touch the objects, and later
  // movement does not show.
  const auto draw = [pieces = std::move(pieces), halfSide] {
    Image image(kSide, kSide);
    for (const auto& [mesh, toRoot] : pieces) {
      std::array<Vec2, 3> corners;
      for (std::size_t i = 0; i < mesh->indices.size(); ++i) {
        const Vec3 point = toRoot * Vec4(mesh->vertices[mesh->indices[i]].position, 1);
        // Maps -halfSide to 0 and +halfSide to 128, with +z towards the first row: for a halfSide
        // of 8, x = 4 lands at 96.
        corners[i % 3] = (Vec2(point.x, -point.z) / halfSide + 1.f) * (kSide / 2.f);
        if (i % 3 == 2) cover(image, corners);
      }
    }
    return softened(image);
  };
  return Texture::deferred(kSide, kSide, draw, Texture::Wrap::Clamp);
}

}  // namespace skyrend
