#pragma once

// Components that set their object down on the surface below it.

#include "engine/scene/component.h"

namespace skyrend {

/// Gives a new vehicle its start: well above the ground it flies off with its gear going up,
/// otherwise it is set down, and rides along if that is on a moving deck.
class SnapOnTerrain final : public Component {
 public:
  static constexpr float kClearance = 4;  ///< m

  Vec3 offset;                    ///< m; it is set down `kClearance - offset.y` above the surface
  float startForwardSpeed = 100;  ///< m/s, and one more for every 100 m of height
  /// The start speed is then the airspeed at which it is trimmed, as at sea level: in thinner air
  /// it is faster by what keeps the same lift.
  bool trimmedStart = false;
  /// The player's throttle in the air (y) that holds the height there (x, m), rising; between
  /// them the throttle is blended. None: half throttle.
  std::vector<Vec2> startThrottles;
  bool allowsAirStart = true;  ///< otherwise it is set down from any height

  void SnapOn();

 private:
  void onStart() override;
  void GameStart() { SnapOn(); }
  void GameRestart() { SnapOn(); }
  void LateGearUp();
  void startInTheAir(float height);

 public:
  /// At that height above the ground.
  float throttleAt(float height) const;
  bool isPlayer() const { return object().tag() == "Player"; }
};

/// Stands its object square on the surface whenever it is enabled. The heading is lost.
class SnapOnSimple final : public Component {
 public:
  LayerMask snapLayer = 0;

 private:
  void onEnable() override;
};

/// The same on request, on any ground or scenery.
class SnapOnTerrainSimple final : public Component {
 public:
  bool execute = false;  ///< set it to have this done once

 private:
  void onFrame() override;
};

}  // namespace skyrend
