#pragma once

#include <span>

#include "engine/math/noise.h"

namespace skyrend {

/// The grid of streets that all towns share. The ground's texture and the houses that stand on it
/// are both made from it. It is bent, as in content/shaders/ground.frag, so that no street is dull.
struct StreetPlan {
  static constexpr float kLot = 32;         ///< m; four of them make a block
  static constexpr int kLots = 32;          ///< after which the plan repeats
  static constexpr float kBend = 260;       ///< m
  static constexpr float kBendScale = 900;  ///< m to a radian

  struct House {
    Vec2 center;  ///< on the plan
    Vec2 size;
    float roof;    ///< 0 to 1, picks a colour
    float height;  ///< 0 to 1
  };

  static Vec2 toMap(Vec2 onPlan) {
    Vec2 point = onPlan;
    for (int i = 0; i < 6; ++i)
      point = onPlan - kBend * glm::sin(Vec2(point.y, point.x) / kBendScale);
    return point;
  }

  /// The block of a lot is built on where the land cover's `town` exceeds this.
  static float thresholdOf(glm::ivec2 lot) { return 0.08f + chance(lot & ~1, 0); }

  static House houseOn(glm::ivec2 lot) {
    const Vec2 size(12 + 5 * chance(lot, 1), 17 + 10 * chance(lot, 2));
    const Vec2 towardsMiddle = 2.f - 4.f * Vec2(lot & 1);
    return {(Vec2(lot) + 0.5f) * kLot + towardsMiddle,
            chance(lot, 3) < 0.5f ? size : Vec2(size.y, size.x), chance(lot, 4), chance(lot, 5)};
  }

  static float chance(glm::ivec2 lot, int salt) {
    return cellNoise(lot.x & (kLots - 1), lot.y & (kLots - 1), salt);
  }
};

/// One of the colours, by a number from 0 to just below 1.
inline Color pick(std::span<const Color> colors, float chance) {
  return colors[static_cast<std::size_t>(chance * static_cast<float>(colors.size()))];
}

}  // namespace skyrend
