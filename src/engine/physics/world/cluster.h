#pragma once

#include <list>
#include <vector>

#include "engine/physics/world/cluster_tree.h"
#include "engine/physics/world/fixture.h"

class btCompoundShape;
class btRigidBody;

namespace skyrend {

class Motion;
class Solver;

/// Colliders that move as one: those of a body, or a single static one. It is a leaf of the cluster
/// tree and, if it has solid colliders or joints, a body of the solver.
class Cluster {
 public:
  /// `motion` is null for a static one.
  Cluster(Object& anchor, Motion* motion, ClusterTree& tree, Solver& solver);
  ~Cluster();

  Motion* motion() const { return motion_; }
  const std::vector<Fixture*>& members() const { return members_; }
  void add(Fixture& fixture);
  void remove(Fixture& fixture);
  /// Reads anew where the member stands in it.
  void locate(Fixture& fixture);

  /// Joints tie clusters, so that they pass through each other.
  void tie(const Cluster& other);
  void untie(const Cluster& other);
  /// Itself, or tied to it.
  bool isWith(const Cluster* other) const;
  /// Joined to another body.
  bool isTied() const { return !tied_.empty(); }

  /// After the changes above, or a move by the game.
  void refresh();
  /// Brings its leaf to where its object stands.
  void refit();
  /// What it swept in the last `seconds`, if it kept its velocity, and then some for its spin.
  Bounds sweptBounds(float seconds) const;
  /// Makes or mends its body in the solver, if it needs one.
  void prepareSolid(Vec3 centerOfMass, bool dynamic);
  btRigidBody* rigid() const { return rigid_.get(); }
  /// By the index that the solver notes in a contact.
  Fixture& solid(int index) const { return *solids_[index].fixture; }

  Vec3 velocity() const;
  Vec3 velocityAt(Vec3 point) const;
  LayerMask layers() const { return layers_; }  ///< of its members
  /// A ball that holds all its members.
  Vec3 center() const { return Pose::of(anchor_).toWorld(bounds_.center()); }
  float radius() const { return length(bounds_.halfSize()); }
  int wheelCount() const { return wheelCount_; }
  /// Its largest solid collider, if any.
  const Fixture* core() const { return core_; }
  Vec3 solidCenter() const { return solidCenter_; }
  /// Per kilogram, about `solidCenter`.
  Vec3 unitInertia() const { return unitInertia_; }

  /// Calls `visit(Fixture&)` for the members that a ray, in world axes, may come within `girth` of.
  template <class Visit>
  void alongRay(const Ray& ray, float range, float girth, const Visit& visit) const {
    if (members_.size() == 1) return visit(*members_.front());
    const Pose pose = Pose::of(anchor_);
    const Ray local{pose.toLocal(ray.origin), pose.directionToLocal(ray.direction)};
    if (!bounds_.grown(girth).clip(local, range)) return;
    for (Fixture* member : members_) {
      if (member->boundsInCluster.grown(girth).clip(local, range)) visit(*member);
    }
  }

  /// The same for a ball.
  template <class Visit>
  void nearPoint(Vec3 point, float radius, const Visit& visit) const {
    const Bounds region = Bounds::around(Pose::of(anchor_).toLocal(point), Vec3(radius));
    for (Fixture* member : members_) {
      if (member->boundsInCluster.touches(region)) visit(*member);
    }
  }

  /// The same, for the members on `layers` alone: an aircraft's parts are passed by unread.
  template <class Visit>
  void nearPoint(Vec3 point, float radius, LayerMask layers, const Visit& visit) const {
    const Bounds region = Bounds::around(Pose::of(anchor_).toLocal(point), Vec3(radius));
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if ((memberLayers_[i] & layers) && members_[i]->boundsInCluster.touches(region)) {
        visit(*members_[i]);
      }
    }
  }

  // Kept by the world that owns it.
  std::list<Cluster>::iterator place;
  bool stale = false;

 private:
  struct Solid {
    Fixture* fixture;
    std::shared_ptr<Shape> shape;  ///< outlives the fixture until the solver lets go of it
  };

  void weigh();
  void rebuildSolid(bool dynamic);
  void placeSolids();
  btTransform placeOf(const Fixture& fixture) const;

  Object& anchor_;
  Motion* motion_;
  ClusterTree& tree_;
  Solver& solver_;
  ClusterTree::Leaf* leaf_ = nullptr;
  std::vector<Fixture*> members_;
  /// Each member's layer, in the same order: a query for one layer reads these, not every member.
  std::vector<LayerMask> memberLayers_;
  std::vector<const Cluster*> tied_;
  Bounds bounds_;  ///< in its object's axes
  LayerMask layers_ = 0;
  bool holdsGround_ = false;  ///< a member is land or sea
  int wheelCount_ = 0;
  const Fixture* core_ = nullptr;
  Vec3 solidCenter_;
  Vec3 unitInertia_{1};
  bool regrouped_ = true;  ///< since it was last weighed

  std::vector<Solid> solids_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> rigid_;
  Vec3 centerOfMass_;
  bool dynamic_ = false;
  bool solidsChanged_ = false;
  bool solidsMoved_ = false;
};

}  // namespace skyrend
