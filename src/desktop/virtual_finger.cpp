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

}  // namespace

bool VirtualFinger::canReach(Object& control) {
  if (!control.active()) return false;
  if (const auto receiver = control.get<TouchReceiver>()) {
    return receiver->touchEventTarget && Clock::scale() > 0;
  }
  const auto box = control.get<Box>();
  return box && Ui::receiverAt(box->screenRect().center()) == Ref<Object>(control);
}

void VirtualFinger::press(Object& control) {
  control_ = control;
  down_ = true;
  if (const auto receiver = control.get<TouchReceiver>()) receiver->touchDown({});
  tell(control, &PointerListener::onPointerPress);
}

void VirtualFinger::release() {
  down_ = false;
  const Ref<Object> control = std::exchange(control_, nullptr);
  if (!control) return;
  if (const auto receiver = control->get<TouchReceiver>()) receiver->touchUp({});
  tell(*control, &PointerListener::onPointerRelease);
}

}  // namespace skyrend
