#include "engine/physics/wheel_collider.h"

#include "engine/content/registration.h"
#include "engine/physics/listeners.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/clock.h"

namespace skyrend {

COMPONENT(WheelCollider, BASE(Collider),
          FIELDS(radius, travel, load, spring, damper, grip, rollingResistance, spinDamping,
                 motorTorque, brakeTorque, steerAngle));

namespace {

constexpr float kStep = Clock::kStep;
constexpr float kHeadroom = 1;  // m above the hub, so that a hard landing does not bury the ray
constexpr float kBumpStop = 5;  // times the spring
// The cosine of the greatest angle between the leg and the ground's normal at which the wheel
// stands on the ground: a leg that lies flatter, folding away or on an overturned vehicle, would
// feel for the ground sideways, and be pressed to its stop by what lies beside it.
constexpr float kFlattestLeg = 0.5f;

// The tyre is a spring and a damper along each axis, which slip at their limit. Per kg of load.
constexpr float kTyreSpring = 64;
constexpr float kTyreDamper = 8;
constexpr float kRelaxationLength = 0.3f;  // m of rolling that undo a sideways deflection

float limited(float value, float limit) { return clamp(value, -limit, limit); }

}  // namespace

float WheelCollider::rpm() const { return spin_ * 60 / (2 * kPi); }

Vec3 WheelCollider::hubPosition() const {
  return object().position() - object().up() * (travel - squeeze_);
}

Quat WheelCollider::hubRotation() const {
  return object().rotation() * fromEuler(angle_, steerAngle, 0);
}

Geometry WheelCollider::geometry() const {
  return {.kind = Geometry::Kind::Sphere, .center = -kUp * restingDrop(), .radius = radius};
}

void WheelCollider::shiftOrigin(Vec3 offset) {
  if (hit_) hit_->point += offset;
}

void WheelCollider::onEnable() {
  Collider::onEnable();
  tellStirred();
}

void WheelCollider::tellStirred() {
  object().notify<WheelListener>([&](WheelListener& listener) { listener.onWheelStirred(*this); });
}

void WheelCollider::carry(Body& body, int wheelCount) {
  const bool wasStill = still();
  rollOrHang(body, wheelCount);
  if (wasStill && !still()) tellStirred();
}

void WheelCollider::rollOrHang(Body& body, int wheelCount) {
  const Vec3 up = object().up();
  const float reach = kHeadroom + travel + radius;
  angle_ = wrap(angle_ + spin_ * kStep * kRadToDeg, 360);
  hit_ = theSystem<PhysicsWorld>().raycastFor(*this, {object().position() + up * kHeadroom, -up},
                                              reach);
  if (hit_ && dot(hit_->normal, up) < kFlattestLeg) hit_.reset();
  if (!hit_) return spinFreely();

  squeeze_ = reach - hit_->distance;
  const Cluster& ground = *hit_->collider->fixture()->cluster;
  const Vec3 velocity = body.velocityAt(hit_->point) - ground.velocityAt(hit_->point);
  const Vec3 axle = object().rotation() * aboutAxis(kUp, steerAngle) * kRight;
  const Vec3 track = normalized(cross(axle, hit_->normal));
  const Vec3 side = cross(hit_->normal, track);
  spin_ = dot(velocity, track) / radius;

  const float share = load > 0 ? load : body.mass / static_cast<float>(wheelCount);
  const float normalForce = springForce(share, -dot(velocity, hit_->normal));
  const Vec2 tyre = tyreForce(share, normalForce, {dot(velocity, side), dot(velocity, track)});
  const Vec3 force = hit_->normal * normalForce + side * tyre.x + track * tyre.y;
  body.addForceAt(force, hit_->point);
  if (ground.motion()) ground.motion()->body.addForceAt(-force, hit_->point);
}

void WheelCollider::spinFreely() {
  constexpr float kWheelMass = 20;  // kg
  const float inertia = kWheelMass * square(radius) / 2;
  squeeze_ = 0;
  deflection_ = {};
  spin_ = (spin_ + driveTorque() / inertia * kStep) / (1 + spinDamping * kStep);
  spin_ = moveTowards(spin_, 0, brakeTorque / inertia * kStep);
}

float WheelCollider::springForce(float share, float sinkRate) const {
  const float pressed = squeeze_ + (kBumpStop - 1) * std::max(squeeze_ - travel, 0.f);
  return std::max(share * (spring * pressed + damper * sinkRate), 0.f);
}

Vec2 WheelCollider::tyreForce(float share, float normalForce, Vec2 slip) {
  const float stiffness = kTyreSpring * share;
  const float rolling = std::abs(slip.y);
  const float mostGrip = grip * normalForce;
  const Vec2 limit(mostGrip,
                   std::min(rollingResistance * normalForce + brakeTorque / radius, mostGrip));

  deflection_ += slip * kStep;
  deflection_.x /= 1 + rolling * kStep / kRelaxationLength;
  const Vec2 damping = Vec2(slip.x / (1 + rolling), slip.y) * (kTyreDamper * share);
  Vec2 force;
  for (int axis = 0; axis < 2; ++axis) {
    deflection_[axis] = limited(deflection_[axis], limit[axis] / stiffness);
    force[axis] = limited(-stiffness * deflection_[axis] - damping[axis], limit[axis]);
  }
  force.y += driveTorque() / radius;
  return Vec2(clampLength(Vec3(force, 0), mostGrip));
}

}  // namespace skyrend
