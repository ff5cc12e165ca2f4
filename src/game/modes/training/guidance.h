#pragma once

// What shows a pupil where to fly.

#include "engine/core.h"
#include "game/core/marked_spot.h"

namespace skyrend {

class Collider;
class WheelCollider;

/// Labels its place on the screen with its distance, or points the way to it from the side.
class WaypointMarker final : public MarkedSpot {
 public:
  std::string caption = "Waypoint";
  Ref<Object> ring;  ///< optional: is kept facing the camera

 private:
  void onLateFrame() override;
  void onOverlay() override;
};

/// Points the way to the nearest enemy aircraft while that is out of view.
class EnemyPointer final : public Component {
 private:
  void onStart() override { repeat("SlowUpdate", 1, 1); }
  void onOverlay() override;
  void SlowUpdate();

  Ref<Object> enemy_;
};

/// Keeps a trigger shut until the player has come down whole and slowed, so that neither a low pass
/// nor a crash counts as a landing.
class LandingGate final : public Component {
 public:
  Ref<Collider> trigger;
  /// Only a landing whose wheels came down on an airfield's runway, its part named "Runway", and
  /// are still on it counts: not one on the grass beside it, nor on a taxiway.
  bool onRunwayOnly = false;

 private:
  void onFrame() override;
  /// Since its wheels last came down.
  bool keptToRunway(const Object& aircraft);
  static bool onRunway(const WheelCollider& wheel);

  bool grounded_ = false;
  bool cameDownOnRunway_ = false;
};

}  // namespace skyrend
