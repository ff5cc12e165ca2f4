/*
 * Copies the layer distances that GlobalGraphics derives from its visibility into the camera on
 * the same object. This happens at the start and again whenever GlobalGraphics::_LoadSettings has
 * derived new ones, so a saved change also reaches cameras already running.
 */
#include "game/core/settings/camera_layer_culling.h"

#include "engine/core.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/core/settings/global_graphics.h"

namespace skyrend {

COMPONENT(CameraLayerCulling, CALLED(ApplyDistSettings));

void CameraLayerCulling::ApplyDistSettings() {
  auto& distances = get<Camera>()->layerCullDistances;
  distances[layers::kSuperClose] = GlobalGraphics::SuperCloseMaxDistance;
  distances[layers::kVeryClose] = GlobalGraphics::VeryCloseMaxDistance;
  distances[layers::kClose] = GlobalGraphics::CloseMaxDistance;
  distances[layers::kMiddle] = GlobalGraphics::MiddleMaxDistance;
  distances[layers::kFar] = GlobalGraphics::FarMaxDistance;
  distances[layers::kBackground] = GlobalGraphics::BackgroundMaxDistance;
}

}  // namespace skyrend
