#include "engine/physics/world/physics_world.h"

#include "engine/base/fetch_ahead.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/world/sweeps.h"
#include "engine/scene/clock.h"

namespace skyrend {
namespace {

using Change = Fixture::Change;
using Role = Collider::Role;

float lagAt(float stepFraction) { return (1 - stepFraction) * Clock::kStep; }

int depthOf(const Object& object) { return object.parent() ? depthOf(*object.parent()) + 1 : 0; }

// A pass that takes in and shows every root body, most of them rounds, reads of each its motion,
// its body's kinematic switch and its object's transform: fetched a few ahead of their visit.
void fetchToShow(const Motion& motion) {
  if (!motion.nested) fetchAhead(&motion.body.kinematic, sizeof(bool));
}

void fetchShownObject(const Motion& motion) {
  if (!motion.nested) motion.object().fetchLocalPose();
}

void fetchBodyToStep(const Motion& motion) { motion.fetchBodyForStep(); }

}  // namespace

PhysicsWorld::PhysicsWorld() : lag_(Clock::inStep() ? 0 : lagAt(Clock::stepFraction())) {}

// Coming and going

void PhysicsWorld::add(Motion& motion) {
  motions_.add(motion);
  motion.depth = depthOf(motion.body.object());
  motion.nested = motion.depth > 0;
  // The newest goes last among those as deep as it.
  if (motion.nested && !orderStale_) {
    nested_.insert(std::ranges::upper_bound(nested_, motion.depth, {}, &Motion::depth), &motion);
  }
}

void PhysicsWorld::remove(Motion& motion) {
  motions_.remove(motion);
  for (Fixture* projectile : motion.carried) projectile->carrier = nullptr;
  // The others keep their order, even as the roster closes the gap.
  if (motion.nested) std::erase(nested_, &motion);
  if (!motion.cluster) return;
  ties_.cutFrom(motion);
  for (Fixture* member : std::vector(motion.cluster->members())) {
    withdraw(*member);
    note(*member, Change::Remade);
  }
  dispose(*motion.cluster);
}

void PhysicsWorld::noteMoved(Motion& motion, const Object& source) {
  motion.noteMoved(source);
  if (motion.cluster) markStale(*motion.cluster);
}

std::unique_ptr<Fixture> PhysicsWorld::add(Collider& collider) {
  auto fixture = std::make_unique<Fixture>(collider, ++fixtureCount_);
  note(*fixture, Change::Remade);
  return fixture;
}

void PhysicsWorld::remove(Fixture& fixture) { withdraw(fixture); }

void PhysicsWorld::note(Fixture& fixture, Change change) {
  if (fixture.change == Change::None) changed_.emplace_back(fixture.collider);
  fixture.change = std::max(fixture.change, change);
}

void PhysicsWorld::takeInChanges() {
  for (const Ref<Collider> collider : changed_) {
    Fixture* fixture = collider ? collider->fixture() : nullptr;
    if (!fixture || fixture->change == Change::None) continue;
    const Change change = std::exchange(fixture->change, Change::None);
    if (change == Change::Remade || fixture->scale != collider->object().scale()) {
      collider->guarded([&] { enrol(*fixture); });
    } else if (fixture->cluster) {
      fixture->cluster->locate(*fixture);
      markStale(*fixture->cluster);
    }
  }
  changed_.clear();
  for (Cluster* cluster : stale_) {
    if (!cluster) continue;
    cluster->stale = false;
    cluster->refresh();
  }
  stale_.clear();
}

void PhysicsWorld::enrol(Fixture& fixture) {
  Collider& collider = fixture.collider;
  const bool underWay = fixture.role == Role::Projectile;
  withdraw(fixture);
  fixture.scale = collider.object().scale();
  Geometry geometry = collider.geometry();
  fixture.role = collider.role();
  fixture.layer = collider.layer();
  if (Roster<Fixture>* roster = rosterOf(fixture)) roster->add(fixture);

  if (fixture.role == Role::Projectile) {
    const Shape shape(std::move(geometry));
    fixture.tip = shape.bounds().center();
    fixture.girth = shape.thickness();
    const Ref<Body> carrier = collider.body();
    fixture.carrier = carrier ? carrier->motion() : nullptr;
    fixture.onCarrier = carrier && &carrier->object() == &collider.object();
    if (fixture.carrier) fixture.carrier->carried.push_back(&fixture);
    if (underWay) return;
    fixture.sweptTo = fixture.pose().toWorld(fixture.tip);
    fixture.sweepSeconds = Clock::kStep + lag_;
    return;
  }
  fixture.shape = std::make_shared<Shape>(std::move(geometry));
  const Ref<Body> body = collider.body();
  Cluster& cluster = body ? clusterOf(*body->motion()) : makeCluster(collider.object(), nullptr);
  cluster.add(fixture);
  markStale(cluster);
}

void PhysicsWorld::withdraw(Fixture& fixture) {
  if (Roster<Fixture>* roster = rosterOf(fixture)) roster->remove(fixture);
  if (Motion* carrier = std::exchange(fixture.carrier, nullptr)) {
    std::erase(carrier->carried, &fixture);
  }
  if (Cluster* cluster = fixture.cluster) {
    cluster->remove(fixture);
    if (cluster->motion()) {
      markStale(*cluster);
    } else {
      dispose(*cluster);
    }
  }
  fixture.role.reset();
}

Roster<Fixture>* PhysicsWorld::rosterOf(const Fixture& fixture) {
  if (fixture.role == Role::Projectile) return &projectiles_;
  if (fixture.role == Role::Trigger) return &triggers_;
  return fixture.role == Role::Wheel ? &wheels_ : nullptr;
}

Cluster& PhysicsWorld::clusterOf(Motion& motion) {
  if (!motion.cluster) motion.cluster = &makeCluster(motion.body.object(), &motion);
  return *motion.cluster;
}

Cluster& PhysicsWorld::makeCluster(Object& anchor, Motion* motion) {
  const auto place = clusters_.emplace(clusters_.end(), anchor, motion, tree_, solver_);
  place->place = place;
  return *place;
}

void PhysicsWorld::dispose(Cluster& cluster) {
  if (cluster.stale) *std::find(stale_.rbegin(), stale_.rend(), &cluster) = nullptr;
  clusters_.erase(cluster.place);
}

void PhysicsWorld::markStale(Cluster& cluster) {
  if (!std::exchange(cluster.stale, true)) stale_.push_back(&cluster);
}

// Queries

std::optional<RayHit> PhysicsWorld::raycastFor(const Collider& collider, const Ray& ray,
                                               float range) {
  catchUp();
  const Fixture* own = collider.fixture();
  if (!own || !own->cluster) return std::nullopt;
  return raycast(
      ray, range,
      [&](const Fixture& other) {
        return other.isSolid() && !own->cluster->isWith(other.cluster) && own->meets(other);
      },
      own->cluster, Physics::layersMeeting(own->layer));
}

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(Vec3 center, float radius,
                                                       LayerMask layers) {
  catchUp();
  const Shape ball({.kind = Geometry::Kind::Sphere, .radius = radius});
  std::vector<const Fixture*> found;
  tree_.within(
      Bounds::around(center, Vec3(radius)),
      [&](const Cluster& cluster) {
        // A radar over a battle looks for one side's aircraft: the others are passed by whole.
        if (!(cluster.layers() & layers)) return;
        cluster.nearPoint(center, radius, layers, [&](const Fixture& fixture) {
          if (fixture.overlaps(ball, {center})) found.push_back(&fixture);
        });
      },
      layers);
  std::ranges::sort(found, {}, &Fixture::id);
  std::vector<Ref<Collider>> colliders;
  colliders.reserve(found.size());
  for (const Fixture* fixture : found) colliders.emplace_back(fixture->collider);
  return colliders;
}

// The transforms

// Writing a transform drags along all that is below it, so the outer bodies go first.
void PhysicsWorld::orderBodies() {
  constexpr int kAfterAnyHost = 1000;
  nested_.clear();
  for (Motion* motion : motions_.all()) {
    motion->depth = depthOf(motion->body.object());
    motion->nested = motion->depth > 0 || motion->isRiding();
    if (motion->depth == 0 && motion->nested) motion->depth = kAfterAnyHost;
    if (motion->nested) nested_.push_back(motion);
  }
  std::ranges::stable_sort(nested_, {}, &Motion::depth);
}

void PhysicsWorld::showBodies(float fraction) {
  if (std::exchange(orderStale_, false)) orderBodies();
  for (Motion* motion : motions_.all()) {
    if (!motion->nested) motion->show(fraction);
  }
  for (Motion* motion : nested_) motion->show(fraction);
  lag_ = lagAt(fraction);
}

// A battle has thousands of bodies, most of them rounds, and each pass over them fetches them
// from memory anew: so each root body is taken in, shown and prepared in one visit. The nested
// ones are taken in before any transform is written, as their own depend on those above them.
void PhysicsWorld::onStepBegin() {
  catchUp();
  ties_.review();
  if (std::exchange(orderStale_, false)) orderBodies();
  for (Motion* motion : nested_) motion->takeInTransform(lag_);
  const bool behind = lag_ > 0;
  clustered_.clear();
  const auto prepare = [&](Motion& motion) {
    if (motion.cluster) clustered_.push_back(&motion);
    if (motion.nested) return;
    motion.takeInTransform(lag_);
    if (behind) motion.show(1);
    motion.openStep();
  };
  // Unless they are shown, only the motions themselves are read.
  if (behind) {
    visitFetchingAhead(motions_.all(), Reach{Motion::kShowingReach}, prepare, fetchToShow,
                       fetchShownObject);
  } else {
    visitFetchingAhead(motions_.all(), Reach{Motion::kShowingReach}, prepare);
  }
  for (Motion* motion : nested_) {
    if (behind) motion->show(1);
    motion->openStep();
  }
  if (behind) lag_ = lagAt(1);
  for (Motion* motion : clustered_) motion->cluster->refit();
}

void PhysicsWorld::onStepsDone() {
  catchUp();
  ties_.review();
  if (std::exchange(orderStale_, false)) orderBodies();
  const float fraction = Clock::stepFraction();
  for (Motion* motion : nested_) motion->takeInTransform(lag_);
  const auto takeInAndShow = [&](Motion& motion) {
    if (motion.nested) return;
    motion.takeInTransform(lag_);
    motion.show(fraction);
  };
  visitFetchingAhead(motions_.all(), Reach{Motion::kShowingReach}, takeInAndShow, fetchToShow,
                     fetchShownObject);
  for (Motion* motion : nested_) motion->show(fraction);
  lag_ = lagAt(fraction);
  if (Clock::scale() > 0) return;
  // Forces added in every frame of a pause must not pile up for the first step after it.
  for (Motion* motion : motions_.all()) motion->dropForces();
}

void PhysicsWorld::onOriginShiftBegin(Vec3 /*offset*/) {
  catchUp();
  for (Motion* motion : motions_.all()) motion->inspectTransform();
  shifting_ = true;
}

void PhysicsWorld::onOriginShiftEnd(Vec3 offset) {
  shifting_ = false;
  for (Motion* motion : motions_.all()) motion->shiftOrigin(offset);
  for (Fixture* projectile : projectiles_.all()) projectile->sweptTo += offset;
  for (Fixture* wheel : wheels_.all())
    static_cast<WheelCollider&>(wheel->collider).shiftOrigin(offset);
  for (Cluster& cluster : clusters_) {
    if (!cluster.motion()) cluster.locate(*cluster.members().front());
    cluster.refresh();
  }
}

// The step

void PhysicsWorld::onStepEnd() {
  catchUp();
  ties_.review();
  const std::vector<Ref<Joint>> broken = moveBodies();
  stopTunnelling();
  for (const Fixture* trigger : triggers_.all()) findOverlaps(*trigger, tree_, touches_);
  sweepProjectiles();
  tree_.tidy();

  touches_.announce();
  for (const Ref<Joint> joint : broken) {
    joint->object().notify<JointListener>(
        [&](JointListener& listener) { listener.onJointBreak(*joint); });
  }
}

void PhysicsWorld::sweepProjectiles() {
  const std::vector<Fixture*>& projectiles = projectiles_.all();
  if (projectiles.empty()) return;
  moving_.clear();
  for (Motion* motion : bound_) {
    if (motion->cluster && !motion->cluster->members().empty()) moving_.push_back(motion->cluster);
  }
  movingGrid_.build(moving_);
  // Of each round, the sweep reads the first line of its fixture and the one of what it alone
  // has, and the first of its body's motion.
  visitFetchingAhead(
      projectiles, Reach{kCacheLine},
      [&](Fixture& projectile) { sweepProjectile(projectile, tree_, movingGrid_, touches_); },
      [](const Fixture& projectile) { fetchAhead(&projectile.tip, kCacheLine); },
      [](const Fixture& projectile) {
        if (projectile.carrier) fetchAhead(projectile.carrier, kCacheLine);
      });
}

std::vector<Ref<Joint>> PhysicsWorld::moveBodies() {
  // Most of those in a battle are rounds, which touch nothing: each of them is taken in, stepped
  // and shown in one visit.
  if (std::exchange(orderStale_, false)) orderBodies();
  for (Motion* motion : nested_) motion->takeInTransform(lag_);
  bound_.clear();
  boundRoots_.clear();
  const auto takeIn = [&](Motion& motion) {
    if (!motion.nested) motion.takeInTransform(lag_);
    if (!motion.isAlone()) {
      bound_.push_back(&motion);
      if (!motion.nested) boundRoots_.push_back(&motion);
      return;
    }
    motion.stepAlone();
    if (!motion.nested) motion.show(1);
  };
  visitFetchingAhead(motions_.all(), Reach{Motion::kSteppingReach}, takeIn, fetchBodyToStep,
                     fetchShownObject);
  const std::vector<Motion*>& motions = bound_;
  const auto eachBound = [&](auto step) { visitFetchingAhead(motions, step, fetchBodyToStep); };
  eachBound([](Motion& motion) { motion.beginStep(); });
  for (Motion* motion : motions) motion->followHost();
  carryOnWheels();
  eachBound([](Motion& motion) { motion.accelerate(); });
  ties_.pull();
  for (Motion* motion : motions) motion->handToSolver();
  ties_.handToSolver();

  solver_.step();
  solver_.reportContacts(touches_);
  eachBound([](Motion& motion) { motion.finishStep(); });
  std::vector<Ref<Joint>> broken = ties_.breakOverloaded();
  for (Motion* motion : motions) motion->keepWithHost();
  // The lone roots are shown already; a joint that broke may have changed the order of the rest.
  if (orderStale_) {
    showBodies(1);
  } else {
    for (Motion* motion : boundRoots_) motion->show(1);
    for (Motion* motion : nested_) motion->show(1);
    lag_ = lagAt(1);
  }
  for (Motion* motion : motions) {
    if (motion->cluster) motion->cluster->refit();
  }
  return broken;
}

void PhysicsWorld::carryOnWheels() {
  for (Fixture* fixture : wheels_.all()) {
    const Cluster& cluster = *fixture->cluster;
    if (!cluster.motion()) continue;
    auto& wheel = static_cast<WheelCollider&>(fixture->collider);
    wheel.carry(cluster.motion()->body, cluster.wheelCount());
    if (const auto& hit = wheel.groundHit()) {
      touches_.addContact(*fixture, *hit->collider->fixture(), {hit->point, hit->normal});
    }
  }
}

void PhysicsWorld::stopTunnelling() {
  displaced_.clear();
  for (Motion* motion : bound_) {
    if (!motion->cluster || motion->body.kinematic || motion->isRiding()) continue;
    if (const auto wayBack = findTunnelling(*motion->cluster, tree_)) {
      motion->displace(*wayBack);
      displaced_.push_back(motion);
    }
  }
  if (displaced_.empty()) return;
  if (orderStale_) return showBodies(1);
  // Every root was shown at the step's end, and showing one again that has not moved changes
  // nothing: of the thousands of bodies in a battle, only those put back and the nested ones,
  // which may lie below them, are shown anew.
  for (Motion* motion : displaced_) {
    if (!motion->nested) motion->show(1);
  }
  for (Motion* motion : nested_) motion->show(1);
  lag_ = lagAt(1);
}

}  // namespace skyrend
