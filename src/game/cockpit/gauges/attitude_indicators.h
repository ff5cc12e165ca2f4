#pragma once

#include "engine/core.h"

namespace skyrend {

class Renderer;
class SimAircraft;

/// A horizon ball that follows a reference kept level at the instrument's heading.
class AHI final : public Component {
 public:
  Ref<Object> ball;
  Ref<Object> gyro;   ///< the reference; it leaves the cockpit at start
  Ref<Object> gyro2;  ///< a child that copies it
  float pitch = 0;    ///< degrees

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
};

/// Turns pivots by the flight state's bank and heading; each kind shows pitch in its own way. An
/// angle is shown negated unless it is marked as reversed.
class AttitudeIndicator : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<Object> tBankPivot;
  Ref<Object> tYawPivot;  ///< optional
  std::string bankAxis = "Z", yawAxis = "Y";
  bool isBankReverse = false, isYawReverse = false;
  float bankAngle = 0, pitchAngle = 0, yawAngle = 0;  ///< degrees, as shown

 protected:
  void onFrame() override;

 private:
  virtual void showPitch(float degrees) = 0;
};

/// Turns a pivot.
class AHI_Improved final : public AttitudeIndicator {
 public:
  AHI_Improved() { bankAxis = "Y"; }

  Ref<Object> tPitchPivot;
  std::string pitchAxis = "X";
  bool isPitchReverse = false;
  float pitchAngleLimit = 360;  ///< degrees

 private:
  void showPitch(float degrees) override;
};

/// Slides a bar.
class AHI_Improved_WW2 final : public AttitudeIndicator {
 public:
  Ref<Object> tPitchPivot;
  std::string pitchAxis = "Y";
  float pitchSense = 0.01f;  ///< for each degree
  float pitchLimit = 1;

 private:
  void showPitch(float degrees) override;
};

/// Scrolls the picture on a disc.
class AHI_Improved_WW2_UV final : public AttitudeIndicator {
 public:
  Ref<Renderer> renDisc;
  float pitchAngleLimit = 45;   ///< degrees
  float pitchSense = -0.0015f;  ///< for each degree
  bool UV_pitch_Y = true;

 private:
  void showPitch(float degrees) override;
};

}  // namespace skyrend
