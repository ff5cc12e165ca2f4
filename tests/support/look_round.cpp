/*
 * Works the view keys as a small state machine: step() makes at most one change of state a call,
 * and turn() restarts the clock that the waits go by. Key L is held down in Turning alone;
 * restart() sends no keys, so its caller must see to it that L is up.
 */
#include "support/look_round.h"

#include "drive/driver.h"
#include "engine/render/camera.h"
#include "support/hands.h"

namespace skyrend {
namespace {

/// Degrees that his view has swung round from the way his aircraft points.
float viewTurned(const Object& aircraft) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return 0;
  return angleBetween(horizontal(camera->object().forward()), horizontal(aircraft.forward()));
}

}  // namespace

void LookRound::step(const Object& aircraft, bool begin, float round, double takesIn) {
  const double since = this->since();
  switch (view_) {
    case View::Ahead:
      if (!begin) return;
      driver_->run("key L down");
      return turn(View::Turning);
    case View::Turning: {
      const float turned = viewTurned(aircraft);
      // Before 0.2 s he holds on even if the view is round; from 1 s he lets go even if it is not.
      // With `round` at 140, a view at 120 after 1 s leads to Pausing and another press.
      if (since < Hands::kShortest || (since < Hands::kLongest && turned < round)) return;
      driver_->run("key L up");
      return turn(turned < round ? View::Pausing : View::Round);
    }
    case View::Pausing:
      if (since < Hands::kReaction) return;
      driver_->run("key L down");
      return turn(View::Turning);
    case View::Round:
      if (since < takesIn) return;
      return lookAhead();
  }
}

void LookRound::lookAhead() {
  if (view_ == View::Ahead) return;
  if (view_ == View::Turning) driver_->run("key L up");
  driver_->run("key Z");
  turn(View::Ahead);
}

void LookRound::restart() { turn(View::Ahead); }

double LookRound::since() const { return Clock::now() - since_; }

void LookRound::turn(View view) {
  view_ = view;
  since_ = Clock::now();
}

}  // namespace skyrend
