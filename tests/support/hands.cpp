#include "support/hands.h"

#include <charconv>

#include "desktop/desktop_controls.h"
#include "desktop/key_map.h"
#include "engine/device/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/control_law.h"
#include "game/core/settings/global_input.h"

namespace skyrend {
namespace {

using Panel = AdvancedTouchControlController;

constexpr int kStepsPerDecision = 2;  // no key is held for less than 40 ms
constexpr long kButtonFinger = 103;

Name keyOf(const std::string& button) {
  for (const KeyMap::Action& action : KeyMap::get().buttons) {
    if (std::ranges::count(action.controls, button) > 0) return action.keys.at(0);
  }
  throw std::runtime_error("no key presses " + button);
}

}  // namespace

Hands::Hands(Kind kind, std::uint32_t seed) : kind_(kind), luck_(seed), feel_(seed + 7) {
  if (kind_ != Kind::Clumsy && kind_ != Kind::Mouse) return;
  const KeyMap::Axes& axes = KeyMap::get().axes;
  slowRoll_.learn(axes.roll.ramp, feel_);
  slowPitch_.learn(axes.pitch.ramp, feel_);
  slowRudder_.learn(axes.rudder.ramp, feel_);
}

void Hands::move(const Stick& wanted) {
  liftTap(false);
  const Stick stick{clamp(wanted.aileron, -1, 1), clamp(wanted.elevator, -1, 1),
                    clamp(wanted.rudder, -1, 1), clamp01(wanted.throttle)};
  if (kind_ == Kind::Clumsy) return moveSlowly(stick);
  if (kind_ == Kind::Mouse) return moveMouse(stick);
  if (kind_ == Kind::Direct) {
    Panel::aileronControl = stick.aileron;
    Panel::elevatorControl = stick.elevator;
    Panel::rudderControl = stick.rudder;
    Panel::throttleControl = stick.throttle;
  } else if (Clock::stepCount() % kStepsPerDecision == 0) {
    kind_ == Kind::Keys ? moveKeys(stick) : moveDevice(stick);
  }
}

void Hands::hold(const std::string& button, bool down) {
  if (kind_ != Kind::Direct && kind_ != Kind::Touch) return InputFeed::key(keyOf(button), down);
  // A tapped button may be gone by the time the finger lifts, as when the scene closes.
  const Ref<Object> found = Scene::find(button, Search::All);
  const Vec2 centre = found ? found->get<Box>()->screenRect().center() : Vec2();
  InputFeed::touch(kButtonFinger, down ? TouchPhase::Began : TouchPhase::Ended, centre);
}

void Hands::tap(const std::string& button) {
  liftTap(true);  // one button at a time
  const bool clumsy = kind_ == Kind::Clumsy || kind_ == Kind::Mouse;
  const float seconds =
      clumsy ? std::uniform_real_distribution<float>(kTap, kLongestTap)(luck_) : kTap;
  hold(button, true);
  tap_ = Tap{button,
             Clock::stepCount() + static_cast<std::int64_t>(std::ceil(seconds / Clock::kStep))};
}

void Hands::liftTap(bool now) {
  if (!tap_ || (!now && Clock::stepCount() < tap_->until)) return;
  hold(std::exchange(tap_, {})->button, false);
}

void Hands::letGo() {
  liftTap(true);
  for (KeyPair* keys : {&roll_, &pitch_, &rudder_, &throttle_}) keys->press({});
  for (SlowKeys* keys : {&slowRoll_, &slowPitch_, &slowRudder_, &slowThrottle_}) {
    if (!keys->held.empty()) InputFeed::key(std::exchange(keys->held, {}), false);
    keys->pushes = 0;
  }
  seen_.clear();
  if (std::exchange(grip_, {})) InputFeed::key(KeyMap::get().mouseStick, false);
  mouse_.reset();
  throttleThumb_.lift();
  rudderThumb_.lift();
  if (kind_ == Kind::Touch) InputFeed::setTilt(0, 0);
}

// The keys that lower and raise the elevator's value: a stick's, which a turret's guns take the
// other way round, as a person who has learnt that Up raises them presses.
std::pair<Name, Name> Hands::pitchKeys() {
  const KeyMap::Axis& pitch = KeyMap::get().axes.pitch;
  if (DesktopControls::gunning()) return {pitch.positive[0], pitch.negative[0]};
  return {pitch.negative[0], pitch.positive[0]};
}

void Hands::moveKeys(const Stick& wanted) {
  constexpr float kNearEnough = 0.03f;
  const KeyMap::Axes& axes = KeyMap::get().axes;
  roll_.follow(wanted.aileron, Panel::aileronControl, axes.roll.negative[0], axes.roll.positive[0]);
  const auto [lower, raise] = pitchKeys();
  pitch_.follow(wanted.elevator, Panel::elevatorControl, lower, raise);
  rudder_.follow(wanted.rudder, Panel::rudderControl, axes.rudder.negative[0],
                 axes.rudder.positive[0]);
  const float missing = wanted.throttle - Panel::throttleControl;
  const bool toTheStop = missing != 0 && (wanted.throttle == 0 || wanted.throttle == 1);
  const auto& keys = missing > 0 ? axes.throttle.positive : axes.throttle.negative;
  throttle_.press(toTheStop || std::abs(missing) > kNearEnough ? keys[0] : Name());
}

std::optional<Stick> Hands::seenLate(const Stick& wanted) {
  constexpr auto kLag = static_cast<std::int64_t>(kReaction / Clock::kStep);
  const std::int64_t then = Clock::stepCount() - kLag;
  seen_.emplace_back(Clock::stepCount(), wanted);
  while (seen_.size() > 1 && seen_[1].first <= then) seen_.pop_front();
  if (seen_.front().first > then) return std::nullopt;
  return seen_.front().second;
}

void Hands::moveSlowly(const Stick& wanted) {
  if (const std::optional<Stick> late = seenLate(wanted)) pressSlowly(*late, true);
}

void Hands::pressSlowly(const Stick& late, bool stick) {
  const KeyMap::Axes& axes = KeyMap::get().axes;
  // The keys tilt the stick as the device's tilt would, and that answer he has learnt too.
  if (stick) {
    slowRoll_.follow(late.aileron, tiltCommand(slowRoll_.stick(), GlobalInput::inputAilSense),
                     axes.roll.negative[0], axes.roll.positive[0], luck_);
    const auto [lower, raise] = pitchKeys();
    slowPitch_.follow(late.elevator, tiltCommand(slowPitch_.stick(), GlobalInput::inputEleSense),
                      lower, raise, luck_);
  }
  slowRudder_.follow(late.rudder, slowRudder_.stick(), axes.rudder.negative[0],
                     axes.rudder.positive[0], luck_);
  // The lever stays where it is left, so the throttle is steered by its error alone.
  const float missing = late.throttle - readThrottle();
  const bool toTheStop = missing != 0 && (late.throttle == 0 || late.throttle == 1);
  slowThrottle_.follow(toTheStop ? sign(missing) : missing, 0, axes.throttle.negative[0],
                       axes.throttle.positive[0], luck_);
}

float Hands::readThrottle() {
  constexpr float kMisread = 0.01f;  // of the travel, typically
  const Ref<Panel> panel = Panel::find();
  if (!panel) return 0;  // no cockpit, no lever
  const std::string& shown = panel->textTHRPercent->text;
  float percent = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), percent);
  const float read = percent / 100;
  // Nobody misreads the readout at either stop.
  if (read == 0 || read == 1) return read;
  return clamp01(read + std::normal_distribution<float>(0, kMisread)(feel_));
}

