/*
 * Gives controls their look from the pointer's state, turns a press released inside into a click,
 * and lists the running buttons. The pointer callbacks only count, and `look` reads the counts.
 */
#include "engine/ui/button.h"

#include "engine/core.h"

namespace skyrend {
namespace {

std::vector<Button*> runningButtons;

}  // namespace

COMPONENT(Control, BASE(Text));
COMPONENT(Button, BASE(Control), FIELDS(onClick, selected));

// Enabling or disabling a button changes the vector behind this span, so do not keep it across
// either.
std::span<Button* const> Button::all() { return runningButtons; }

void Button::onEnable() { runningButtons.push_back(this); }

void Button::onDisable() { std::erase(runningButtons, this); }

const Look& Control::look() const {
  using State = Style::State;
  // Disabled outranks pressed, and pressed outranks hover.
  State state = State::Normal;
  if (!placement().interactive) {
    state = State::Disabled;
  } else if (pressed()) {
    state = State::Pressed;
  } else if (hovers_ > 0) {
    state = State::Hover;
  }
  return currentStyle().look(state, lit());
}

void Control::onPointerEnter(const Pointer& /*pointer*/) { ++hovers_; }

void Control::onPointerExit(const Pointer& /*pointer*/) { --hovers_; }

void Control::onPointerPress(const Pointer& /*pointer*/) { ++presses_; }

void Control::onPointerRelease(const Pointer& pointer) {
  --presses_;
  if (pointer.inside && running()) {
    sendUp("OnControlClicked");
    onClicked();
  }
}

}  // namespace skyrend
