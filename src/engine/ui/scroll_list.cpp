/*
 * Lays rows out as a column, shifted up by the scroll offset, with a bar where they do not fit.
 * Scrolling only changes `offset_`; arrange clamps it against the `overflow_` it has just
 * measured, so in between the offset may be out of range or infinite.
 */
#include "engine/ui/scroll_list.h"

#include "engine/core.h"
#include "engine/ui/painting.h"

namespace skyrend {
namespace {

// Canvas units.
constexpr float kBarWidth = 5;
constexpr float kBarLane = 12;

}  // namespace

COMPONENT(ScrollList, BASE(Column), CALLED(scrollToBottom), UNSENT(scrollToTop));

std::vector<Box::Slot> ScrollList::arrange(Vec2 innerSize) {
  constexpr float kRounding = 0.5f;
  const bool fits = contentHeight(innerSize.x) <= innerSize.y + kRounding;
  // The bar's lane narrows the rows, which can make them wrap higher, so the next line measures
  // again.
  if (!fits) innerSize.x -= kBarLane;
  overflow_ = fits ? 0 : contentHeight(innerSize.x) - innerSize.y;
  offset_ = clamp(offset_, 0, overflow_);
  std::vector<Slot> slots = Column::arrange(innerSize);
  for (Slot& slot : slots) slot.rect.y -= offset_;
  return slots;
}

void ScrollList::layoutInputs(LayoutInputs& inputs) const {
  Column::layoutInputs(inputs);
  inputs.add(offset_);
}

void ScrollList::onPointerPress(const Pointer& pointer) {
  const Rect area = innerRect();
  onBar_ = pointer.position.x > area.x + area.width - kBarLane * placement().scale;
}

void ScrollList::onPointerDrag(const Pointer& pointer) {
  const float shown = std::max(size().y, 1.f);
  // Pointers count upwards, so dragging the content up shows later rows, while the bar is dragged
  // down for them. With 200 shown and 600 over, the gearing is -4: 10 units down the bar scroll by
  // 40.
  const float gearing = onBar_ ? -(shown + overflow_) / shown : 1;
  scrollBy(pointer.delta.y / placement().scale * gearing);
}

void ScrollList::draw(Painter& painter) {
  Box::draw(painter);
  if (!overflows()) return;
  const float scale = placement().scale;
  const Rect area = innerRect();
  Rect bar{area.x + area.width - kBarWidth * scale, area.y, kBarWidth * scale, area.height};
  paintPlate(painter, bar, bar.width / 2, faded(look().track));
  bar.height *= area.height / (area.height + overflow_ * scale);
  bar.y += (area.height - bar.height) * offset_ / overflow_;
  paintPlate(painter, bar, bar.width / 2, faded(look().accent));
}

}  // namespace skyrend