void Hands::moveMouse(const Stick& wanted) {
  constexpr float kHandSpeed = 4;      // of the travel in a second
  constexpr float kSlip = 0.04f;       // of the travel, typically
  constexpr float kSlipsEvery = 1.5f;  // s
  const KeyMap& map = KeyMap::get();
  const float reach = map.mouseReach * Screen::size().y;
  if (!grip_) {
    grip_ = mouse_ = Screen::size() / 2.f;
    InputFeed::mouseMove(*mouse_);
    InputFeed::key(map.mouseStick, true);
  }
  if (Clock::stepCount() % static_cast<int>(kSlipsEvery / Clock::kStep) == 0) {
    std::normal_distribution<float> slip(0, kSlip);
    slip_ = {slip(luck_), slip(luck_)};
  }
  // Where the hand must be for the stick that was wanted a moment ago: the response is shaped.
  const auto travelFor = [](float stick, const KeyRamp& ramp) {
    float low = 0, high = 1;
    for (int i = 0; i < 20; ++i) {
      const float middle = (low + high) / 2;
      (ramp.shaped(middle) < std::abs(stick) ? low : high) = middle;
    }
    return std::copysign(low, stick);
  };
  const std::optional<Stick> seen = seenLate(wanted);
  if (!seen) return;
  const Stick& late = *seen;
  const Vec2 travel(travelFor(late.aileron, map.axes.roll.ramp),
                    -travelFor(late.elevator, map.axes.pitch.ramp));
  const Vec2 goal = *grip_ + (travel + slip_) * reach;
  const Vec2 way = goal - *mouse_;
  const float most = kHandSpeed * reach * Clock::kStep;
  *mouse_ += length(way) > most ? normalized(way) * most : way;
  InputFeed::mouseMove(*mouse_);
  pressSlowly(late, false);
}

