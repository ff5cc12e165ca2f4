#pragma once

#include <string>

#include "engine/content/template.h"

namespace skyrend {

class Camera;
class Renderer;
class TranslateCamera;

/// Lays the markers on the tactical map, in a layer below its own object, and limits the zoom.
class MapUIController final : public Component {
 public:
  static inline float mapCameraOrthoSize = 0;  ///< m

  Ref<TranslateCamera> translateCamera;
  Ref<Camera> mapCamera;
  Ref<Object> playerIcon;
  Ref<Object> mainTargetIcon;
  Ref<Object> tMapTextGroup;  ///< holds the markers
  Template textMarker;        ///< with a TextMesh
  Template flagIcon;
  Template blip;
  int maxZoomOut = 50000;    ///< m, half the map's height
  int maxZoomIn = 500;       ///< m
  float translateSpeed = 2;  ///< times the zoom

  void UpdateTextOnMap();
  void RenderTextOnMap(const std::string& text, Vec3 position, Color color);

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;
  Object& addMarker(const Template& marker, Vec3 position, float depth);
  void markUnits();
  void markBases();
  void markPlaces();

  Ref<Object> player_;
  Ref<Object> mainTarget_;
};

/// Keeps a marker at one size on the screen, whatever the zoom.
class MapTextItemController final : public Component {
 public:
  float textSize = 0.04f;  ///< of half the map's height
  Ref<Renderer> icon_Renderer;

 private:
  void onCreate() override;
  void onFrame() override;

  Vec3 orgScale_{1};
};

}  // namespace skyrend
