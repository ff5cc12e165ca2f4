#pragma once

// The few marks from which all widgets are drawn. Pixels, from the top left.

#include <string_view>

#include "engine/math/math.h"

namespace skyrend {

class Painter;

void paintPlate(Painter& painter, Rect rect, float radius, Color color);
void paintFrame(Painter& painter, Rect rect, float radius, float thickness, Color color);
void paintIcon(Painter& painter, std::string_view name, Vec2 center, float size, Color color);

}  // namespace skyrend
