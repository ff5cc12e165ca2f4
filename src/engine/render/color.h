#pragma once

#include "engine/math/math.h"

namespace skyrend {

constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Vec4 toVector(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Color toColor(Vec4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }

/// As an amount of light. A gamma of 2 is close to sRGB, and costs a software rasteriser nothing.
inline Vec3 toLinear(Color color) { return {square(color.r), square(color.g), square(color.b)}; }

}  // namespace skyrend
