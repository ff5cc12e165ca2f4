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
/// nor a crash counts as a landing. A landing off the runway, where only the runway counts, is told
/// why it did not.
class LandingGate final : public Component {
 public:
  Ref<Collider> trigger;
  /// Only a landing whose wheels came down on an airfield's runway, its part named "Runway", and
  /// are still on it counts: not one on the grass beside it, nor on a taxiway.
  bool onRunwayOnly = false;
  /// What the pupil is told, once for each time, of a landing off the runway; nothing if empty.
  std::string offRunwayText;

 private:
  void onFrame() override;
  /// Since its wheels last came down.
  bool keptToRunway(const Object& aircraft);
  static bool onRunway(const WheelCollider& wheel);
  /// Once for each time the wheels come down off the runway, within the gate's reach.
  void tellOffTheRunway(bool down, bool kept, const Object& aircraft);
  /// Whether the point lies within the trigger.
  bool reaches(Vec3 point) const;

  bool grounded_ = false;
  bool cameDownOnRunway_ = false;
  bool toldOffTheRunway_ = false;
};

}  // namespace skyrend
