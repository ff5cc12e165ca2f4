#pragma once

// Aids for trying out a scene.

#include "engine/scene/component.h"

namespace skyrend {

/// Logs a layer mask as a number.
class TestScript final : public Component {
 public:
  LayerMask layer = 0;

 private:
  void onStart() override;
};

/// Raises `test` for one frame, some seconds after its start.
class ErrorReporter final : public Component {
 public:
  bool test = false;

 private:
  void onStart() override;
  void onFrame() override { test = false; }
  void SlowStart() { test = true; }
};

}  // namespace skyrend
