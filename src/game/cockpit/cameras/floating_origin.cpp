#include "game/cockpit/cameras/floating_origin.h"

#include "engine/render/camera.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

// In metres. The cockpit's parts are near the eye, and would be the first to shiver.
constexpr float kCockpitThreshold = 500;
constexpr float kThreshold = 1000;

}  // namespace

COMPONENT(FloatingOrigin, FIELDS(camMan), MESSAGES(SlowUpdate));

void FloatingOrigin::onCreate() {
  isActive = true;
  repeat("SlowUpdate", 0, 0.2f);
}

void FloatingOrigin::SlowUpdate() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const bool inCockpit = camMan && camMan->index == CameraManager::kCockpit;
  const Vec3 position = camera->object().position();
  if (isActive && length(position) > (inCockpit ? kCockpitThreshold : kThreshold)) {
    Scene::shiftOrigin(-position, layerBit(layers::kUi));
  }
}

}  // namespace skyrend
