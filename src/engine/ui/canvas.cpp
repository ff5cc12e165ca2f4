/*
 * Keeps enabled canvases registered with the UI system and scales canvas units to the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/core.h"
#include "engine/device/screen.h"
#include "engine/ui/ui_system.h"

namespace skyrend {

COMPONENT(Canvas, BASE(Box), FIELDS(order));

float Canvas::pixelsPerUnit() {
  const Vec2 ratio = Screen::size() / kLeastSize;
  // The smaller ratio keeps `kLeastSize` fitting both ways: 1920 by 1440 gives min(1.5, 2) = 1.5.
  return std::min(ratio.x, ratio.y);
}

void Canvas::onEnable() { theSystem<UiSystem>().add(*this); }

void Canvas::onDisable() { theSystem<UiSystem>().remove(*this); }

}  // namespace skyrend
