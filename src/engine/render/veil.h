#pragma once

#include <functional>

#include "engine/math/math.h"

namespace skyrend {

/// What hides the things behind it from the eye without being solid, such as a cloud, for the
/// screen file, which leaves out what no player can see. Its owner holds one while it is drawn.
class Veil {
 public:
  /// Whether the veil lies between the eye and the point.
  using Hides = std::function<bool(Vec3 eye, Vec3 point)>;

  explicit Veil(Hides hides);
  ~Veil();
  Veil(const Veil&) = delete;
  Veil& operator=(const Veil&) = delete;

  /// Whether any veil that is held hides the point from the eye.
  static bool anyHides(Vec3 eye, Vec3 point);

 private:
  Hides hides_;
};

}  // namespace skyrend
