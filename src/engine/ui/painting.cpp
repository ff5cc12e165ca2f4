#include "engine/ui/painting.h"

namespace skyrend {

void paintPlate(Painter&, Rect, float, Color) {}
void paintFrame(Painter&, Rect, float, float, Color) {}
void paintIcon(Painter&, std::string_view, Vec2, float, Color) {}

}  // namespace skyrend
