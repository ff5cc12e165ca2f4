#include "engine/physics/world/sweeps.h"

#include "engine/physics/physics.h"
#include "engine/physics/world/motion.h"
#include "engine/physics/world/touches.h"
#include "engine/scene/clock.h"

namespace skyrend {
namespace {

using Role = Collider::Role;

/// A straight way that ends at a point.
struct Path {
  Path(Vec3 end, Vec3 travel) : length(glm::length(travel)) {
    ray = {end - travel, length > 0 ? travel / length : kForward};
  }

  Ray ray;
  float length;
};

struct Strike {
  float fraction;  ///< of the sweep
  const Fixture* other;
  Vec3 point;
};

bool isMobile(const Fixture& fixture) {
  return fixture.cluster->motion() || fixture.collider.movesItself();
}

/// The thinner one's centre went through the other between two steps.
bool passedThrough(const Fixture& a, const Fixture& b) {
  if (a.shape->thickness() > b.shape->thickness()) return passedThrough(b, a);
  const Path path(a.center(), (a.cluster->velocity() - b.cluster->velocity()) * Clock::kStep);
  return path.length > a.shape->thickness() && b.cast(path.ray, path.length);
}

struct Carriage {
  Pose pose;  ///< of the projectile's object
  const Cluster* carrier = nullptr;
};

Carriage carriageOf(const Fixture& projectile) {
  // A body that joins or leaves above it remakes the fixture; one that stops running is looked
  // past.
  const Motion* motion = projectile.carrier;
  // A root body that its transform did not move in this step has just written that transform from
  // its exact pose, which is taken from the body's motion, from its first line: of thousands of
  // rounds, neither the objects nor the bodies are fetched again.
  if (motion && projectile.onCarrier && !motion->nested && !motion->kinematicInStep()) {
    const Pose exact = motion->pose();
    return {{exact.position, glm::normalize(exact.rotation)}, motion->cluster};
  }
  if (motion) return {projectile.pose(), motion->cluster};
  const Ref<Body> body = projectile.collider.body();
  return {projectile.pose(), body ? body->motion()->cluster : nullptr};
}

std::optional<float> distanceToStrike(const Fixture& other, const Path& path, float girth) {
  constexpr float kOverreach = 0.01f;  // m: a surface between two sweeps is not lost
  if (other.shape->holds(other.pose().toLocal(path.ray.origin), girth)) return 0;
  const auto hit = other.cast(path.ray, path.length + kOverreach, girth);
  return hit ? std::optional(hit->distance) : std::nullopt;
}

}  // namespace

void findOverlaps(const Fixture& trigger, const ClusterTree& tree, Touches& touches) {
  const Cluster& own = *trigger.cluster;
  const Pose pose = trigger.pose();
  const Vec3 center = trigger.center();
  const float radius = length(trigger.shape->bounds().halfSize());
  const Vec3 travel = own.velocity() * Clock::kStep;
  Bounds region = trigger.shape->bounds().placed(pose.position, pose.rotation);
  region.include({region.low - travel, region.high - travel});
  const LayerMask layers = Physics::layersMeeting(trigger.layer);

  tree.within(region, [&](const Cluster& cluster) {
    if (!(cluster.layers() & layers) || own.isWith(&cluster)) return;
    const float closing = distance(own.velocity(), cluster.velocity()) * Clock::kStep;
    if (trigger.shape->isClearOf(pose.toLocal(cluster.center()), cluster.radius() + closing))
      return;
    cluster.nearPoint(center, radius + closing, [&](const Fixture& other) {
      const bool otherFindsIt = other.role == Role::Trigger && other.id < trigger.id;
      if (otherFindsIt || other.role == Role::Wheel) return;
      if (!(isMobile(trigger) || isMobile(other)) || !trigger.meets(other)) return;
      if (other.overlaps(*trigger.shape, pose) || passedThrough(trigger, other)) {
        touches.addOverlap(trigger, other);
      }
    });
  });
}

void sweepProjectile(Fixture& projectile, const ClusterTree& tree, const MovingGrid& moving,
                     Touches& touches) {
  constexpr float kStandOff = 0.01f;  // m: a ray from the point of a hit finds that surface
  const auto [pose, carrier] = carriageOf(projectile);
  const Vec3 end = pose.toWorld(projectile.tip);
  const Vec3 start = std::exchange(projectile.sweptTo, end);
  const float seconds = std::exchange(projectile.sweepSeconds, Clock::kStep);
  const float girth = projectile.girth;
  const LayerMask layers = Physics::layersMeeting(projectile.layer);

  std::vector<Strike> strikes;
  const auto sweep = [&](const Cluster& cluster) {
    if (!(cluster.layers() & layers) || cluster.isWith(carrier)) return;
    const Path path(end, end - start - cluster.velocity() * seconds);
    cluster.alongRay(path.ray, path.length, girth, [&](const Fixture& other) {
      if (other.role == Role::Wheel || !projectile.meets(other)) return;
      const auto distance = distanceToStrike(other, path, girth);
      if (!distance) return;
      strikes.push_back(
          {fractionOf(0, path.length, *distance), &other, path.ray.at(*distance - kStandOff)});
    });
  };
  const Bounds region = Bounds::between(start, end).grown(girth);
  tree.withinFixed(region, sweep);
  // A first sweep may reach further back than the grid's step.
  const float longer = std::max(seconds - Clock::kStep, 0.f) * moving.topSpeed();
  moving.within(region.grown(longer), sweep);

  std::ranges::sort(strikes, {},
                    [](const Strike& s) { return std::pair(s.fraction, s.other->id); });
  for (const Strike& strike : strikes) {
    touches.addHit(projectile, *strike.other, strike.point + (pose.position - end));
  }
}

std::optional<Vec3> findTunnelling(const Cluster& cluster, const ClusterTree& tree) {
  constexpr float kClearance = 0.9f;  // of its thickness: it touches, and is pushed the right way
  const Fixture* core = cluster.core();
  if (!core) return std::nullopt;
  // Both ends from the body's own exact poses: its collider's object, a part of the airframe,
  // is not fetched, and a body at rest has travelled nowhere at all.
  const Motion& motion = *cluster.motion();
  const Vec3 middle = core->boundsInCluster.center();
  const Vec3 end = motion.pose().toWorld(middle);
  const Vec3 travel = end - motion.poseBefore().toWorld(middle);
  // Bullet keeps what travels slowly out of most things; but a thin piece that sinks into the land
  // as far as its middle meets only the far side of the land's surface, and falls on through.
  const bool slow = length(travel) < core->shape->thickness() / 2;
  if (slow && lengthSquared(travel) == 0) return std::nullopt;

  std::optional<Vec3> wayBack;
  const auto search = [&](const Cluster& nearby) {
    if (cluster.isWith(&nearby)) return;
    const Path path(end, travel - nearby.velocity() * Clock::kStep);
    nearby.alongRay(path.ray, path.length, 0, [&](const Fixture& other) {
      if (slow && !other.shape->isGround()) return;
      const auto hit = other.isSolid() ? other.cast(path.ray, path.length) : std::nullopt;
      if (!hit || !core->meets(other)) return;
      // What rises out of the land, as a vehicle set down into it does, is on its way out.
      if (other.shape->isGround() && path.ray.direction.y >= 0) return;
      const Vec3 back =
          path.ray.at(hit->distance) + hit->normal * (core->shape->thickness() * kClearance) - end;
      if (!wayBack || lengthSquared(back) > lengthSquared(*wayBack)) wayBack = back;
    });
  };
  const Bounds swept = Bounds::between(end - travel, end);
  if (slow && tree.groundStandsStill()) {  // what flies holds no land for it to meet
    tree.withinFixed(swept, search);
  } else {
    tree.within(swept, search);
  }
  return wayBack;
}

}  // namespace skyrend
