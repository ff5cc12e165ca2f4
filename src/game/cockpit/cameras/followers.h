#pragma once

// What carries an outside view along with a unit.

#include "engine/core.h"

namespace skyrend {

class SimAircraft;

/// Rides one step ahead of its target without turning with it.
class SmoothFollowCS final : public Component {
 public:
  Name targetTag = "PlayerAircraft";  ///< sought whenever there is no target
  Ref<Object> target;
  bool hardMountMode = false;  ///< follows in the frame instead of the physics step
  bool isFollowing = true;

 private:
  void onStep() override;
  void onFrame() override;
  void follow();

  std::optional<Vec3> lastPosition_;
  Vec3 lead_;
};

/// Trails behind and above its target with some lag, and looks at another.
class SmoothFollowCSharp final : public Component {
 public:
  Ref<Object> target, lookAtTarget;
  Name targetTag, lookAtTargetTag;
  bool useTargetParent = false;
  float distance = 10, height = 5;               ///< m
  float heightDamping = 2, rotationDamping = 3;  ///< 1/s

 private:
  void onStep() override;
};

/// Takes an aircraft's pose, and tilts an aim spot by its rate of pitch. A chase camera on that
/// spot lets the aircraft swing up and down in the picture as it pulls, and rolls with it at once.
class CameraTailGuideController final : public Component {
 public:
  Name targetTag = "Player";
  Ref<Object> target;
  Ref<SimAircraft> acf;
  Ref<Object> tAimSpot;
  float factor = 100;  ///< degrees per rad/s of pitch
  float smooth = 1;    ///< 1/s
  /// Optional: a point below the nose, such as where the bombs would fall. While it is active the
  /// spot tilts nose down, and so a chase camera swings up over the tail, as far as keeps the
  /// point, and any spot that the HUD marks, above the aircraft in the picture rather than behind
  /// it, and the gunsight in the picture.
  Ref<Object> keepInSight;
  /// Optional: the chase camera's mount on the spot. Where the swing would take the gunsight out of
  /// the picture, the camera looks up from it instead, which lowers the aircraft in the picture
  /// as far as keeps it there, and so lets the swing go further.
  Ref<Object> eye;

 private:
  void onFrame() override;
  /// Degrees nose down that bring the point and the marked spots above the aircraft in the picture.
  float wantedSwing() const;
  /// Degrees nose down, as far as the gunsight would allow from a camera that looked up `lookUp`.
  float swingForSight(float lookUp) const;
  /// Degrees that the eye looks up, for as much of the wanted swing as the gunsight does not allow.
  float lookUpForSight() const;
  /// Degrees nose down that bring the point above the aircraft in the picture.
  float swingFor(const Object& point) const;
  /// Degrees nose down that leave the gunsight where the HUD draws it.
  static float swingKeepingTheGunsight();

  Vec3 tilt_;         ///< degrees
  float lookUp_ = 0;  ///< degrees
};

}  // namespace skyrend
