#pragma once

#include "engine/physics/collider.h"

namespace skyrend {

/// An upright capsule that goes where it is told, slides along walls and stands on the ground. It
/// feels no forces, and enters triggers.
class CharacterController final : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;      ///< m
  float height = 2;         ///< m
  float stepHeight = 0.3f;  ///< m; it walks up anything lower

  /// By a displacement in world axes.
  void move(Vec3 displacement);
  /// The last move ended on the ground.
  bool grounded() const { return grounded_; }

  Geometry geometry() const override;
  bool movesItself() const override { return true; }

 private:
  Vec3 slideAlongWalls(Vec3 knee, Vec3 stride) const;

  bool grounded_ = false;
};

}  // namespace skyrend
