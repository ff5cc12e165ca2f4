#pragma once

#include <list>

#include "engine/physics/physics.h"
#include "engine/physics/world/cluster.h"
#include "engine/physics/world/moving_grid.h"
#include "engine/physics/world/roster.h"
#include "engine/physics/world/solver.h"
#include "engine/physics/world/ties.h"
#include "engine/physics/world/touches.h"
#include "engine/scene/system.h"

namespace skyrend {

/// Keeps the running bodies, colliders and joints, and makes the step. Components only tell it what
/// has changed; it catches up before the next step or query.
class PhysicsWorld final : public System {
 public:
  static constexpr int kOrder = 0;

  PhysicsWorld();

  void add(Motion& motion);
  void remove(Motion& motion);
  void noteMoved(Motion& motion, const Object& source);
  /// A body's chain of ancestors changed, or a joint began or stopped to carry one.
  void noteRearranged() { orderStale_ = true; }
  std::unique_ptr<Fixture> add(Collider& collider);
  void remove(Fixture& fixture);
  void note(Fixture& fixture, Fixture::Change change);
  Ties& ties() { return ties_; }
  /// While the origin shifts, moved transforms are no news to it.
  static bool isShifting() { return shifting_; }

  void catchUp() {
    if (!changed_.empty() || !stale_.empty()) takeInChanges();
  }
  Cluster& clusterOf(Motion& motion);

  /// The nearest hit on a collider that `wanted(const Fixture&)` accepts, outside `passed`. Only
  /// clusters with a member on one of `layers` are looked into.
  template <class Wanted>
  std::optional<RayHit> raycast(const Ray& ray, float range, const Wanted& wanted,
                                const Cluster* passed = nullptr, LayerMask layers = kAllLayers);
  /// The nearest hit on what would stop that collider: solid, not of its own body, and not ignored.
  std::optional<RayHit> raycastFor(const Collider& collider, const Ray& ray, float range);
  std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers);

  void onStepBegin() override;
  void onStepEnd() override;
  void onStepsDone() override;
  void onOriginShiftBegin(Vec3 offset) override;
  void onOriginShiftEnd(Vec3 offset) override;

 private:
  void takeInChanges();
  void enrol(Fixture& fixture);
  void withdraw(Fixture& fixture);
  Roster<Fixture>* rosterOf(const Fixture& fixture);
  Cluster& makeCluster(Object& anchor, Motion* motion);
  void dispose(Cluster& cluster);
  void markStale(Cluster& cluster);

  void orderBodies();
  void showBodies(float fraction);
  void carryOnWheels();
  std::vector<Ref<Joint>> moveBodies();
  void stopTunnelling();
  void sweepProjectiles();

  static inline bool shifting_ = false;

  Solver solver_;
  ClusterTree tree_;
  MovingGrid movingGrid_;
  std::vector<const Cluster*> moving_;  ///< room for the grid
  std::list<Cluster> clusters_;
  Ties ties_{*this, solver_};
  Touches touches_;
  Roster<Motion> motions_;
  /// Of this step, those that are not alone: only these are stepped together, and only these can
  /// tunnel or be struck by a projectile.
  std::vector<Motion*> bound_;
  std::vector<Motion*> boundRoots_;  ///< of those, the ones that are not nested
  std::vector<Motion*> clustered_;   ///< those with a cluster, in the roster's order
  /// Of this step, those that were put back out of what they had tunnelled into.
  std::vector<Motion*> displaced_;
  Roster<Fixture> triggers_;
  Roster<Fixture> projectiles_;
  Roster<Fixture> wheels_;
  std::vector<Ref<Collider>> changed_;
  std::vector<Cluster*> stale_;
  /// Those below another body or riding on one, in the order in which their transforms are
  /// written: after all others, outer ones first, and in the order of their coming. Sorted anew
  /// only when a body is rearranged.
  std::vector<Motion*> nested_;
  bool orderStale_ = true;
  std::uint64_t fixtureCount_ = 0;
  float lag_;  ///< s by which the transforms are behind the exact state
};

template <class Wanted>
std::optional<RayHit> PhysicsWorld::raycast(const Ray& ray, float range, const Wanted& wanted,
                                            const Cluster* passed, LayerMask layers) {
  catchUp();
  std::optional<RayHit> nearest;
  const auto test = [&](const Fixture& fixture) {
    if (fixture.role == Collider::Role::Wheel || !wanted(fixture)) return;
    const auto hit = fixture.cast(ray, range);
    if (!hit) return;
    range = hit->distance;
    nearest = RayHit{fixture.collider, ray.at(range), hit->normal, range};
  };
  constexpr float kFarthest = 1e8f;  // m
  const Bounds region = Bounds::between(ray.origin, ray.at(std::min(range, kFarthest)));
  tree_.search(
      [&](const Bounds& bounds) { return bounds.touches(region) && bounds.clip(ray, range); },
      [&](const Cluster& cluster) {
        if (&cluster != passed && (cluster.layers() & layers))
          cluster.alongRay(ray, range, 0, test);
      },
      layers);
  return nearest;
}

}  // namespace skyrend
