/*
 * Switches between the flight view and the tactical map, and aims the map when it opens. showMap
 * flips what differs between the two; JumpToPlayerLocation then picks a zoom and a centre. With a
 * player present the zoom follows the vehicle's type, otherwise the room's name, and the centre is
 * the player or else the object tagged BattleCenter.
 */
#include "game/ui/map/map_camera_controller.h"

#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/core/global.h"
#include "game/core/show.h"
#include "game/core/tagged.h"
#include "game/ui/map/map_ui_controller.h"
#include "game/ui/menu/hide_ui_control.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

// Half the height of the map, in metres.
constexpr float kTankZoom = 1000;
constexpr float kNavalZoom = 7500;
constexpr float kAirZoom = 10000;
constexpr float kBattleZoom = 30000;

std::optional<float> zoomForVehicle(const std::string& type) {
  if (type == "bomber" || type == "carrier_fighter" || type == "land_fighter") return kAirZoom;
  if (type == "tank") return kTankZoom;
  if (type == "naval") return kNavalZoom;
  // An unknown type gives no zoom, and the map keeps the one it has.
  return std::nullopt;
}

std::optional<float> zoomForRoom(const Room* room) {
  if (!room) return std::nullopt;
  const std::string name = toLower(room->name);
  // Tank is tested first, so a room with both words in its name gets the tank zoom. A name with
  // neither gets the widest view.
  return contains(name, "tank") ? kTankZoom : contains(name, "naval") ? kNavalZoom : kBattleZoom;
}

}  // namespace

COMPONENT(MapCameraController,
          FIELDS(pinchZoom, translateCamera, mapUIController, sunLight, moonLight, myLight,
                 myCamera, flightPanels, autoZoomFactor),
          MESSAGES(EnableMap, DisableMap, JumpToLocation, JumpToPlayerLocation,
                   setCameraOrthoZoomSize));

void MapCameraController::setZoomLimits(float autoZoom, float closest) {
  autoZoomFactor = autoZoom;
  if (mapUIController) mapUIController->maxZoomIn = closest;
}
STATICS(MapCameraController, mapLightIntensity);

void MapCameraController::onCreate() {
  DisableMap();
  origin_ = object().addChild("t_org_camera");
  origin_->setPosition(myCamera->object().position());
}

void MapCameraController::EnableMap() {
  // Read at each opening, so that an intensity set while the map was hidden takes effect.
  myLight->intensity = mapLightIntensity;
  tellPlayer("TurnOff_Scope");
  showMap(true);
  callAfter("JumpToPlayerLocation", 0);
}

void MapCameraController::DisableMap() { showMap(false); }

void MapCameraController::showMap(bool shown) {
  show(translateCamera, shown);
  // MapUIController turns the fog off when enabled and on when disabled, so the fog changes with
  // this switch.
  show(mapUIController, shown);
  show(sunLight, !shown);
  show(moonLight, !shown);
  if (myLight) myLight->setEnabled(shown);
  if (myCamera) myCamera->setEnabled(shown);
  for (const Ref<ShowHideCanvas> panel : flightPanels) {
    if (panel) shown ? panel->HideCanvas() : panel->ShowCanvas();
  }
}

void MapCameraController::JumpToLocation(float x, float z) {
  translateCamera->TranslateToPosition({x, origin_->position().y, z});
}

void MapCameraController::setCameraOrthoZoomSize(float size) { pinchZoom->ZoomToOrthoSize(size); }

void MapCameraController::JumpToPlayerLocation() {
  const Ref<Object> player = findPlayer();
  const auto zoom =
      player ? zoomForVehicle(Global::PlayerAircraftType) : zoomForRoom(Realtime::room());
  // A tank at an autoZoomFactor of 0.5 zooms to 500. Sizes passed straight to
  // setCameraOrthoZoomSize are not scaled.
  if (zoom) setCameraOrthoZoomSize(*zoom * autoZoomFactor);
  const Ref<Object> center = player ? player : Scene::findTagged("BattleCenter");
  // With neither a player nor a battle centre, the map goes to the world's origin.
  const Vec3 position = center ? center->position() : Vec3();
  JumpToLocation(position.x, position.z);
}

}  // namespace skyrend
