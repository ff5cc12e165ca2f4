#pragma once

// What the solver cannot find: triggers, and whatever moves further in a step than it is thick. A
// sweep is made against each nearby cluster in that cluster's own moving frame, since a ray through
// the world would miss a wing that crosses it at speed.

#include "engine/physics/world/cluster.h"
#include "engine/physics/world/moving_grid.h"

namespace skyrend {

class Touches;

void findOverlaps(const Fixture& trigger, const ClusterTree& tree, Touches& touches);

/// From where the last sweep ended to where its object stands: against what stands still in the
/// tree, and what moves in the grid.
void sweepProjectile(Fixture& projectile, const ClusterTree& tree, const MovingGrid& moving,
                     Touches& touches);

/// If the cluster's core went into something solid in this step: the way back to its surface, where
/// the solver will find the contact.
std::optional<Vec3> findTunnelling(const Cluster& cluster, const ClusterTree& tree);

}  // namespace skyrend
