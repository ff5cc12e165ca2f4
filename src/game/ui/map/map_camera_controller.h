#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/tactical_map.h"

namespace skyrend {

class Camera;
class Light;
class MapUIController;
class PinchZoom;
class ShowHideCanvas;
class TranslateCamera;

/// Switches the tactical map's camera and light on in place of the sun and moon, and centres the
/// map on the player or the battle.
class MapCameraController final : public TacticalMapCamera, public MapLight {
 public:
  Ref<PinchZoom> pinchZoom;
  Ref<TranslateCamera> translateCamera;
  Ref<MapUIController> mapUIController;
  Ref<Light> sunLight;
  Ref<Light> moonLight;
  Ref<Light> myLight;
  Ref<Camera> myCamera;
  std::vector<Ref<ShowHideCanvas>> flightPanels;  ///< faded out while the map shows
  float autoZoomFactor = 1;                       ///< scales the sizes that centring zooms to

  void EnableMap();
  void DisableMap();
  void JumpToLocation(float x, float z);
  void JumpToPlayerLocation();
  void setCameraOrthoZoomSize(float size);

  void setZoomLimits(float autoZoom, float closest) override;

 private:
  void onCreate() override;
  void showMap(bool shown);

  Ref<Object> origin_;  ///< where the camera began, which moves with the world's origin
};

}  // namespace skyrend
