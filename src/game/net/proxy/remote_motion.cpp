/*
 * Holds the last motion report of a remote vehicle and moves the local copy towards it. describe
 * packs a report relative to an anchor, receive checks and stores it, and the two correct methods
 * apply it step by step. Sender and receiver need the same anchor, or the copy ends up shifted.
 */
#include "game/net/proxy/remote_motion.h"

#include "engine/physics/body.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kAstray = 200;  // m; from further it does not glide, but jumps after a while
constexpr int kStepsBeforeJump = 100;

}  // namespace

Values RemoteMotion::describe(const Body& body, Vec3 anchor) {
  return {body.object().position() - anchor, body.object().rotation(), body.velocity};
}

bool RemoteMotion::receive(const Values& state, double sentAt) {
  if (state.size() != 3) return false;
  const auto position = state[0].to<Vec3>();
  const auto rotation = state[1].to<Quat>();
  const auto velocity = state[2].to<Vec3>();
  if (!position || !rotation || !velocity || !isFinite(*position + *velocity)) return false;
  // Negated so that a NaN length is refused too.
  if (!(std::abs(length(*rotation) - 1) < 0.1f)) return false;
  timestamp_ = sentAt;
  position_ = *position;
  rotation_ = *rotation;
  velocity_ = *velocity;
  return true;
}

Vec3 RemoteMotion::destination(Vec3 anchor, Rule rule) const {
  // At 100 m/s and an age of 0.2 s an aircraft is led by 20 m, a surface vehicle by 10 m.
  const auto age = static_cast<float>(timestamp_ ? Realtime::serverTime() - *timestamp_ : 0);
  return anchor + position_ + velocity_ * (rule == Rule::Aircraft ? age : age / 2);
}

void RemoteMotion::correctPosition(Body& body, Vec3 anchor, Rule rule) {
  const Vec3 from = body.object().position();
  const Vec3 to = destination(anchor, rule);
  const float gap = distance(from, to);
  // From 200 m on, 99 steps in a row do nothing and the 100th jumps; one nearer step resets the
  // count.
  if (gap >= kAstray && ++stepsAstray_ < kStepsBeforeJump) return;
  stepsAstray_ = 0;
  // A gap of 2 m at 8 m/s gives 2 / 8 = 0.25 for aircraft but 32 / 8 = 4 for surface vehicles. The
  // lower bounds avoid dividing by zero at rest.
  const float rate = rule == Rule::Aircraft
                         ? gap / std::max(length(velocity_), 0.01f)
                         : std::pow(gap, 5.f) / std::max(length(velocity_), 0.0001f);
  body.object().setPosition(gap >= kAstray ? to : blend(from, to, rate * Clock::delta()));
}

void RemoteMotion::correctMotion(Body& body, Rule rule) const {
  const float rate = rule == Rule::Aircraft ? 5 : 4;
  body.object().setRotation(blend(body.object().rotation(), rotation_, rate * Clock::delta()));
  body.velocity = velocity_;
}

}  // namespace skyrend
