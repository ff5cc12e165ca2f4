#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class AnimationPlayer;
class Body;
class ClipState;
class SimAircraft;
class SimAircraftControl;
class SuspensionAnimator;

/// Moves the parts of an aircraft's model. Each clip covers one part's whole travel in 10 s:
///
///     clip                                 start      middle   end
///     elevator, aileron, rudder, steering             neutral
///     throttle                             idle                full
///     flaps, gear                          down                up
///     each suspension                      extended            compressed
///     hook                                 stowed              lowered
///     bombDoors                            closed              open
///     airbrakes, spoilers, canopy, wings   out, open           stowed, closed
class AnimationMixer final : public Component {
 public:
  static constexpr float kClipLength = 10;  ///< s
  static constexpr float kStickSenseShare = 0.25f;

  Ref<AnimationPlayer> target;
  Ref<Body> acfRig;
  Ref<SimAircraftControl> aircraftControl;  ///< optional
  Ref<SimAircraft> aircraft;                ///< optional
  bool isRemote = false;  ///< after its first seconds, only the flaps and the played clips move
  /// m from every camera, beyond which the flaps, control surfaces and throttle are not drawn as
  /// parts of their own: their clips then stand still, and are where their controls put them
  /// once it comes nearer.
  float detailRange = kInfinity;

  float elevatorSense = -20;  ///< clip seconds for each unit of input; times that share
  float aileronSense = -20;   ///< likewise
  float rudderSense = 10;     ///< halved at start
  float elevatorSmooth = 10;  ///< per second
  float aileronSmooth = 10;

  bool hasElevator = true, hasAileron = true, hasThrottle = true, hasRudder = true;
  bool hasGear = false, hasFlaps = false, hasAirbrakes = false, hasSpoilers = false;
  bool hasCanopy = false, hasSteering = false, hasHook = false, hasBombBay = false;
  bool hasWings = false;  ///< that fold with the canopy
  bool hasSwingWings = false;
  Name aniHookName = "hook";
  Name aniWingsName = "wings";
  Name aniBombBayDoor = "bombDoors";
  std::vector<Name> suspensionClipNames;
  std::vector<Ref<SuspensionAnimator>> suspensionAnimators;  ///< in the same order

  bool autoRetractSwingWingsWhenPark = true;
  float swingWingsPos = 1;
  float swingWingsMaxPos = 1;
  float swingWings_full_extend_spd = 150;   ///< m/s
  float swingWings_full_retract_spd = 250;  ///< m/s

  bool canopyOpen = true;
  bool gearDown = true;  ///< as last commanded
  bool enableSteering = true;
  float inputElevator = 0, inputAileron = 0, inputRud = 0, inputThrottle = 0;
  float inputFlapsSetting = 0;  ///< 0 to 1
  float ouSteering = 0;         ///< steering authority, which falls with the ground speed

  void GearUp(bool up, float speed);
  /// The name is historic: true lowers the hook.
  void HookUp(bool lower, float speed);
  void BombBayOpen(bool open, float speed);
  void AirbrakeDeploy(bool deploy, float speed);
  void SpoilersDeploy(bool deploy, float speed);
  void CanopyOpenAni(bool open, float speed);
  void PlayAnimationToggle(Name clipName, float speed, bool reverse);
  void DisableSteering() { enableSteering = false; }
  void EnableSteering() { enableSteering = true; }

 private:
  void onStart() override;
  void onFrame() override;
  void LateStart() { isRemote = true; }
  /// Null unless the model has that clip.
  ClipState* prepareAnimation(bool present, Name clipName);
  void swingWings();
  /// Whether the parts that only show the controls can be seen; the rate at which their clips
  /// ease towards the controls is infinite in the frame in which they come into sight.
  bool partsSeen();
  void moveControls(bool seen);
  void moveRudderAndSteering(bool seen);

  struct Clips {
    ClipState *elevator, *aileron, *throttle, *rudder, *steering, *flaps;
    ClipState *gear, *hook, *airbrakes, *spoilers, *canopy, *bombBay, *wings;
    std::vector<ClipState*> suspensions;
  } clips{};
  bool seenBefore_ = true;  ///< in the last frame
  float catchUp_ = 1;       ///< times each rate of easing, in this frame
};

}  // namespace skyrend
