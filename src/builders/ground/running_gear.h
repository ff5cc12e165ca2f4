#pragma once

#include "builders/ground/ground_build.h"

namespace skyrend {

/// The m of track to one tile of its texture, and the m that a wheel rolls in a second of its clip.
/// Both follow from the pace that TrackAnimation and TrackScroll keep by default.
inline constexpr float kTrackTile = 2.37f;
inline constexpr float kRollPerClipSecond = 1 / 3.75f;

/// Adds the tracks with their turning wheels, and draws what carries those onto the hull.
void mountTracks(GroundBuild& build, Workpiece& hull, const std::shared_ptr<Material>& coat);
/// The same for tyres, axles and mudguards.
void mountAxles(GroundBuild& build, Workpiece& hull, const std::shared_ptr<Material>& coat);

}  // namespace skyrend
