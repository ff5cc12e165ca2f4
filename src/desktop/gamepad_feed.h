#pragma once

#include "engine/core.h"
#include "engine/input/input.h"

namespace skyrend {

/// A stick's axis without the slack around its centre.
float padStick(PadAxis axis);

/// Tells the gamepad controller on its object when a pad comes or goes, and moves its cursor
/// wherever there is nothing to fly.
class GamePadNotifier final : public Component {
 private:
  void onFrame() override;
  void moveCursor();

  bool connected_ = false;
};

/// Hands the pad's trigger and buttons to the battle's gamepad mapping on its object.
class GamePadFeed final : public Component {
 private:
  void onFrame() override;
};

}  // namespace skyrend
