/*
 * Aims a camera at whatever a gunner tracks and shows the result in a cockpit picture. onStart()
 * limits the gunner to enemy layers and finds the picture on the touch controls' screen. After
 * that onFrame() switches camera and picture together, and does nothing if no picture was found.
 */
#include "game/cockpit/scopes/flir_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/core/vehicle/targeting.h"

namespace skyrend {

COMPONENT(FLIR_controller, FIELDS(gunner));

void FLIR_controller::onStart() {
  Camera& camera = *get<Camera>();
  camera.background.a = 1;
  camera.setEnabled(false);
  gunner->huntOnly(layerBit(layers::ofEnemy(Global::playerSide)));

  const auto controls = Scene::first<BasicTouchControlManager>(Search::All);
  const Ref<Object> screen = controls ? controls->flirScreen : nullptr;
  if (screen) rawImage = screen->get<Picture>();
  if (!GlobalNetwork::isNoTargetView) return;
  show(screen, false);
  object().setActive(false);
}

void FLIR_controller::onFrame() {
  if (!rawImage) return;
  const Ref<Object> target = gunner ? gunner->trackedTarget() : nullptr;
  get<Camera>()->setEnabled(static_cast<bool>(target));
  rawImage->setEnabled(static_cast<bool>(target));
  if (target) object().lookAt(target->position());
}

void FLIR_controller::onDisable() {
  // No frame runs while this is disabled, so the picture has to be hidden here.
  if (rawImage) rawImage->setEnabled(false);
}

}  // namespace skyrend
