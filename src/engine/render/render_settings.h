#pragma once

#include <memory>

#include "engine/content/codec.h"

namespace skyrend {

class Material;

/// The air and the sky of a scene. Each scene begins with these values.
struct Ambience {
  bool fog = true;
  Color fogColor = Color::hex(0xbfd3e6);  ///< also that of the horizon
  float fogDensity = 4e-5f;               ///< per m, at sea level; it thins with height
  Color ambient = Color::hex(0x8d9bb0);   ///< the light from above; less comes from below
  Color skyColor = Color::hex(0x3f74c4);  ///< overhead
  std::shared_ptr<Material> sky;          ///< none is the plain "sky" shader

  RECORD(fog, fogColor, fogDensity, ambient, skyColor, sky);
};

/// How pictures are drawn.
class RenderSettings {
 public:
  /// What a quality level stands for.
  struct Quality {
    int samples;        ///< for anti-aliasing; 0 is none
    int shadowMapSize;  ///< 0 is no shadows
    int anisotropy;
    float detail;        ///< scales the distances at which scenery is simplified
    bool plain = false;  ///< shaders leave out their finest work, and mipmaps are not blended
    float resolution =
        1;  ///< of the cameras' picture, against the screen's; the overlay stays sharp
  };
  static constexpr int kQualityLevels = 6;

  static Ambience& ambience();
  /// Where the world's zero, at sea level, lies after the scene's origin shifts.
  static Vec3 worldZero();

  static inline int qualityLevel = 2;        ///< 0 to 5; shadows begin at 2
  static inline bool shadows = true;         ///< where the level has them
  static inline float shadowDistance = 150;  ///< m
  /// The window on the screen is drawn by the processor, without a graphics card.
  static inline bool softwareRenderer = false;
  static const Quality& quality();
};

/// Gives a scene its ambience: `SceneAmbience: {ambience: {fog: false, ambient: "#404850"}}`.
class SceneAmbience final : public Component {
 public:
  Ambience ambience;

 private:
  void onEnable() override;
};

}  // namespace skyrend
