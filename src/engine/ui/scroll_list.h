#pragma once

#include "engine/ui/layouts.h"
#include "engine/ui/pointer.h"

namespace skyrend {

/// A column that scrolls by the wheel or a drag. Give it a `height`, or let it `grow`.
class ScrollList final : public Column, public PointerListener {
 public:
  ScrollList() { clip = true; }

  void scrollToTop() { offset_ = 0; }
  /// Also past rows that were only just added.
  void scrollToBottom() { offset_ = kInfinity; }
  /// Canvas units; positive shows later rows.
  void scrollBy(float distance) { offset_ += distance; }
  bool overflows() const { return overflow_ > 0; }

  void draw(Painter& painter) override;

 private:
  std::string_view defaultStyle() const override { return "list"; }
  std::vector<Slot> arrange(Vec2 innerSize) override;
  void layoutInputs(LayoutInputs& inputs) const override;
  void onPointerPress(const Pointer& pointer) override;
  void onPointerDrag(const Pointer& pointer) override;

  float offset_ = 0;
  float overflow_ = 0;  ///< how much higher the rows are than the list
  bool onBar_ = false;  ///< the drag began on the scroll bar
};

}  // namespace skyrend