float Hands::heldElevator() {
  switch (kind_) {
    case Kind::Clumsy: return tiltCommand(slowPitch_.stick(), GlobalInput::inputEleSense);
    case Kind::Mouse: {
      // Where it meant the mouse to go, not where it slipped to.
      if (!grip_) return 0;
      const KeyMap& map = KeyMap::get();
      const float reach = map.mouseReach * Screen::size().y;
      const float travel = (grip_->y - mouse_->y) / reach + slip_.y;
      return std::copysign(map.axes.pitch.ramp.shaped(std::min(std::abs(travel), 1.f)), travel);
    }
    default: return seen_.empty() ? 0 : seen_.back().second.elevator;
  }
}

void Hands::SlowKeys::learn(const KeyRamp& ramp, std::mt19937& feel) {
  constexpr float kMisjudged = 0.1f;  // of each of its times and its nudge, typically
  std::normal_distribution<float> off(1, kMisjudged);
  const auto misjudge = [&](float value) { return value * clamp(off(feel), 0.7f, 1.3f); };
  learnt = ramp;
  learnt.nudge = misjudge(ramp.nudge);
  learnt.rise = misjudge(ramp.rise);
  learnt.fall = misjudge(ramp.fall);
}

float Hands::SlowKeys::stick() {
  // Held, a key leads the stick on to its stop; let go, the stick centres itself. Once the hand
  // has been off the keys for a reaction time it has centred by any ramp that a person learns, so
  // his misjudged times never carry from one press to the next.
  const auto stepFor = [](float time) { return time > 0 ? Clock::kStep / time : 1; };
  if (pushes == 0 && reckoned == 0) reckonedAt = Clock::stepCount();
  for (; reckonedAt < Clock::stepCount(); ++reckonedAt) {
    if (pushes == 0) {
      reckoned = moveTowards(reckoned, 0, stepFor(learnt.fall));
    } else if (reckoned * static_cast<float>(pushes) < learnt.nudge) {
      reckoned = static_cast<float>(pushes) * std::max(learnt.nudge, stepFor(learnt.rise));
    } else {
      reckoned = moveTowards(reckoned, static_cast<float>(pushes), stepFor(learnt.rise));
    }
  }
  return learnt.shaped(reckoned);
}

void Hands::SlowKeys::follow(float wanted, float actual, Name negative, Name positive,
                             std::mt19937& luck) {
  constexpr float kNoticed = 0.12f;  // of the travel: less goes unnoticed
  const int now = Clock::stepCount();
  const auto steps = [](float seconds) { return static_cast<int>(seconds / Clock::kStep); };
  if (!held.empty()) {
    if (now < until) return;
    InputFeed::key(std::exchange(held, {}), false);
    pushes = 0;
    until = now + steps(kReaction);
    return;
  }
  const float error = wanted - actual;
  if (now < until || std::abs(error) < kNoticed) return;
  // The farther off, the longer the press, and never quite the same twice.
  std::uniform_real_distribution<float> spread(0.8f, 1.25f);
  const float seconds =
      clamp((kShortest + 0.6f * std::abs(error)) * spread(luck), kShortest, kLongest);
  held = error > 0 ? positive : negative;
  pushes = error > 0 ? 1 : -1;
  InputFeed::key(held, true);
  until = now + steps(seconds);
}

void Hands::moveDevice(const Stick& wanted) {
  const Ref<Panel> panel = Panel::find();
  InputFeed::setTilt(wanted.aileron, wanted.elevator);
  throttleThumb_.follow(wanted.throttle, *panel->sldThrottle);
  if (wanted.rudder == 0) return rudderThumb_.lift();
  rudderThumb_.follow(wanted.rudder, *panel->sldRudder);
}

void Hands::KeyPair::press(Name key) {
  if (key == held) return;
  if (!held.empty()) InputFeed::key(held, false);
  if (!key.empty()) InputFeed::key(key, true);
  held = key;
}

void Hands::KeyPair::follow(float wanted, float actual, Name negative, Name positive) {
  constexpr float kSmallestTap = 0.06f, kMostOwed = 0.2f;
  owed = clamp(owed + (wanted - actual) / 3, -kMostOwed, kMostOwed);
  const float aim = wanted + owed;
  if (std::abs(aim) < kSmallestTap || (aim - actual) * aim < 0) return press({});
  press(aim > 0 ? positive : negative);
}

void Hands::Thumb::follow(float wanted, const Slider& slider) {
  if (!slider.running()) return lift();
  const Rect rect = slider.screenRect();
  if (!position) {
    position = rect.center();
    return InputFeed::touch(finger, TouchPhase::Began, *position);
  }
  const int axis = slider.vertical ? 1 : 0;
  (*position)[axis] += (wanted - slider.value) / (slider.max - slider.min) * rect.size()[axis] / 2;
  InputFeed::touch(finger, TouchPhase::Moved, *position);
}

void Hands::Thumb::lift() {
  if (position) InputFeed::touch(finger, TouchPhase::Ended, *std::exchange(position, {}));
}

}  // namespace skyrend
