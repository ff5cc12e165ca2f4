#pragma once

#include "engine/ui/box.h"

namespace skyrend {

/// Where the children go along a line when none of them grows.
enum class Justify { Start, Center, End, Spread };

/// What rows, columns and grids share.
class Layout : public Box {
 public:
  std::optional<float> gap;  ///< in place of the style's
  Justify justify = Justify::Start;

 protected:
  float spacing() const { return gap.value_or(look().gap); }
  void layoutInputs(LayoutInputs& inputs) const override;
  float gapsBetween(std::size_t count) const;
  /// Sets the children one after another along the axis (0 across, 1 down).
  std::vector<Slot> lineUp(std::vector<float> lengths, int axis, Vec2 innerSize) const;
  /// Deals what is left of `room` to the children that grow.
  void shareOut(std::vector<float>& lengths, float room) const;
};

/// Children from left to right. When they do not fit, those without a given width shrink.
class Row final : public Layout {
 private:
  float contentWidth() override;
  float contentHeight(float innerWidth) override;
  std::vector<Slot> arrange(Vec2 innerSize) override;
  std::vector<float> widthsWithin(float room);
};

/// Children from top to bottom.
class Column : public Layout {
 protected:
  float contentHeight(float innerWidth) override;
  std::vector<Slot> arrange(Vec2 innerSize) override;
};

/// Children in cells of equal width, line by line.
class Grid final : public Layout {
 public:
  int columns = 2;

 private:
  float contentWidth() override;
  float contentHeight(float innerWidth) override;
  std::vector<Slot> arrange(Vec2 innerSize) override;
  void layoutInputs(LayoutInputs& inputs) const override;
};

}  // namespace skyrend
