#pragma once

#include "builders/maps/geography.h"

namespace skyrend {

/// Adds a concrete quay with sheds and cranes, along the shore that lies nearest to the point.
void addQuay(Object& map, const Geography& geography, Vec2 near);

}  // namespace skyrend
