#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/flight/cockpit_link.h"

namespace skyrend {

class SimAircraft;
class SimAircraftControl;
class TerrainFollowing;

/// Holds height, bank or heading, and speed by moving the stick and the throttle. The player
/// engages it with a button; the AI steers by writing its set-points.
class SimPlaneAutoPilot final : public Component {
 public:
  Ref<SimAircraft> simAircraft;
  Ref<SimAircraftControl> simAircraftControl;
  Ref<TerrainFollowing> TFR_Radar;  ///< optional: lets it follow the terrain

  bool isAI = false;
  bool activate_auto_pilot = false;
  bool headingLCK = false;  ///< the bank follows the heading error
  bool TFRModeOn = false;
  bool enable_AutoThrottle = true;
  bool enableElevatorControl = true;
  bool enableAileronControl = true;
  bool enableRuddControl = true;  ///< for the AI only

  float setASL = 0;        ///< m
  float setAirSpeed = 0;   ///< m/s
  float setBankAngle = 0;  ///< degrees, without the heading lock
  Vec3 setHeadingVector;   ///< Euler angles, of which y counts

  float gainThrottle = 1;
  float gainPitch = 0.1f;     ///< stick for each metre of height error
  float gainPitchDamper = 1;  ///< of the vertical speed, when following the terrain
  float gainPitchAI = 0.1f;   ///< stick for each degree of pitch error
  float gainRoll = 0.01f;     ///< stick for each degree of bank error
  float gainYaw = 0.01f;
  float gainHeading = 7.5f;        ///< degrees of bank for each degree of heading error
  float verticalSpeedLimit = 300;  ///< limits the height error when following the terrain
  float maxPitchAngle = 30;        ///< degrees
  float maxBankAngle = 70;         ///< degrees
  float limitStickControl = 0.2f;
  float limitThrottleMax = 1;
  float limitThrottleMin = 0;
  float APmaxAirSpeed = 200;  ///< m/s: the most that engaging captures

  float aircraftASL = 0;       ///< m
  float aircraftAirSpeed = 0;  ///< m/s
  float aircraftHeading = 0;   ///< degrees
  float outBankAngle = 0;      ///< the bank it is flying to
  float outPitchAngle = 0;
  float outBearing = 0;    ///< the heading error
  float altError = 0;      ///< m
  float heldPull = 0;      ///< of the player's autopilot: what it has learnt the trim needs
  float heldRoll = 0;      ///< of the player's autopilot: the aileron a damaged wing needs held
  float lockTurnFact = 0;  ///< the rudder of a locked turn, which lasts for the aircraft's life

  void SetAIAircraft() { isAI = true; }
  void StartAutoPilot();
  void StopAutoPilot();
  void StartAutoPilotLockTurn();
  void ResumeAutoPilot();
  void TouchTap(const std::string& source);
  void PilotEjected() { setEnabled(false); }
  void RequestSyncConnnect(Ref<Object> source);

 private:
  void onCreate() override;
  void onStart() override;
  void onStep() override;
  void setFollowingTerrain(bool following);
  float throttle() const;
  /// Sets the bank to hold; gives the rudder that the player's pedals move directly.
  float commandBank();
  /// Of the player's autopilot.
  float rudderForBank(float pedals) const;
  /// Each gives the stick, back positive.
  float pullForTerrain();
  float pullForAI();
  float pullForPlayer();
  float rollForBank();
  float limited(float stick) const { return clamp(stick, -limitStickControl, limitStickControl); }

  float orgPitchGain = 0;
  bool prev_active_autopilot = false;
  CockpitLink cockpit;
};

}  // namespace skyrend
