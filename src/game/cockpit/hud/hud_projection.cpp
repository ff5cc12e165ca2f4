#include "game/cockpit/hud/hud_projection.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/tagged.h"

namespace skyrend {

std::optional<Vec3> seenOnScreen(Ref<Object> object) {
  const Ref<Camera> camera = Camera::main();
  if (!object || !camera) return std::nullopt;
  const Vec3 point = camera->worldToScreen(object->position());
  if (!(point.z > 0)) return std::nullopt;
  return Vec3(Vec2(point) / Screen::size() - 0.5f, point.z);
}

void placeOnCanvas(Object& widget, Vec2 fromCentre) {
  widget.setLocalPosition({fromCentre * Screen::size() / Canvas::pixelsPerUnit(), 0});
}

bool passesHudFilter(Ref<Object> unit, std::string_view filter) {
  if (!unit || playerOrSelf(*unit).tag() == "Player") return false;
  if (filter == "ShowAll") return true;
  const std::string_view tag = unit->tag().empty() ? "Untagged" : unit->tag().view();
  return tag == (filter.empty() ? "Untagged" : filter);
}

}  // namespace skyrend
