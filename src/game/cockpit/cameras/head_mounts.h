#pragma once

// What moves the pilot's or gunner's head besides looking around.

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class SimAircraftHookControl;
class SimHeliAutoPilot;
class SimLandingGear;

/// Raises the seat for landing, and leans into the look of the look mount on its object.
class CameraMountBodyMove final : public Component {
 public:
  Ref<SimLandingGear> simLandingGear;
  Ref<SimAircraftHookControl> simHookControl;
  float gearDownSeatHeightIncrease = 0.05f;  ///< m
  float defaultSeatHeight = 0;               ///< m
  bool ignoreSeatHeightIncrease = false;     ///< at a gunner's seat
  float fwdSense = 0.01f;                    ///< m of sideways lean per degree
  float fwdLimit = 0.25f;                    ///< m, the scale of every lean
  float upSenseTurning = 0;                  ///< m of rise per degree
  float upLimitTurning = 0.075f;             ///< m
  float smoothUp = 0.5f, smoothFwd = 8;      ///< 1/s
  float side_look_threshold_angle = 45;      ///< degrees, as are the next two
  float down_look_threshold_angle = 20;
  float up_look_threshold_angle = -15;
  float side_look_default_lean_factor = 0.85f;
  float down_look_factor = 0.5f;
  float fwd_look_lean_factor = 1.5f;

 private:
  void onFrame() override;
  float seatHeight(float turn) const;
  Vec3 wantedLean(float pitch, float turn) const;

  float seat_ = 0;  ///< m
  Vec3 lean_;       ///< m
};

/// Slides the head with the aircraft's acceleration.
class PilotHeadEffects final : public Component {
 public:
  Ref<SimAircraft> acf;
  float side_move_gain = 0.01f, forward_move_gain = 0.2f;  ///< m per m/s²
  float side_move_limit = 0.001f, forward_move_limit = 1;  ///< m
  bool useBodySlide = true;

 private:
  void onStart() override { rest_ = object().localPosition(); }
  void onStep() override;

  Vec3 rest_;
  Vec3 lastVelocity_;
};

/// Looks around with the stick while the helicopter's autopilot flies.
class CameraMountAccelPan final : public Component {
 public:
  Ref<SimHeliAutoPilot> heliAutoPilot;
  float rotationXSense = 1, rotationYSense = 1;  ///< degrees a frame
  float maxX = 90, maxY = 180;                   ///< degrees

  void ResetZoomPan();
  void StopAutoPilot() { ResetZoomPan(); }

 private:
  void onStart() override { rest_ = object().localRotation(); }
  void onFrame() override;

  std::optional<Quat> rest_;
  Vec2 pan_;  ///< degrees of pitch and yaw
};

/// Pushes a gunner's camera along its axis as the gun points upwards.
class CameraMoveAtHighPitchTurret final : public Component {
 public:
  float moveSenseFactor = -0.2f;  ///< m per degree

 private:
  void onStart() override { rest_ = object().localPosition(); }
  void onFrame() override;

  Vec3 rest_;
};

}  // namespace skyrend
