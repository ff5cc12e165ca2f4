#pragma once

#include "engine/render/renderer.h"
#include "engine/render/veil.h"
#include "game/world/sky/day_night_color.h"

namespace skyrend {

/// Fair-weather clouds as far as the eye can see, and their shadows on the ground. Each is a heap
/// of puffs; their pattern repeats.
class CloudField final : public Renderer {
 public:
  float cover = 0.35f;  ///< 0 to 1
  float base = 1400;    ///< m
  int seed = 1;

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  struct Puff {
    Vec3 offset;  ///< from the cloud's centre
    float radius;
    int picture;
  };
  struct Cloud {
    Vec3 center;  ///< of its flat base, within the pattern
    float radius;
    float height;
    std::vector<Puff> puffs;  ///< the largest first
  };

  void onEnable() override;
  void onDisable() override;
  std::shared_ptr<Material> plainMaterial() const override;

  void scatter();
  std::shared_ptr<Texture> shadows() const;
  static void addPuffs(DrawList& list, const Cloud& cloud, Vec3 center, float opacity);
  bool hides(Vec3 eye, Vec3 point) const;

  std::vector<Cloud> clouds_;
  std::optional<Veil> veil_;  ///< held while the clouds are drawn
  Material distantMaterial_;
};

/// Tints the clouds by the hour, and shows its children while the graphics settings allow clouds.
class GraphicsCloudManager final : public Component {
 public:
  Ref<GenericDayNightColorController> colorController;
  std::shared_ptr<Material> cloudMaterial;

 private:
  void onStart() override;
  void onFrame() override;
  void SlowUpdate();

  int lastSetting = -1;
};

}  // namespace skyrend
