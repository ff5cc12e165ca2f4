#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace skyrend {

class Mesh;

/// The base of bands that turn to face the camera. The texture's u runs from start to end. The
/// plain material is "materials/Line"; "materials/SmokeTrail" and "materials/Glow" have soft edges.
class Ribbon : public Renderer {
 public:
  float startWidth = 0.1f;  ///< m
  float endWidth = 0.1f;    ///< m
  Color startColor;
  Color endColor;
  float minPixels = 0;  ///< keeps a far tracer from thinning to nothing, and gives it a head

 protected:
  struct Knot {
    Vec3 position;  ///< in the world
    float along;    ///< 0 at the start, 1 at the end
  };

  Bounds boundsOf(std::span<const Knot> knots) const;
  void submitKnots(DrawList& list, std::span<const Knot> knots);
  std::shared_ptr<Material> plainMaterial() const override;

 private:
  void addHead(Mesh& mesh, const DrawList& list, Vec3 position) const;
};

/// A band through given points.
class LineRenderer final : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;  ///< such points follow origin shifts

  Bounds bounds() const override { return boundsOf(knots()); }
  void submit(DrawList& list) override { submitKnots(list, knots()); }
  void shift(Vec3 offset) override;

 private:
  std::vector<Knot> knots() const;
};

/// A band that starts at its object and ends where that was a while ago.
class TrailRenderer final : public Ribbon {
 public:
  float time = 1;     ///< s
  float spacing = 2;  ///< m, the least between two recorded points
  bool emitting = true;

  void clear() { marks_.clear(); }

  Bounds bounds() const override { return boundsOf(knots()); }
  void submit(DrawList& list) override { submitKnots(list, knots()); }
  void shift(Vec3 offset) override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void onDisable() override;
  void onLateFrame() override;
  std::vector<Knot> knots() const;

  std::vector<Mark> marks_;  ///< the oldest first
};

}  // namespace skyrend
