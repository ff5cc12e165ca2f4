/*
 * Draws the land at a detail that follows the eye. The first submission surveys the whole map into
 * a tree of patches, from the smallest up, noting bounds, water and error. Each submission then
 * walks that tree for every copy of the map and skips, descends or draws. Meshes are made when
 * first drawn, shared by all copies and dropped after 20 s without use, while the surveyed tree
 * stays.
 */
#include "builders/maps/drawing/ground_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"

namespace skyrend {
namespace {

// The map's cells must be this many times a power of two, because the survey halves the stride
// down to 1.
constexpr int kPatchCells = 16;
constexpr float kAllowedError = 2.5f;    // pixels
constexpr float kOpenSeaDepth = 45;      // m; deeper water has the sea's own colour
constexpr float kAirfieldWeight = 0.2f;  // m of error for each metre between vertices
constexpr float kTrueWithin = 400;       // m; what vehicles touch must be what they see
constexpr double kKeptFor = 20;          // s
constexpr int kCopiesAround = 2;

}  // namespace

COMPONENT(GroundRenderer, BASE(Renderer), FIELDS(geography, inlandMaterial));

Bounds GroundRenderer::bounds() const {
  return Bounds::around(object().position(), Vec3(MapSheet::kSize / 2));
}

// The sea bed is flattened to 0, so its shape adds no error and patches of water can stay coarse.
float GroundRenderer::surfaceAt(glm::ivec2 cell) const {
  return std::max(geography->heights()->sample(cell.x, cell.y), 0.f);
}

GroundRenderer::Patch GroundRenderer::survey(glm::ivec2 corner, int stride) const {
  Patch patch{corner, stride};
  // Just one of the two loops runs: over quarters for a coarse patch, over vertices for one of
  // stride 1, whose error stays 0.
  for (int i = 0; i < 4 && stride > 1; ++i) {
    const glm::ivec2 offset = glm::ivec2(i % 2, i / 2) * (kPatchCells * stride / 2);
    const Patch& quarter = patch.quarters.emplace_back(survey(corner + offset, stride / 2));
    patch.bounds.include(quarter.bounds);
    patch.hasWater |= quarter.hasWater;
    patch.openSea &= quarter.openSea;
  }
  for (int i = 0; i < (kPatchCells + 1) * (kPatchCells + 1) && stride == 1; ++i) {
    const glm::ivec2 cell = corner + glm::ivec2(i % (kPatchCells + 1), i / (kPatchCells + 1));
    const float height = geography->heights()->sample(cell.x, cell.y);
    const Vec2 point = Geography::pointOf(cell.x, cell.y);
    patch.bounds.include({point.x, std::max(height, 0.f), point.y});
    patch.hasWater |= height < 1;
    patch.openSea &= height < -kOpenSeaDepth;
  }
  if (stride > 1 && !patch.openSea) patch.error = errorOf(patch);
  return patch;
}

// Needs quarters, so it is called only for strides above 1. Starting from the worst quarter keeps
// a patch's error from falling below that of its parts.
float GroundRenderer::errorOf(const Patch& patch) const {
  const int half = patch.stride / 2;
  float error = std::ranges::max_element(patch.quarters, {}, &Patch::error)->error;
  for (int row = 0; row <= 2 * kPatchCells; ++row) {
    for (int column = 0; column <= 2 * kPatchCells; ++column) {
      const glm::ivec2 cell = patch.corner + glm::ivec2(column, row) * half;
      // The ends are the patch's own vertices on either side of a point that it leaves out. At
      // stride 4, column 3 is 6 cells along, between vertices at 4 and 8. Where row and column are
      // both odd, the ends lie on a diagonal. The patch's own vertices compare with themselves and
      // give 0.
      const glm::ivec2 toEnds = glm::ivec2(column % 2, row % 2) * half;
      const float drawn = (surfaceAt(cell - toEnds) + surfaceAt(cell + toEnds)) / 2;
      error = std::max(error, std::abs(drawn - surfaceAt(cell)));
    }
  }
  // A coarse patch would bury the runway.
  const Vec3 center = patch.bounds.center();
  const float side = patch.bounds.size().x;
  const bool byAirfield = geography->distanceToAirfield({center.x, center.z}) < 0.75f * side;
  // With 100 m between vertices, the error counts as at least 20 m.
  return byAirfield && patch.stride > 2 ? std::max(error, kAirfieldWeight * side / kPatchCells)
                                        : error;
}

std::unique_ptr<Mesh> GroundRenderer::meshOf(const Patch& patch) const {
  auto mesh = std::make_unique<Mesh>();
  constexpr int kSide = kPatchCells + 3;  // with the skirt
  mesh->vertices.reserve(kSide * kSide);
  mesh->indices.reserve((kSide - 1) * (kSide - 1) * 6);
  const float skirt = Geography::kSpacing * static_cast<float>(patch.stride) / 2;
  // Columns first, which splits the cells along the same diagonal as the collider does.
  for (int column = -1; column <= kPatchCells + 1; ++column) {
    for (int row = -1; row <= kPatchCells + 1; ++row) {
      const glm::ivec2 within = glm::clamp(glm::ivec2(column, row), 0, kPatchCells);
      const glm::ivec2 cell = patch.corner + within * patch.stride;
      const Vec2 point = Geography::pointOf(cell.x, cell.y);
      // The outer ring repeats the edge vertices lower down, which makes the skirt vertical. It
      // never reaches more than 1 m below the sea.
      const float drop =
          within == glm::ivec2(column, row) ? 0 : std::min(skirt, surfaceAt(cell) + 1);
      mesh->add(
          {{point.x - patch.bounds.low.x, surfaceAt(cell) - drop, point.y - patch.bounds.low.z},
           kUp,
           Vec2(cell) / float{Geography::kCells}});
    }
  }
  mesh->joinGrid(kSide, kSide);
  return mesh;
}

void GroundRenderer::submit(DrawList& list) {
  if (!root_) root_ = survey({}, Geography::kCells / kPatchCells);
  const glm::ivec2 under =
      glm::round(Vec2(list.eye().x - object().position().x, list.eye().z - object().position().z) /
                 MapSheet::kSize);
  const bool endless = geography->sheet().endless;
  const int around = endless ? kCopiesAround : 0;
  for (int row = -around; row <= around; ++row) {
    for (int column = -around; column <= around; ++column) {
      const glm::ivec2 copy = endless ? under + glm::ivec2(column, row) : glm::ivec2();
      const Vec3 center = object().position() + Vec3(copy.x, 0, copy.y) * MapSheet::kSize;
      // Odd copies are mirrored, so that heights agree along each shared edge. In C++ -1 % 2 is
      // -1, so negative odd copies are mirrored too.
      submit(list, *root_,
             glm::scale(glm::translate(Mat4(1), center),
                        {copy.x % 2 ? -1 : 1, 1, copy.y % 2 ? -1 : 1}));
    }
  }
  if (Clock::frameCount() % Clock::kFramesPerSecond == 0) dropUnused(*root_);
}

void GroundRenderer::submit(DrawList& list, Patch& patch, const Mat4& model) {
  const Bounds bounds = patch.bounds.transformed(model);
  if (patch.openSea || !list.wants(bounds)) return;
  // Taken at the point of the bounds nearest to the eye, where an error shows most. At 0.2 m a
  // pixel and a detail of 1, up to 0.5 m of error passes.
  const float pixel = list.pixelSizeAt(glm::clamp(list.eye(), bounds.low, bounds.high));
  const bool tooCoarse = patch.error * RenderSettings::quality().detail > kAllowedError * pixel ||
                         bounds.distanceTo(list.eye()) < kTrueWithin;
  if (tooCoarse && !patch.quarters.empty()) {
    for (Patch& quarter : patch.quarters) submit(list, quarter, model);
    return;
  }
  if (!patch.mesh) patch.mesh = meshOf(patch);
  patch.lastDrawn = Clock::unscaled();
  list.add({patch.mesh.get(), patch.hasWater ? material.get() : inlandMaterial.get(),
            glm::translate(model, horizontal(patch.bounds.low)), bounds});
}

void GroundRenderer::dropUnused(Patch& patch) {
  // A patch drawn in this frame has a fresh time, so no mesh that was just put in the draw list is
  // freed here.
  if (Clock::unscaled() - patch.lastDrawn > kKeptFor) patch.mesh.reset();
  for (Patch& quarter : patch.quarters) dropUnused(quarter);
}

}  // namespace skyrend
