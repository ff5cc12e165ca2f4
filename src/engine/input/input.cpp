/*
 * Queues discrete input as it arrives and replays it at the start of a frame. InputFeed wraps each
 * such event in a closure; InputState first forgets what lasted one frame, then runs the closures
 * in order until one returns false. That one stays at the head of the queue and is tried again
 * next frame, with the rest behind it. Accelerations, axes and the pad's connection skip the queue
 * and go straight into the state that Input reads.
 */
#include "engine/input/input.h"

#include <SDL_keyboard.h>

#include <deque>
#include <unordered_set>

#include "engine/core.h"

namespace skyrend {
namespace {

constexpr long kMouseFinger = -1;
constexpr Vec3 kFlat{0, 0, -1};

// An offset to add to kFlat, not a whole acceleration. Pitch 0.6 gives (0, 0.5, -0.5), which
// setTilt turns into (0, 0.5, -1.5).
Vec3 tiltFor(float roll, float pitch) {
  constexpr float kInputPerG = 1.2f;
  return Vec3(roll, pitch, -pitch) / kInputPerG;
}

// The prefix keeps the pad's A or Left apart from the keyboard's, since both live in the same
// sets.
Name keyOf(PadButton button) { return "Pad " + std::string(enumName(button)); }

class InputState final : public System {
 public:
  static constexpr int kOrder = -1000;

  /// False if the event must wait for the next frame, with all that follow it.
  using Event = std::function<bool()>;

  void onFrameBegin() override {
    // Clear first: the events replayed next mark what is new. If Space goes down and up between
    // two frames, the press runs now and the release returns false, to go through in the next
    // frame.
    forgetLastFrame();
    while (!events.empty() && events.front()()) events.pop_front();
  }

  bool applyKey(Name key, bool down) {
    // Nothing changes, so this never waits: a second press is the keyboard's repeat, a second
    // release is dropped.
    if (down == held.contains(key)) {
      if (down) repeated.insert(key);
      return true;
    }
    // The key has already changed in this frame; a second change would show it as pressed and
    // released at once.
    if (pressed.contains(key) || released.contains(key)) return false;
    if (down) {
      for (auto* keys : {&held, &pressed, &repeated}) keys->insert(key);
    } else {
      held.erase(key);
      released.insert(key);
    }
    return true;
  }

  bool applyTouch(long finger, TouchPhase phase, Vec2 position) {
    const auto known = std::ranges::find(fingers, finger);
    // Moves and lifts of an unknown finger are dropped, such as the mouse moving with its button
    // up.
    if (known == fingers.end()) {
      if (phase == TouchPhase::Began) beginTouch(finger, position);
      return true;
    }
    Touch& touch = touches[known - fingers.begin()];
    // The game must see a frame of Began before any move, and a lifted touch must leave the list
    // before its finger can begin again.
    if (touch.lifted() || touch.phase == TouchPhase::Began) return false;
    touch.delta += position - touch.position;
    touch.position = position;
    touch.phase = phase == TouchPhase::Began ? TouchPhase::Moved : phase;
    return true;
  }

  bool applyMouseMove(Vec2 position) {
    // Ask the touch first: if it must wait, this event runs again next frame, and a delta added
    // now would count twice.
    if (!applyTouch(kMouseFinger, TouchPhase::Moved, position)) return false;
    mouseDelta += position - mouse.value_or(position);
    mouse = position;
    return true;
  }

  bool releaseAll() {
    // Waits so that a fresh press or touch is seen for a frame before it is let go.
    if (!pressed.empty() || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) {
      return false;
    }
    released.merge(std::exchange(held, {}));
    for (Touch& touch : touches) {
      if (!touch.lifted()) touch.phase = TouchPhase::Cancelled;
    }
    return true;
  }

  std::deque<Event> events;
  // Runs parallel to fingers: the same index in both is the same touch, so add and erase in both.
  std::vector<Touch> touches;
  std::vector<long> fingers;  ///< of each touch
  std::optional<Vec2> mouse;
  Vec2 mouseDelta;
  float wheel = 0;
  std::unordered_set<Name> held, pressed, released, repeated;
  std::string typed;
  Vec3 acceleration = kFlat;
  Vec3 addedTilt;
  std::unordered_map<Name, float> axes;
  bool padConnected = false;
  std::array<float, 6> padAxes{};

