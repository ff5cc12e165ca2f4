#pragma once

// The few marks from which all widgets are drawn. Pixels, from the top left.

#include <string_view>

#include "engine/math/math.h"

namespace skyrend {

class Painter;

void paintPlate(Painter& painter, Rect rect, float radius, Color color);
/// An icon of content/icons.yaml, as large as fits. Shapes without a colour take the tint.
void paintIcon(Painter& painter, std::string_view name, Vec2 center, float size, Color tint);

}  // namespace skyrend
