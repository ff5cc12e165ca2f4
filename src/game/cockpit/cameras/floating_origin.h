#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraManager;

/// Keeps the main camera near the origin, where floats are fine, by moving the whole
/// world. So a position that must keep its meaning is taken relative to "SeaLevel".
class FloatingOrigin final : public Component {
 public:
  static inline bool isActive = true;  ///< no shift happens while it is cleared

  Ref<CameraManager> camMan;

 private:
  void onCreate() override;
  void SlowUpdate();
};

}  // namespace skyrend
