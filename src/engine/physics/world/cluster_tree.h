#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/math/bounds.h"
#include "engine/physics/world/pose.h"

namespace skyrend {

class Cluster;

/// Finds the clusters near a place. Unlike the solver, it also knows those that block nothing.
class ClusterTree {
 public:
  using Leaf = btDbvtNode;

  /// Makes the leaf if it is null. `slack` is room to move in before it must be placed again.
  void place(Leaf*& leaf, Cluster& cluster, const Bounds& bounds, float slack) {
    btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(bounds.low), toBullet(bounds.high));
    if (leaf) {
      tree_.update(leaf, volume, slack);
    } else {
      leaf = tree_.insert(volume, &cluster);
    }
  }

  void remove(Leaf*& leaf) {
    if (leaf) tree_.remove(std::exchange(leaf, nullptr));
  }

  /// Calls `visit(Cluster&)` for each one whose bounds `wanted(const Bounds&)` accepts.
  template <class Wanted, class Visit>
  void search(const Wanted& wanted, const Visit& visit) const {
    if (tree_.m_root) searchBelow(*tree_.m_root, wanted, visit);
  }

  template <class Visit>
  void within(const Bounds& region, const Visit& visit) const {
    search([&](const Bounds& bounds) { return bounds.touches(region); }, visit);
  }

  /// Mends a little of the disorder that movement brings.
  void tidy() { tree_.optimizeIncremental(1); }

 private:
  template <class Wanted, class Visit>
  static void searchBelow(const Leaf& node, const Wanted& wanted, const Visit& visit) {
    if (!wanted(Bounds{fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs())})) return;
    if (node.isleaf()) return visit(*static_cast<Cluster*>(node.data));
    searchBelow(*node.childs[0], wanted, visit);
    searchBelow(*node.childs[1], wanted, visit);
  }

  btDbvt tree_;
};

}  // namespace skyrend
