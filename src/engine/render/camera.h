#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/scene/component.h"

namespace skyrend {

class Renderer;
class Texture;

/// Looks along its object's +z. Screen points are pixels from the bottom left corner, viewport
/// points run from 0 to 1 across the camera's rectangle, and the z of both is the distance ahead.
class Camera final : public Component {
 public:
  enum class Clear { Sky, Color, Depth, Nothing };

  float fieldOfView = 60;  ///< degrees, vertical
  bool orthographic = false;
  float orthographicSize = 5;  ///< m, half the height
  float nearClip = 0.1f;       ///< m; any span of the two is free of depth flicker
  float farClip = 120000;      ///< m
  float depth = 0;             ///< higher is drawn later, on top
  Clear clear = Clear::Sky;
  Color background = colors::kBlack;
  Rect viewport{0, 0, 1, 1};  ///< fractions of the target, from its bottom left
  LayerMask layers = kAllLayers;
  std::array<float, 32> layerCullDistances{};  ///< m; 0 means the far clip
  std::shared_ptr<Texture> target;             ///< none draws on the screen
  Name replacementShader;                      ///< shades all it sees, such as "night_vision"

  /// The running camera whose object is tagged "MainCamera".
  static Ref<Camera> main();
  /// Those that are running, by depth.
  static std::vector<Camera*> all();
  /// The least distance at which a running camera that sees one of `layers` judges the detail of a
  /// thing there, as its renderers' `minDistance` and `maxDistance` are judged; infinite while
  /// none does.
  static float nearestDetailDistance(Vec3 point, LayerMask layers = kAllLayers);
  /// Whether a thing there on that layer may be drawn with the detail that renderers show within
  /// `range`: a running camera that sees the layer is nearer. Where none runs, nothing is drawn.
  static bool mayShowDetail(Vec3 point, float range, int layer);
  /// The distance at which it judges the detail of a thing there.
  float detailDistance(Vec3 point) const;

  Rect pixelRect() const;
  /// The same on a picture of that size.
  Rect pixelRect(Vec2 whole) const;
  float aspect() const;
  Vec3 worldToViewport(Vec3 point) const;
  Vec3 viewportToWorld(Vec3 point) const;
  Vec3 worldToScreen(Vec3 point) const;
  Vec3 screenToWorld(Vec3 point) const;
  /// From the near clip plane.
  Ray screenRay(Vec2 point) const;

  Mat4 projection(float nearest, float farthest) const;
  Frustum frustum() const;
  /// Half the width and height of the view at that distance.
  Vec2 halfExtent(float distance) const;
  float cullDistance(int layer) const;
  /// Whether its bounds reach into the view; what may hide it is not considered.
  bool sees(const Renderer& renderer) const;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace skyrend
