/*
 * Keeps a group of fixtures as one leaf of the cluster tree and, when needed, one Bullet rigid
 * body. Changes to the members mostly set flags, and refresh() then weighs them if the group
 * changed, gathers their bounds and places the leaf. A static cluster has its solver body prepared
 * there too, while one with a Motion waits for Motion::handToSolver, which supplies the centre of
 * mass. prepareSolid() does the least that the flags allow: rebuild the body, move its shapes, or
 * nothing.
 */
#include "engine/physics/world/cluster.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/world/motion.h"
#include "engine/physics/world/solver.h"
#include "engine/scene/clock.h"

namespace skyrend {
namespace {

float volumeOf(const Fixture& fixture) {
  constexpr float kThinnest = 0.001f;  // m
  // Serves only as a weight, so an eighth of the box will do. The floor keeps a flat shape from
  // weighing nothing: half sizes 1, 1 and 0 give 0.001, and weigh() can divide by the sum.
  const Vec3 half = glm::max(fixture.shape->bounds().halfSize(), kThinnest);
  return half.x * half.y * half.z;
}

/// By local transforms, which are exact however far from the origin the two are.
Pose poseWithin(const Object& object, const Object& ancestor) {
  // `ancestor` must be the object itself or stand above it, as the climb ends nowhere else.
  if (&object == &ancestor) return {};
  const Object& parent = *object.parent();
  return poseWithin(parent, ancestor)
      .toWorld(Pose{parent.scale() * object.localPosition(), object.localRotation()});
}

}  // namespace

Cluster::Cluster(Object& anchor, Motion* motion, ClusterTree& tree, Solver& solver)
    : anchor_(anchor), motion_(motion), tree_(tree), solver_(solver) {}

Cluster::~Cluster() {
  // The flag picks the tree to remove from, so it must be the one that the leaf was placed with;
  // motion_ stays the same for life.
  tree_.remove(leaf_, motion_ != nullptr);
  if (rigid_) solver_.remove(*rigid_);
}

void Cluster::add(Fixture& fixture) {
  members_.push_back(&fixture);
  memberLayers_.push_back(layerBit(fixture.layer));
  fixture.cluster = this;
  locate(fixture);
  regrouped_ = true;
  solidsChanged_ |= fixture.isSolid();
}

void Cluster::remove(Fixture& fixture) {
  if (const auto member = std::ranges::find(members_, &fixture); member != members_.end()) {
    // The layer goes first, while `member` still gives a valid index; the two lists must stay in
    // step.
    memberLayers_.erase(memberLayers_.begin() + (member - members_.begin()));
    members_.erase(member);
  }
  fixture.cluster = nullptr;
  // It may point to the fixture that is leaving. weigh() chooses again at the next refresh().
  core_ = nullptr;
  regrouped_ = true;
  solidsChanged_ |= fixture.isSolid();
}

void Cluster::locate(Fixture& fixture) {
  fixture.inCluster = poseWithin(fixture.collider.object(), anchor_);
  fixture.boundsInCluster =
      fixture.shape->bounds().placed(fixture.inCluster.position, fixture.inCluster.rotation);
  solidsMoved_ |= fixture.isSolid();
}

void Cluster::tie(const Cluster& other) { tied_.push_back(&other); }

void Cluster::untie(const Cluster& other) { tied_.erase(std::ranges::find(tied_, &other)); }

bool Cluster::isWith(const Cluster* other) const {
  return other == this || std::ranges::find(tied_, other) != tied_.end();
}

void Cluster::refresh() {
  // Comes before refit(), which hands the layers and the ground flag found here to the tree.
  if (std::exchange(regrouped_, false)) weigh();
  if (members_.empty()) return tree_.remove(leaf_, motion_ != nullptr);
  bounds_ = {};
  for (const Fixture* member : members_) bounds_.include(member->boundsInCluster);
  refit();
  if (!motion_) prepareSolid({}, false);
}

void Cluster::weigh() {
  layers_ = 0;
  holdsGround_ = false;
  wheelCount_ = 0;
  core_ = nullptr;
  float volume = 0;
  Vec3 moment, inertia;
  for (const Fixture* member : members_) {
    layers_ |= layerBit(member->layer);
    holdsGround_ |= member->shape->isGround();
    wheelCount_ += member->role == Collider::Role::Wheel;
    if (!member->isSolid()) continue;
    if (!core_ || volumeOf(*member) > volumeOf(*core_)) core_ = member;
    volume += volumeOf(*member);
    moment += member->boundsInCluster.center() * volumeOf(*member);
  }
  // With no solid member the volume is 0, so the division is skipped.
  solidCenter_ = core_ ? moment / volume : Vec3();
  for (const Fixture* member : members_) {
    if (!member->isSolid()) continue;
    const glm::mat3 axes = glm::mat3_cast(member->inCluster.rotation);
    // Squared entries of the rotation matrix carry a diagonal inertia into the cluster's axes,
    // keeping only the diagonal: a quarter turn about z swaps the x and y values.
    const Vec3 own = glm::matrixCompMult(axes, axes) * member->shape->unitInertia();
    inertia +=
        (own + inertiaOfPoint(member->boundsInCluster.center() - solidCenter_)) * volumeOf(*member);
  }
  unitInertia_ = core_ ? inertia / volume : Vec3(1);
}

void Cluster::refit() {
  if (members_.empty()) return;
  if (!motion_) {
    const Pose pose = Pose::of(anchor_);
    return tree_.place(leaf_, *this, false, bounds_.placed(pose.position, pose.rotation), 0,
                       layers_, holdsGround_);
  }
  // It is drawn up to a step behind its exact pose, which queries between steps see.
  constexpr float kSlack = 1;  // m
  // The slack lets the leaf stay put until the box outgrows it. At 100 m/s, a step of 0.02 s would
  // give 1 + 2 = 3 m.
  tree_.place(leaf_, *this, true, sweptBounds(Clock::kStep),
              kSlack + length(velocity()) * Clock::kStep, layers_, holdsGround_);
}

Bounds Cluster::sweptBounds(float seconds) const {
  const Pose pose = Pose::of(anchor_);
  Bounds now = bounds_.placed(pose.position, pose.rotation);
  if (!motion_) return now;
  const Vec3 back = velocity() * seconds;
  // Bounds the arc of the farthest corner about the anchor: 3 m away, at 2 rad/s for 0.5 s, it is
  // 3 m.
  const float swing = length(motion_->body.angularVelocity) * seconds *
                      length(glm::abs(bounds_.center()) + bounds_.halfSize());
  now.include({now.low - back, now.high - back});
  return now.grown(swing);
}

Vec3 Cluster::velocity() const { return motion_ ? motion_->body.velocity : Vec3(); }

Vec3 Cluster::velocityAt(Vec3 point) const { return motion_ ? motion_->velocityAt(point) : Vec3(); }

void Cluster::prepareSolid(Vec3 centerOfMass, bool dynamic) {
  // The compound's children are placed relative to the centre of mass, so a new centre moves them
  // all.
  solidsMoved_ |= std::exchange(centerOfMass_, centerOfMass) != centerOfMass;
  if (!rigid_ && !core_ && tied_.empty()) return;
  if (!rigid_ || solidsChanged_ || dynamic != dynamic_) {
    rebuildSolid(dynamic);
  } else if (solidsMoved_) {
    placeSolids();
  }
  solidsChanged_ = solidsMoved_ = false;
}

btTransform Cluster::placeOf(const Fixture& fixture) const {
  // Bullet takes a body's origin as its centre of mass, so the shapes of a moving cluster are set
  // off from that point; a static shape stands in the world directly.
  const Pose frame = motion_ ? Pose{-centerOfMass_} : Pose::of(anchor_);
  return toBullet(frame.toWorld(fixture.inCluster).at(fixture.shape->origin()));
}

// Leaving the solver for a moment drops the contacts that point to the old shapes.
void Cluster::rebuildSolid(bool dynamic) {
  // Must come before solids_ is cleared, which may free shapes that the solver still uses.
  if (rigid_) solver_.remove(*rigid_);
  solids_.clear();
  for (Fixture* member : members_) {
    if (!member->isSolid()) continue;
    member->shape->bullet().setUserPointer(member);
    // Indices shift when members come or go, so they are written again at each rebuild to agree
    // with solid().
    member->shape->bullet().setUserIndex(static_cast<int>(solids_.size()));
    solids_.push_back({member, member->shape});
  }
  if (motion_) {
    compound_ = std::make_unique<btCompoundShape>(false);
    for (const Solid& solid : solids_) {
      compound_->addChildShape(placeOf(*solid.fixture), &solid.shape->bullet());
    }
  }
  btCollisionShape* shape = motion_ ? compound_.get() : &solids_.front().shape->bullet();
  // The mass of 0 is a placeholder for a dynamic body: Motion::handToSolver sets the real one.
  if (!rigid_) rigid_ = std::make_unique<btRigidBody>(0, nullptr, shape);
  rigid_->setCollisionShape(shape);
  rigid_->setUserPointer(this);
  rigid_->setWorldTransform(motion_ ? toBullet(motion_->massPose()) : placeOf(*core_));
  dynamic_ = dynamic;
  using enum Solver::Mobility;
  solver_.add(*rigid_, dynamic ? Dynamic : motion_ ? Kinematic : Static, !solids_.empty());
}

void Cluster::placeSolids() {
  if (!motion_) return solver_.moveStatic(*rigid_, placeOf(*core_));
  for (int i = 0; i < std::ssize(solids_); ++i) {
    // Only the last child has the compound work out its bounds, once for all.
    compound_->updateChildTransform(i, placeOf(solid(i)), i + 1 == std::ssize(solids_));
  }
}

}  // namespace skyrend
