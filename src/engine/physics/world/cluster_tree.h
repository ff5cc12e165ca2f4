#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/math/bounds.h"
#include "engine/physics/world/pose.h"

namespace skyrend {

class Cluster;

/// Finds the clusters near a place. Unlike the solver, it also knows those that block nothing.
///
/// Those that stand still and those that move are kept apart, so that the moving ones, whose
/// leaves are placed again in every step, leave the other tree in its good order.
class ClusterTree {
 public:
  using Leaf = btDbvtNode;

  /// Makes the leaf if it is null. `slack` is room to move in before it must be placed again.
  void place(Leaf*& leaf, Cluster& cluster, bool moving, const Bounds& bounds, float slack) {
    btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(bounds.low), toBullet(bounds.high));
    btDbvt& tree = moving ? moving_ : fixed_;
    if (leaf) {
      tree.update(leaf, volume, slack);
    } else {
      leaf = tree.insert(volume, &cluster);
    }
  }

  void remove(Leaf*& leaf, bool moving) {
    if (leaf) (moving ? moving_ : fixed_).remove(std::exchange(leaf, nullptr));
  }

  /// Calls `visit(Cluster&)` for each one whose bounds `wanted(const Bounds&)` accepts.
  template <class Wanted, class Visit>
  void search(const Wanted& wanted, const Visit& visit) const {
    searchFixed(wanted, visit);
    searchMoving(wanted, visit);
  }
  template <class Wanted, class Visit>
  void searchFixed(const Wanted& wanted, const Visit& visit) const {
    if (fixed_.m_root) searchBelow(*fixed_.m_root, wanted, visit);
  }
  template <class Wanted, class Visit>
  void searchMoving(const Wanted& wanted, const Visit& visit) const {
    if (moving_.m_root) searchBelow(*moving_.m_root, wanted, visit);
  }

  template <class Visit>
  void within(const Bounds& region, const Visit& visit) const {
    search([&](const Bounds& bounds) { return bounds.touches(region); }, visit);
  }

  /// Mends a little of the disorder that movement brings.
  void tidy() {
    moving_.optimizeIncremental(1);
    fixed_.optimizeIncremental(1);
  }

 private:
  template <class Wanted, class Visit>
  static void searchBelow(const Leaf& node, const Wanted& wanted, const Visit& visit) {
    if (!wanted(Bounds{fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs())})) return;
    if (node.isleaf()) return visit(*static_cast<Cluster*>(node.data));
    searchBelow(*node.childs[0], wanted, visit);
    searchBelow(*node.childs[1], wanted, visit);
  }

  btDbvt fixed_;
  btDbvt moving_;
};

}  // namespace skyrend