 private:
  void beginTouch(long finger, Vec2 position) {
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::id) > 0) ++id;
    touches.push_back({id, TouchPhase::Began, position});
    fingers.push_back(finger);
  }

  void forgetLastFrame() {
    // Backwards, so that an erase does not shift the entries still to be visited.
    for (int i = static_cast<int>(touches.size()) - 1; i >= 0; --i) {
      if (touches[i].lifted()) {
        touches.erase(touches.begin() + i);
        fingers.erase(fingers.begin() + i);
      } else {
        touches[i].phase = TouchPhase::Stationary;
        touches[i].delta = {};
      }
    }
    for (auto* keys : {&pressed, &released, &repeated}) keys->clear();
    typed.clear();
    mouseDelta = {};
    wheel = 0;
  }
};

InputState& state() { return theSystem<InputState>(); }

void post(InputState::Event event) { state().events.push_back(std::move(event)); }

}  // namespace

const std::vector<Touch>& Input::touches() { return state().touches; }
std::optional<Vec2> Input::mousePosition() { return state().mouse; }
Vec2 Input::mouseDelta() { return state().mouseDelta; }
float Input::wheel() { return state().wheel; }

bool Input::isKey(std::string_view name) {
  // SDL's lookup ignores case, so the name must also equal the one SDL gives back: "space" finds a
  // code but is not "Space".
  const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
  return (code != SDL_SCANCODE_UNKNOWN && name == SDL_GetScancodeName(code)) ||
         name == "Mouse Right" || name == "Mouse Middle";
}

bool Input::held(Name key) { return state().held.contains(key); }
bool Input::pressed(Name key) { return state().pressed.contains(key); }
bool Input::released(Name key) { return state().released.contains(key); }
bool Input::repeated(Name key) { return state().repeated.contains(key); }
const std::string& Input::typedText() { return state().typed; }
Vec3 Input::acceleration() { return state().acceleration + state().addedTilt; }
Vec3 Input::deviceAcceleration() { return state().acceleration; }
float Input::axis(Name name) { return state().axes[name]; }

bool Input::padConnected() { return state().padConnected; }
float Input::padAxis(PadAxis axis) { return state().padAxes[static_cast<int>(axis)]; }
bool Input::padHeld(PadButton button) { return held(keyOf(button)); }
bool Input::padPressed(PadButton button) { return pressed(keyOf(button)); }

void InputFeed::touch(long finger, TouchPhase phase, Vec2 position) {
  post([=] { return state().applyTouch(finger, phase, position); });
}

void InputFeed::mouseMove(Vec2 position) {
  post([=] { return state().applyMouseMove(position); });
}

void InputFeed::mouseButton(bool down) {
  post([=] {
    // The position is read when the event runs, after the moves queued before it.
    return state().applyTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended,
                              state().mouse.value_or(Vec2()));
  });
}

void InputFeed::wheel(float notches) {
  post([=] {
    state().wheel += notches;
    return true;
  });
}

void InputFeed::key(Name key, bool down) {
  post([=] { return state().applyKey(key, down); });
}

void InputFeed::text(std::string_view text) {
  // A copy, as the caller's text may be gone by the time the frame begins.
  post([text = std::string(text)] {
    state().typed += text;
    return true;
  });
}

void InputFeed::releaseAll() {
  post([] { return state().releaseAll(); });
}

void InputFeed::setAcceleration(Vec3 acceleration) { state().acceleration = acceleration; }

void InputFeed::setTilt(float roll, float pitch) { setAcceleration(kFlat + tiltFor(roll, pitch)); }
void InputFeed::setAddedTilt(float roll, float pitch) { state().addedTilt = tiltFor(roll, pitch); }
void InputFeed::setAxis(Name name, float value) { state().axes[name] = value; }
void InputFeed::padAxis(PadAxis axis, float value) {
  state().padAxes[static_cast<int>(axis)] = value;
}
void InputFeed::padButton(PadButton button, bool down) { key(keyOf(button), down); }

void InputFeed::padConnected(bool connected) {
  state().padConnected = connected;
  if (connected) return;
  state().padAxes = {};
  // Buttons that are not held pass through applyKey without effect. Right must stay the last of
  // PadButton.
  for (int i = 0; i <= static_cast<int>(PadButton::Right); ++i) {
    padButton(static_cast<PadButton>(i), false);
  }
}

}  // namespace skyrend
