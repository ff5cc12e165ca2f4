#pragma once

// What the reticles, the labels and the marks share.

#include "engine/core.h"

namespace skyrend {

/// Where the main camera sees the object: x and y in screen sizes from the centre, z its depth in
/// metres. Empty without the one or the other, and behind the camera.
std::optional<Vec3> seenOnScreen(Ref<Object> object);

/// Moves a widget that is anchored at the canvas's centre to such a place.
void placeOnCanvas(Object& widget, Vec2 fromCentre);

/// Whether a unit gets a label or mark under a tag filter: "ShowAll", a tag, or empty for untagged
/// units. The player's own vehicle never does.
bool passesHudFilter(Ref<Object> unit, std::string_view filter);

}  // namespace skyrend
