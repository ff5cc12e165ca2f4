/*
 * Turns changes in the body's velocity into a load in g. In each physics step the probe moves its
 * own object to minus the load; each frame the gauge reads that height back, smooths it, stores it
 * in the global session, turns the needle and shakes the main camera. Ejection or explosion ends
 * the gauge's part and zeroes the stored load.
 */
#include "game/cockpit/gauges/gmeter.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/cockpit/gauges/needle.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr float kSettlingTime = 5;     // s in which the aircraft is placed and launched
constexpr float kShakePerG = 0.0002f;  // m
constexpr float kProbeStop = 15;       // g
constexpr float kProbeRate = 10;       // 1/s

}  // namespace

COMPONENT(Gmeter,
          FIELDS(tweight, tNeedle, pivot, isReverse, maxAngle, maxG, minG, act, GLoad, g, angle),
          MESSAGES(PilotEjected, Explode, EnableWeight));

void Gmeter::onCreate() {
  show(tweight, false);
  callAfter("EnableWeight", kSettlingTime);
}

void Gmeter::EnableWeight() { show(tweight, true); }

void Gmeter::onFrame() {
  if (!act || !tweight) {
    GlobalGameSession::gLoad = 0;
    return;
  }
  GLoad = -tweight->localPosition().y;
  g = clamp(blend(g, GLoad, Clock::delta()), minG, maxG);
  GlobalGameSession::gLoad = g;
  // Eased a second time, so the needle lags behind g. Half of maxG aims at half of maxAngle.
  angle = blend(angle, negatedIf(isReverse, g / maxG * maxAngle), Clock::delta());
  turnPart(tNeedle, {}, pivot, angle);
  if (const Ref<Camera> view = Camera::main(); view && g > 1) {
    view->broadcast("ShakeCameraInOneSecond", g * kShakePerG);
  }
}

COMPONENT(GmeterProbe);

void GmeterProbe::onEnable() {
  body_ = getAbove<Body>();
  // Without this, a velocity change made while disabled would count as load in the first step.
  lastVelocity_.reset();
}

void GmeterProbe::onStep() {
  if (!body_) return;
  const Vec3 change = body_->velocity - lastVelocity_.value_or(body_->velocity);
  lastVelocity_ = body_->velocity;
  // Adding kUp makes steady level flight read 1, steady inverted flight -1 and free fall 0.
  const float load = dot(change / (Clock::kStep * kGravity) + kUp, body_->object().up());
  const float height = blend(object().localPosition().y, -clamp(load, -kProbeStop, kProbeStop),
                             kProbeRate * Clock::kStep);
  object().setLocalPosition(kUp * height);
}

}  // namespace skyrend
