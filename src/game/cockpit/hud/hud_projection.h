#pragma once

// What the reticles, the labels and the marks share.

#include "engine/core.h"

namespace skyrend {

/// How far from the middle of the picture the reticles are drawn, in screen sizes: beyond it the
/// weapon points somewhere the player is not looking.
inline constexpr float kReticleReach = 0.3f;

/// Where the main camera sees the object: x and y in screen sizes from the centre, z its depth in
/// metres. Empty without the one or the other, and behind the camera.
std::optional<Vec3> seenOnScreen(Ref<Object> object);

/// Moves a widget that is anchored at the canvas's centre to such a place.
void placeOnCanvas(Object& widget, Vec2 fromCentre);

/// Whether a unit gets a label or mark under a tag filter: "ShowAll", a tag, or empty for untagged
/// units. The player's own vehicle never does.
bool passesHudFilter(Ref<Object> unit, std::string_view filter);

/// Pixels from the screen's top left of the controls and readouts that are up: all that stops the
/// pointer. Marks and texts over the view keep off them, so that each stays readable and a tap
/// reaches it.
const std::vector<Rect>& controlsInView();

/// Holds a text that the HUD writes over the view, in pixels from the screen's top left, for this
/// picture and the next: marks keep off it as off the controls, whichever is drawn first.
void holdOnScreen(Rect rect);

/// The controls in view and the texts held on the screen.
std::vector<Rect> takenInView();

/// Holds the marks that `by` draws over the view to point at something, such as the reticles, an
/// arrow and its caption, or the marks over units and their ranges, in pixels from the screen's top
/// left, in place of those it held before, for this picture and the next. Labels keep off them; no
/// mark moves for them, for each must point where it points.
void holdMarks(const void* by, std::vector<Rect> rects);

/// What a label written over the view keeps off: what is taken in view, and the marks held by
/// others than `by`.
std::vector<Rect> takenForLabels(const void* by = nullptr);

/// Pixels from the screen's top left of a box round the player's own vehicle as the camera sees it
/// from outside, as from behind it, or round its instrument panel from its cockpit; empty from
/// within it elsewhere, as from a gunner's seat, or without one.
std::optional<Rect> ownVehicleInView();

/// Whether the two share any pixels.
bool overlaps(const Rect& a, const Rect& b);

/// Pixels from the screen's top left of a widget, which has them from the bottom left.
Rect fromTopLeft(Rect screenRect);

/// The place of `wanted`'s size nearest to it that lies on the screen and clear of all of `taken`,
/// found by stepping out of what is in the way a few times; empty if there is none. With `upOnly`
/// it keeps its left edge and moves only up.
std::optional<Rect> clearPlace(Rect wanted, std::span<const Rect> taken, bool upOnly = false);

}  // namespace skyrend
