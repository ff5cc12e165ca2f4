#pragma once

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class SimAirfoil;

/// The angle of attack. The sound source on its object is the stall horn.
class AOA final : public Component {
 public:
  Ref<SimAirfoil> airfoil;
  Ref<Object> tNeedle;  ///< optional
  std::string pivot = "Z";
  bool isReverse = false;
  // In degrees.
  float maxAngle = 270;
  float maxAOA = 30, minAOA = 0;
  float maxStallAoa = 5;  ///< the horn sounds from here on
  float aoa = 0;
  float angle = 0;

 private:
  void onFrame() override;
};

/// The vertical speed.
class VSI final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<Object> indicator;
  std::string rotateAxis = "Z";
  bool isReverse = false;
  float maxAngle = 180, minAngle = -180;  ///< degrees
  float maxSpeed_fpm = 6000;              ///< at `maxAngle`
  float vs_fpm = 0;

 private:
  void onFrame() override;
};

/// The rate of turn, and the sideslip ball.
class TurnCoordinator final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<Object> tball, tTurnIndicator;  ///< each optional
  std::string RotateAxis = "Z";
  bool isBallReverse = true, isTurnReverse = true;
  float ballSense = 100;  ///< degrees for each m/s sideways
  float turnSense = 10;   ///< degrees for each rad/s
  float vSide = 0;        ///< m/s
  // In degrees.
  float ballOffset = 0;
  float maxBallAngle = 20, maxTurnAngle = 60;
  float ballAngle = 0, angle = 0;

 private:
  void onFrame() override;
};

class Compass final : public Component {
 public:
  Ref<Object> tAircraft;
  Ref<Object> tIndicator;  ///< optional: the card or the needle
  std::string RotateAxis = "Y";
  bool isReverse = false;
  float offset = 0;   ///< degrees
  float heading = 0;  ///< degrees

 private:
  void onStart() override;
  void onFrame() override;

  Vec3 orgAngles;
};

/// Shows the cockpit only from inside, and arranges the instruments for the battle's rules.
class InstrumentManager final : public Component {
 public:
  Ref<Object> enableInCockpitOnly;
  Ref<Object> GMeter, ASI, ALT;
  bool isNoGMeterGauge = true;  ///< the G-meter is only there for the blackout

 private:
  void onCreate() override;
  void onFrame() override;
};

}  // namespace skyrend
