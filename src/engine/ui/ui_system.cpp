/*
 * Lays out the canvases on demand and routes touches, mouse and keys to the widgets. At the start
 * of a frame it drops finished presses, feeds the focused field, follows each touch and then the
 * mouse. A position leads to the topmost box that stops the pointer, and from there up the tree to
 * the first object with listeners. Presses and hovers are kept by pointer id together with their
 * listeners, so the later events go to those who got the first one.
 */
#include "engine/ui/ui_system.h"

#include <ranges>

#include "engine/core.h"
#include "engine/device/screen.h"
#include "engine/render/overlay.h"
#include "engine/ui/widgets.h"

namespace skyrend {
namespace {

// Canvas units.
constexpr float kScrollThreshold = 10;
constexpr float kWheelStep = 56;

/// The nearest list at or above the box that has anything to scroll, on the same canvas.
Ref<ScrollList> listAround(Ref<Box> box) {
  // A list with nothing to scroll is passed over, so that an outer one can take the movement. The
  // walk ends below the canvas object.
  if (!box) return nullptr;
  for (Ref<Object> object = box->object(); object && !object->get<Canvas>();
       object = object->parent()) {
    const Ref<ScrollList> list = object->get<ScrollList>();
    if (list && list->overflows()) return list;
  }
  return nullptr;
}

}  // namespace

UiSystem::UiSystem() { Overlay::setTopLayer(Ui::draw); }

// Ui::draw asks for this system, so it must not stay registered once the system is gone.
UiSystem::~UiSystem() { Overlay::setTopLayer({}); }

const std::vector<Ref<Box>>& UiSystem::layOut() {
  laidOutIn_ = Clock::frameCount();
  stack_ = canvases_;
  // Stable, so canvases of equal order stay as they were added, the later one on top.
  std::ranges::stable_sort(stack_, {}, [](Ref<Canvas> canvas) { return canvas->order; });
  const Rect rect{0, 0, Screen::size().x, Screen::size().y};
  const Placement screen{.rect = rect, .clip = rect, .scale = Canvas::pixelsPerUnit()};
  const auto placesAgain = [&](Ref<Canvas> canvas) { return canvas->placeAgain(screen); };
  // The cheap way needs an unchanged box list and every canvas able to place its boxes again. If
  // one cannot, all are gathered afresh, as they share one list.
  if (!keepsItsBoxes() || !std::ranges::all_of(stack_, placesAgain)) layOutAfresh(screen);
  return boxes_;
}

bool UiSystem::keepsItsBoxes() {
  // Differs when a canvas came, went or changed its place in the order.
  if (stack_ != laidOutStack_) return false;
  return std::ranges::none_of(
      stack_, [](Ref<Canvas> canvas) { return canvas->review() == Box::Change::Boxes; });
}

void UiSystem::layOutAfresh(const Placement& screen) {
  boxes_.clear();
  for (const Ref<Canvas> canvas : stack_) {
    canvas->gather();
    canvas->place(screen, boxes_);
  }
  laidOutStack_ = stack_;
}

const std::vector<Ref<Box>>& UiSystem::layOutOnce() {
  return laidOutIn_ == Clock::frameCount() ? boxes_ : layOut();
}

Ref<Box> UiSystem::boxAt(Vec2 position) {
  // Positions count from the bottom, placements from the top: on a screen 720 high, y 700 becomes
  // 20.
  const Vec2 point(position.x, Screen::size().y - position.y);
  for (const Ref<Box> box : layOutOnce() | std::views::reverse) {
    if (!box || !box->running()) continue;
    const Placement& placed = box->placement();
    if (placed.rect.contains(point) && placed.clip.contains(point) && box->stopsPointer()) {
      return box;
    }
  }
  return nullptr;
}

Ref<Object> UiSystem::receiverAt(Vec2 position) {
  const Ref<Box> box = boxAt(position);
  // A box that is not interactive still blocks: the press does not pass to what lies beneath it.
  if (!box || !box->placement().interactive) return nullptr;
  for (Ref<Object> object = box->object(); object; object = object->parent()) {
    if (!listenersOn(object).empty()) return object;
    // Checked after the listeners, so those on the canvas object itself still count, but nothing
    // above it does.
    if (object->get<Canvas>()) break;
  }
  return nullptr;
}

bool UiSystem::holdsTouch(int id) const { return presses_.contains(id); }

void UiSystem::onFrameBegin() {
  // Lifted presses go only now, so holdsTouch() stayed true for the rest of the frame in which the
  // finger left.
  std::erase_if(presses_, [](const auto& entry) { return entry.second.lifted; });
  feedKeyboard();
  for (const Touch& touch : Input::touches()) follow(touch);
  followMouse();
}

void UiSystem::feedKeyboard() {
  if (focus && !focus->running()) focus = nullptr;
  // Noted before edit(), so typing() still holds in the frame whose Return or Escape ends the
  // editing.
  typedThisFrame_ = static_cast<bool>(focus);
  if (!focus) return;
  const Ref<TextField> field = focus;
  field->guarded([&] {
    // What edit() sets off may move the focus to another field, which must then keep it.
    if (!field->edit() && focus == field) focus = nullptr;
  });
}

void UiSystem::follow(const Touch& touch) {
  Pointer pointer{touch.id, touch.position, touch.delta};
  const Ref<Object> under = receiverAt(touch.position);
  hover(pointer, under);
  if (touch.phase == TouchPhase::Began) return beginPress(pointer);

  if (const auto found = presses_.find(touch.id); found != presses_.end()) {
    Press& press = found->second;
    // Lets the listeners tell a release over the receiver from one elsewhere.
    pointer.inside = under == press.receiver && touch.phase != TouchPhase::Cancelled;
    if (touch.delta != Vec2()) continuePress(press, pointer);
    press.lifted = touch.lifted();
    if (press.lifted) {
      tell(press.listeners, &PointerListener::onPointerRelease, pointer);
      // Another finger that is lifted in this frame must find what this one has closed or covered.
      layOut();
    }
  }
  if (touch.lifted()) hover(pointer, nullptr);
}

void UiSystem::beginPress(const Pointer& pointer) {
  const Ref<Box> box = boxAt(pointer.position);
  const Ref<Object> receiver = receiverAt(pointer.position);
  // Comes before the test for a box, so a press beside the whole UI also ends the typing.
  if (focus && Ref<Object>(focus->object()) != receiver) focus = nullptr;
  if (!box) return;
  const bool dragsItself = receiver && (receiver->get<Slider>() || receiver->get<ScrollList>());
  // Stored even without a receiver: the touch then still counts as the UI's, and can still scroll
  // a list around the box.
  const Press& press = presses_[pointer.id] = {
      receiver, listenersOn(receiver), dragsItself ? nullptr : listAround(box), pointer.position};
  tell(press.listeners, &PointerListener::onPointerPress, pointer);
}

void UiSystem::continuePress(Press& press, Pointer pointer) {
  // Straight vertical distance from where the press began, in canvas units: 30 pixels at 2 pixels
  // per unit are 15, enough to scroll.
  const float travel = std::abs(pointer.position.y - press.origin.y) / Canvas::pixelsPerUnit();
  if (press.list && travel > kScrollThreshold) {
    // The first receiver is told of a release outside it, then the list gets a press at the
    // original point and the drag below.
    pointer.inside = false;
    tell(press.listeners, &PointerListener::onPointerRelease, pointer);
    // Emptying `list` makes the handover happen once per press.
    press.receiver = std::exchange(press.list, nullptr)->object();
    press.listeners = listenersOn(press.receiver);
    tell(press.listeners, &PointerListener::onPointerPress, {pointer.id, press.origin});
  }
  tell(press.listeners, &PointerListener::onPointerDrag, pointer);
}

void UiSystem::followMouse() {
  const std::optional<Vec2> mouse = Input::mousePosition();
  const auto isDown = [](const Touch& touch) { return touch.id == 0 && !touch.lifted(); };
  // The mouse shares id 0 with the first touch; while that is down, the two would fight over one
  // hover entry.
  if (!mouse || std::ranges::any_of(Input::touches(), isDown)) return;
  hover({0, *mouse}, receiverAt(*mouse));
  if (Input::wheel() == 0) return;
  // Starts from the box, not the receiver, so the wheel also works over boxes that nobody listens
  // to.
  if (const Ref<ScrollList> list = listAround(boxAt(*mouse))) {
    list->scrollBy(-Input::wheel() * kWheelStep);
  }
}

void UiSystem::hover(const Pointer& pointer, Ref<Object> receiver) {
  Hover& current = hovers_[pointer.id];
  if (current.receiver == receiver) return;
  tell(current.listeners, &PointerListener::onPointerExit, pointer);
  // Replaced after the exit is told, so that the exit reaches the old listeners and the enter the
  // new ones.
  current = {receiver, listenersOn(receiver)};
  tell(current.listeners, &PointerListener::onPointerEnter, pointer);
}

UiSystem::Listeners UiSystem::listenersOn(Ref<Object> object) {
  Listeners listeners;
  if (!object) return listeners;
  for (const auto& component : object->components()) {
    if (component->enabled() && dynamic_cast<PointerListener*>(component.get())) {
      listeners.emplace_back(*component);
    }
  }
  return listeners;
}

void UiSystem::tell(const Listeners& listeners, Event event, const Pointer& pointer) {
  for (const Ref<Component> listener : listeners) {
    // An earlier listener may have destroyed this one.
    if (!listener) continue;
    listener->guarded([&] { (dynamic_cast<PointerListener&>(*listener).*event)(pointer); });
  }
}

}  // namespace skyrend
