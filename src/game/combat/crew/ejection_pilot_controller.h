#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class Body;

/// A pilot who has left his aircraft: he is thrown clear, loses his seat, opens his parachute, and
/// on landing becomes a downed pilot.
class EjectionPilotController final : public Component, public CollisionListener {
 public:
  int PrimarySideCode = 0;  ///< the side of the downed pilot
  bool isFPVMode = false;   ///< the camera rides on his head
  Ref<Object> tFPV_HeadMount;
  float mass = 130;                       ///< kg
  float drag = 0.1f, angularDrag = 0.1f;  ///< 1/s
  Ref<Object> tCG;
  Ref<Object> tCamMount;
  Vec3 velocity;  ///< m/s, the aircraft's when he left
  Template cameraPivot;
  Ref<Object> goCanopy, goFlames, goSeat;
  Ref<Object> go_1_PilotSeated, go_2_ChuteOpen;
  std::string downedPilotName = "AI_US_downed_pilot_network";
  float ASL = 0;              ///< m
  float rocketMotorTime = 1;  ///< s after creation; the motor starts at 1.75 s
  bool isRemote = false, isAI = false;
  float initialForce = 100000;  ///< N, the kick
  float durationForce = 5000;   ///< N each frame of the burn
  float chuteDeployAlt = 1500;  ///< m above the sea
  bool isChuteOpen = false;
  bool isTouchGround = false;
  float earlyStabFact = 0;  ///< 1/s at which he rights himself after the burn
  float swingSpeed = 1;     ///< rad/s

  Routine DeployChute();

 private:
  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;
  void onCollisionStay(const Collision& collision) override;

  void SlowStart1();  ///< takes the camera
  void SlowStart2();  ///< sheds the canopy
  void SlowStart3();  ///< leaves the aircraft
  void SlowStart4();  ///< the motor is spent

  void sway();
  void separateSeat();
  void showChute(bool open);

  Ref<Body> body_;                ///< once he has left the aircraft
  std::optional<float> heading_;  ///< degrees, about which he sways
  Ref<Object> cameraRig_;
  float swingAmplitude_ = 0;  ///< degrees
  float swingPhase_ = 0;      ///< s
  bool burning_ = false;
  bool seatMayGo_ = false;
};

}  // namespace skyrend
