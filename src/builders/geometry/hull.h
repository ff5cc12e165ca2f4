#pragma once

#include "engine/core.h"

namespace skyrend {

/// A cross-section of a hull, in metres.
struct HullSection {
  float z = 0;
  float halfWidth = 0;
  float top = 0;
  float bottom = 0;

  float middle() const { return (top + bottom) / 2; }
  float halfHeight() const { return (top - bottom) / 2; }
};

/// A streamlined body along z, faired through a few sections without overshooting any: a fuselage,
/// a nacelle, a canopy, a bomb. An end section of no width is rounded off.
class Hull {
 public:
  Hull() = default;
  /// At least two sections, from front to back. `boxiness` is the outline's exponent: 2 gives an
  /// ellipse, 4 nearly a rectangle. The centreline lies at `x`.
  explicit Hull(std::vector<HullSection> sections, float boxiness = 2, float x = 0);

  float front() const { return sections_.front().z; }
  float back() const { return sections_.back().z; }
  const std::vector<HullSection>& sections() const { return sections_; }
  /// Beyond an end, that end.
  HullSection at(float z) const;
  /// On the skin, `angle` degrees round from the top towards +x.
  Vec3 point(float z, float angle) const { return point(at(z), angle); }
  Vec3 point(const HullSection& section, float angle) const;
  /// The angle at which the upper skin lies `offset` from the centreline; 90 beyond the side.
  float angleAtOffset(float z, float offset) const;
  /// The angle at which the skin lies that share of the way from the middle to the top.
  float angleAtRise(float rise) const;
  /// Places for rings from `from` back to `to`: at most `spacing` apart, closer at a rounded end.
  std::vector<float> stations(float from, float to, float spacing) const;

 private:
  float faired(float HullSection::*measure, std::size_t span, float fraction) const;
  float slope(float HullSection::*measure, std::size_t index) const;

  std::vector<HullSection> sections_;
  float boxiness_ = 2;
  float x_ = 0;
};

}  // namespace skyrend
