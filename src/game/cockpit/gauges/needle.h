#pragma once

// What the instruments share. An axis is "X", "Y" or "Z"; any other text moves nothing, and neither
// does a part that is absent.

#include "engine/core.h"

namespace skyrend {

std::optional<int> axisIndex(std::string_view axis);

/// Gives the part the local Euler angles `rest`, with that of the axis replaced.
void turnPart(Ref<Object> part, Vec3 rest, std::string_view axis, float angle);
/// The same, keeping the other two angles as they are.
void turnPart(Ref<Object> part, std::string_view axis, float angle);
/// Turns it the shorter way, by a share `rate` of the gap each second.
void easePart(Ref<Object> part, std::string_view axis, float angle, float rate);

inline Vec3 restAngles(Ref<Object> part) { return part ? part->localEuler() : Vec3(); }
constexpr float negatedIf(bool negate, float angle) { return negate ? -angle : angle; }

/// Entry i of the table stands for the reading i · `step`. Beyond either end it gives that end.
float tableAngle(float reading, float step, std::span<const float> table);

/// The object's position from the one tagged "SeaLevel", which the floating origin leaves alone.
std::optional<Vec3> mapPosition(const Object& object);
/// Slides a renderer's texture, of which one repeat is 200 km of the world, under that object, and
/// turns the renderer so that the aircraft's heading is up.
void scrollMap(Object& map, const Object& place, const Object& aircraft);

}  // namespace skyrend
