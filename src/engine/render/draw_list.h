#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace skyrend {

class Camera;

/// One call of the graphics library. What it points to must last until the picture is drawn.
struct Draw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1};
  Bounds bounds;  ///< in the world
  const Instances* instances = nullptr;
  bool castsShadow = false;

  // Filled in by the list.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  int layer = 0;
  bool inView = true;  ///< otherwise it is listed only for its shadow
  float distance = 0;  ///< m, from the eye to its centre
  /// m that its vertices stand out from the middle of its model for each metre away from the eye,
  /// so that a small thing far off is never thinner than a pixel or so, even edge-on.
  float swelling = 0;
};

/// All that one camera draws in one picture, culled and in the order of drawing.
class DrawList {
 public:
  /// Shadow casters are also kept when they lie out of view but within `shadowReach` metres.
  void gather(const Camera& camera, float shadowReach = 0);
  const std::vector<Draw>& draws() const { return draws_; }

  // For renderers.
  const Camera& camera() const { return *camera_; }
  Vec3 eye() const { return eye_; }
  /// The distance that picks a level of detail. An orthographic view is as far as it is tall.
  float detailDistance(float distance) const;
  /// The width of a pixel at that point, in metres.
  float pixelSizeAt(Vec3 point) const;
  /// Whether it is in view, or near enough for its shadow to be.
  bool wants(const Bounds& bounds) const;
  void add(Draw draw);
  /// Takes geometry in world space that is made anew for each picture.
  Mesh& scratch() { return scratch_; }
  /// Adds a quad to it, given its centre and half its sides.
  void addSprite(Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv = {0, 0, 1, 1});
  /// Draws the triangles that were added to the scratch mesh since the last such call.
  void addScratch(const Material& material);

 private:
  void sort();

  const Camera* camera_ = nullptr;
  Frustum frustum_;
  Vec3 eye_;
  float pixelSize_ = 0;  ///< m, at 1 m for a perspective camera
  float shadowReach_ = 0;
  int layer_ = 0;  ///< of the renderer that is submitting
  float cullDistance_ = 0;
  float swelling_ = 0;  ///< of small things
  std::vector<Draw> draws_;
  Mesh scratch_;
  std::uint32_t scratchIndicesUsed_ = 0;
  std::size_t scratchVerticesUsed_ = 0;
};

}  // namespace skyrend
