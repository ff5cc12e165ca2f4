/*
 * Opens a list of options in a canvas of its own when the control is clicked, and closes it when
 * an option is picked, when a press that reached the list's own object is released, or when the
 * control is disabled. `list_` holds the open list and is empty otherwise. A pick goes through
 * setValue, which clamps the index and calls onChange if it differs.
 */
#include "engine/ui/dropdown.h"

#include "engine/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painting.h"
#include "engine/ui/scroll_list.h"

namespace skyrend {
namespace {

constexpr int kAboveAllPanels = 30000;
constexpr float kClearance = 4;  // canvas units

/// Hangs the list below the control, or above it where there is more room.
void hang(ScrollList& list, const Box& control, const Box& screen) {
  const float scale = Canvas::pixelsPerUnit();
  const Rect rect = control.placement().rect;
  const float roomBelow = screen.placement().clip.height - rect.y - rect.height;
  const bool below = roomBelow >= rect.y;
  // Pixels become canvas units here. On a screen 1080 high at scale 2, a control at y 900 and 40
  // high has 140 below it, so the list hangs above: (140 + 40) / 2 + 4 = 94 units from the bottom.
  const float start = ((below ? rect.y : roomBelow) + rect.height) / scale + kClearance;
  list.anchor = below ? Anchor::TopLeft : Anchor::BottomLeft;
  list.margin = {rect.x / scale, below ? start : kClearance, 0, below ? kClearance : start};
  list.width = rect.width / scale;
}

}  // namespace

COMPONENT(Dropdown, BASE(Control), FIELDS(options, value, onChange), CALLED(setValue));

void Dropdown::setValue(int index) {
  // Without options the upper bound is -1, and the outer max turns it into 0.
  const int allowed = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (allowed == value) return;
  value = allowed;
  onChange(value);
}

void Dropdown::layoutInputs(LayoutInputs& inputs) const {
  Control::layoutInputs(inputs);
  inputs.add(value);
  inputs.add(options.size());
  for (const std::string& option : options) inputs.add(option);
}

std::string Dropdown::chosen() const {
  return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::onClicked() {
  if (options.empty()) return;
  list_ = object().addChild("Dropdown List");
  list_->add<Canvas>().order = kAboveAllPanels;
  list_->add<PointerEvents>().onRelease.add([this](const Value&) { close(); });

  auto& rows = list_->addChild("Options").add<ScrollList>();
  rows.style = Style::named("popup");
  hang(rows, *this, *getAbove<Canvas>());
  for (int index = 0; index < std::ssize(options); ++index) {
    auto& row = rows.object().addChild("Option").add<Button>();
    row.style = Style::named("option");
    row.text = options[index];
    row.selected = index == value;
    row.onClick.add([this, index](const Value&) {
      // Closing first means that onChange handlers run with `list_` already empty.
      close();
      setValue(index);
    });
  }
}

void Dropdown::close() {
  // Emptied before destroy, so a nested call finds nothing to destroy again.
  if (list_) std::exchange(list_, nullptr)->destroy();
}

void Dropdown::draw(Painter& painter) {
  Control::draw(painter);
  const Rect rect = placement().rect;
  const float scale = placement().scale;
  const Vec2 center(rect.x + rect.width - insets().right * scale / 2, rect.center().y);
  paintIcon(painter, "down", center, textSize() * scale, faded(look().accent));
}

}  // namespace skyrend
