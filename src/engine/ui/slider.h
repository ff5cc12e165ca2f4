#pragma once

#include "engine/ui/button.h"

namespace skyrend {

class Slider final : public Control {
 public:
  float value = 0;  ///< writing it directly reports nothing
  float min = 0;
  float max = 1;
  bool whole = false;     ///< whole numbers only
  bool vertical = false;  ///< `min` is at the bottom
  Binding onChange;       ///< with the new value

  /// Clamps, and reports a real change.
  void setValue(float wanted);
  /// Those that are running, in no particular order.
  static std::span<Slider* const> all();

  void draw(Painter& painter) override;

 private:
  std::string_view defaultStyle() const override { return "slider"; }
  void onEnable() override;
  void onDisable() override;
  float contentWidth() override;
  float contentHeight(float innerWidth) override;
  void layoutInputs(LayoutInputs& inputs) const override;
  void onPointerPress(const Pointer& pointer) override;
  void onPointerDrag(const Pointer& pointer) override;
};

/// Shows a fraction: a stat, or progress.
class Bar final : public Box {
 public:
  float value = 0;  ///< drawn clamped to 0..1

  void draw(Painter& painter) override;

 private:
  std::string_view defaultStyle() const override { return "bar"; }
};

}  // namespace skyrend
