/*
 * Turns the keys and pad button of an action into a press and a release of one on-screen control.
 * A fresh stroke in follow() picks the first reachable control, in the order of the action's
 * names, and press() remembers it. release() therefore reaches the control that was pressed, even
 * if another would be picked by then.
 */
#include "desktop/virtual_finger.h"

#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/cockpit/controls/touch_receiver.h"

namespace skyrend {
namespace {

constexpr Pointer kPointer{.id = -1, .position = {}, .delta = {}};

/// A slider would jump to the pointer, so of its object only the game's components hear the press.
void tell(Object& control, void (PointerListener::*event)(const Pointer&)) {
  for (const auto listener : control.allBelow<Component>(Search::All)) {
    auto* pointerListener = dynamic_cast<PointerListener*>(listener.get());
    if (!pointerListener || &listener->object() != &control) continue;
    if (&listener->type() != registeredType<Slider>) (pointerListener->*event)(kPointer);
  }
}

Object* firstInReach(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    for (Object* control : Scene::objects()) {
      if (control->name() == name && VirtualFinger::canReach(*control)) return control;
    }
  }
  return nullptr;
}

}  // namespace

bool VirtualFinger::canReach(Object& control) {
  if (!control.active()) return false;
  if (const auto receiver = control.get<TouchReceiver>()) {
    // A touch receiver is judged by its own flag and the clock alone: with time stopped it cannot
    // be pressed.
    return receiver->touchEventTarget && Clock::scale() > 0;
  }
  const auto box = control.get<Box>();
  return box && Ui::receiverAt(box->screenRect().center()) == Ref<Object>(control);
}

void VirtualFinger::follow(const KeyMap::Action& action) {
  const bool held =
      std::ranges::any_of(action.keys, Input::held) || (action.pad && Input::padHeld(*action.pad));
  // Runs in every frame without a held key; after the first, control_ is null and nothing is sent.
  if (!held) return release();
  const bool struck = std::ranges::any_of(action.keys, Input::pressed) ||
                      (action.pad && Input::padPressed(*action.pad));
  // A second key of the action struck while the first is held does not press again.
  if (!struck || Ui::typing() || down_) return;
  Object* control = firstInReach(action.controls);
  if (!control) return;
  // Steps by one and starts over past the top: from 0 to 3 it goes 0, 1, 2, 3, 0.
  if (const auto notched = control->get<Slider>())
    notched->setValue(notched->value < notched->max ? notched->value + 1 : notched->min);
  press(*control);
}

void VirtualFinger::press(Object& control) {
  control_ = control;
  down_ = true;
  if (const auto receiver = control.get<TouchReceiver>()) receiver->touchDown({});
  tell(control, &PointerListener::onPointerPress);
}

void VirtualFinger::release() {
  down_ = false;
  // Cleared before the events go out, so a listener that leads back here finds nothing left to
  // release.
  const Ref<Object> control = std::exchange(control_, nullptr);
  if (!control) return;
  if (const auto receiver = control->get<TouchReceiver>()) receiver->touchUp({});
  tell(*control, &PointerListener::onPointerRelease);
}

}  // namespace skyrend
