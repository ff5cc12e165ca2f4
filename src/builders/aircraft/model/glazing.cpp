/*
 * Turns lines on a glazed surface into thin painted tubes: the hoop and the stringer sample the
 * surface into a path, and both hand it to one helper that shades the tube and adds it with its
 * mirror image.
 */
#include "builders/aircraft/model/glazing.h"

namespace skyrend {
namespace {

constexpr float kBarRadius = 0.0105f;  // m, on a fighter
constexpr float kInnerShade = 0.3f;

/// Painted like the fuselage outside and dark inside.
void addBar(const ModelDraft& draft, ModelPiece& piece, const std::vector<Vec3>& path) {
  if (draft.coarse) return;
  // Up to a length of 9 the bar keeps its radius; at 36 it is twice as thick.
  Mesh bar = tube(path, kBarRadius * std::sqrt(std::max(draft.sheet.length / 9, 1.f)), 6);
  const bool crossesTheTop = path[0].x == 0 && path[1].x != 0;
  for (Vertex& vertex : bar.vertices) {
    if (crossesTheTop && vertex.uv.y == 0) vertex.position.x = 0;  // to meet its mirror image
    // Facing is judged from the pilot's eye: the blend's share reaches 1 at 0.1 and falls to 0 at
    // -0.4.
    const float outwards = dot(vertex.normal, normalized(vertex.position - draft.frame.eye));
    vertex.color = colors::kWhite.scaled(blend(kInnerShade, 1.f, 2 * outwards + 0.8f));
  }
  draft.skinBothSides(piece, bar);
}

}  // namespace

void addHoop(const ModelDraft& draft, ModelPiece& piece, const GlazedSurface& surface, float z,
             float lastAngle) {
  std::vector<Vec3> path;
  for (const float angle :
       evenly(0, lastAngle, roundToInt(lastAngle / (lastAngle > 90 ? 11.25f : 7.5f)))) {
    path.push_back(surface(z, angle));
  }
  addBar(draft, piece, path);
}

void addStringer(const ModelDraft& draft, ModelPiece& piece, const GlazedSurface& surface,
                 float angle, const std::vector<float>& stations) {
  std::vector<Vec3> path;
  for (const float z : stations) path.push_back(surface(z, angle));
  addBar(draft, piece, path);
}

}  // namespace skyrend
