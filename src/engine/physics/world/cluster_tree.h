#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/world/pose.h"

namespace skyrend {

class Cluster;

/// Finds the clusters near a place. Unlike the solver, it also knows those that block nothing.
///
/// Those that stand still and those that move are kept apart, so that the moving ones, whose
/// leaves are placed again in every step, leave the other tree in its good order. The few that
/// stand still and span the world are in no tree. Each tree knows which layers have ever been in
/// it, so that a query for land or sea alone passes by the tree of what flies.
class ClusterTree {
 public:
  using Leaf = btDbvtNode;

  ClusterTree() = default;
  ClusterTree(const ClusterTree&) = delete;
  ClusterTree& operator=(const ClusterTree&) = delete;
  ~ClusterTree() {
    for (Leaf* leaf : vast_) delete leaf;
  }

  /// Makes the leaf if it is null. `slack` is room to move in before it must be placed again.
  /// `layers` are those of the cluster's members, and `ground` whether one of them is land or sea.
  void place(Leaf*& leaf, Cluster& cluster, bool moving, const Bounds& bounds, float slack,
             LayerMask layers, bool ground) {
    btDbvtVolume volume = volumeOf(bounds);
    (moving ? movingLayers_ : fixedLayers_) |= layers;
    groundMoves_ |= moving && ground;
    if (moving) {
      if (leaf) {
        moving_.update(leaf, volume, slack);
      } else {
        leaf = moving_.insert(volume, &cluster);
      }
      return;
    }
    // What stands still is placed only when it changes, so it is placed anew.
    remove(leaf, false);
    if (isVast(bounds)) {
      leaf = vast_.emplace_back(new Leaf{});
      leaf->volume = volume;
      leaf->data = &cluster;
    } else {
      leaf = fixed_.insert(volume, &cluster);
    }
  }

  void remove(Leaf*& leaf, bool moving) {
    if (!leaf) return;
    if (moving) return moving_.remove(std::exchange(leaf, nullptr));
    if (const auto vast = std::ranges::find(vast_, leaf); vast != vast_.end()) {
      vast_.erase(vast);
      delete std::exchange(leaf, nullptr);
      return;
    }
    fixed_.remove(std::exchange(leaf, nullptr));
  }

  /// Calls `visit(Cluster&)` for each one whose bounds `wanted(const Bounds&)` accepts, of those
  /// that may have members on the layers; others may be visited too.
  template <class Wanted, class Visit>
  void search(const Wanted& wanted, const Visit& visit, LayerMask layers = ~LayerMask{}) const {
    if (layers & fixedLayers_) {
      for (const Leaf* leaf : vast_) searchBelow(*leaf, wanted, visit);
      if (fixed_.m_root) searchBelow(*fixed_.m_root, wanted, visit);
    }
    if (moving_.m_root && (layers & movingLayers_)) searchBelow(*moving_.m_root, wanted, visit);
  }

  template <class Visit>
  void within(const Bounds& region, const Visit& visit, LayerMask layers = ~LayerMask{}) const {
    if (layers & fixedLayers_) withinFixed(region, visit);
    if (layers & movingLayers_) withinMoving(region, visit);
  }
  template <class Visit>
  void withinFixed(const Bounds& region, const Visit& visit) const {
    const btDbvtVolume volume = volumeOf(region);
    for (const Leaf* leaf : vast_) visitTouching(*leaf, volume, visit);
    if (fixed_.m_root) visitTouching(*fixed_.m_root, volume, visit);
  }
  template <class Visit>
  void withinMoving(const Bounds& region, const Visit& visit) const {
    if (moving_.m_root) visitTouching(*moving_.m_root, volumeOf(region), visit);
  }

  /// No land or sea has ever been among those that move: what seeks only them need not search
  /// the moving tree.
  bool groundStandsStill() const { return !groundMoves_; }

  /// Mends a little of the disorder that movement brings.
  void tidy() {
    moving_.optimizeIncremental(1);
    fixed_.optimizeIncremental(1);
  }

 private:
  /// Land and sea, which would make each box above them as large as the world.
  static bool isVast(const Bounds& bounds) {
    constexpr float kVast = 10000;  // m across
    return bounds.size().x > kVast || bounds.size().z > kVast;
  }

  static btDbvtVolume volumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.low), toBullet(bounds.high));
  }

  template <class Visit>
  static void visitTouching(const Leaf& node, const btDbvtVolume& region, const Visit& visit) {
    if (!Intersect(node.volume, region)) return;
    if (node.isleaf()) return visit(*static_cast<Cluster*>(node.data));
    visitTouching(*node.childs[0], region, visit);
    visitTouching(*node.childs[1], region, visit);
  }

  template <class Wanted, class Visit>
  static void searchBelow(const Leaf& node, const Wanted& wanted, const Visit& visit) {
    if (!wanted(Bounds{fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs())})) return;
    if (node.isleaf()) return visit(*static_cast<Cluster*>(node.data));
    searchBelow(*node.childs[0], wanted, visit);
    searchBelow(*node.childs[1], wanted, visit);
  }

  btDbvt fixed_;
  btDbvt moving_;
  std::vector<Leaf*> vast_;    ///< of those that stand still, in no tree
  LayerMask fixedLayers_ = 0;  ///< of all that were ever placed among those that stand still
  LayerMask movingLayers_ = 0;
  bool groundMoves_ = false;  ///< some cluster that moves has ever held land or sea
};

}  // namespace skyrend
