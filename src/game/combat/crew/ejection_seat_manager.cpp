/*
 * Carries out an ejection order: opens bomb bay and gear as configured, waits, then announces the
 * jump, swaps parts of the model, spawns the pilot and marks the aircraft as abandoned. EjectNow
 * runs the sequence, and isEjected lets it finish only once. The remote, AI and rear-seat flags
 * decide who hears of it and whether it counts in the player's record. The canopy follows by a
 * delayed call to throwCanopy, which the pilot's own controller also uses.
 */
#include "game/combat/crew/ejection_seat_manager.h"

#include "engine/device/preferences.h"
#include "engine/physics/physics.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/combat/crew/ejection_pilot_controller.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"
#include "game/flight/aircraft_master_setting.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/systems/sim_landing_gear.h"

namespace skyrend {

namespace {

constexpr float kHandleDelay = 10;       // s before the slider works
constexpr float kUnstrappingTime = 1;    // s
constexpr float kThrottleDownDelay = 3;  // s
constexpr float kCanopyDelay = 0.25f;    // s
constexpr float kBayDoorSpeed = 2;

void countEjection() {
  Preferences::setString(GlobalKey::lastCrashAircraftName, Global::PlayerAircraftName);
  ++GlobalGameSession::my_Eject;
  GlobalGameSession::save();
}

}  // namespace

COMPONENT(EjectionSeatManager,
          FIELDS(aircraftControl, platformRigid, gos_to_disable, gos_to_enable, ejectionSeat,
                 isEjected, isRemote, isAI, isRearSeat, delayTime, goEjectCanopy, animationMixer,
                 autoOpenBombBay, autoGearDown, simLandingGear),
          MESSAGES(EjectNow, Explode, SetAIAircraft, SlowStart, AutoThrottleDown, EjectCanopy));

void EjectionSeatManager::onStart() {
  if (isLocalPlayers()) callAfter("SlowStart", kHandleDelay);
}

void EjectionSeatManager::SlowStart() {
  const auto controls = AdvancedTouchControlController::find();
  if (controls && isLocalPlayers()) controls->goEject = object().parent();
}

Routine EjectionSeatManager::Explode() {
  co_await nextFrame();
  if (isAI) co_return;
  show(gos_to_disable, false);
  // After an ejection the canopy is thrown off and flies on by itself, so it must not vanish here.
  if (goEjectCanopy && !isEjected) goEjectCanopy->setActive(false);
}

Routine EjectionSeatManager::EjectNow() {
  if (!platformRigid) co_return;
  if (isEjected) cutControls();
  prepare();
  co_await seconds(kUnstrappingTime + delayTime);
  // The flag is set after the wait, so a second order may be waiting by then; whichever wakes
  // first goes on and the other stops here. With a delayTime of 0.5 the wait is 1.5 s.
  if (std::exchange(isEjected, true)) co_return;

  announce();
  show(gos_to_disable, false);
  show(gos_to_enable, true);
  if (goEjectCanopy) callAfter("EjectCanopy", kCanopyDelay);
  createPilot();
  if (isLocalPlayers() && !isRearSeat) countEjection();
  markAsDowned(platformRigid->object());
}

void EjectionSeatManager::cutControls() {
  if (!aircraftControl) return;
  // Tested before the next line clears it, so that repeated orders do not schedule the throttle
  // again.
  if (aircraftControl->enableThrottleInput) callAfter("AutoThrottleDown", kThrottleDownDelay);
  aircraftControl->enableThrottleInput = aircraftControl->enablePilotInput = false;
}

void EjectionSeatManager::AutoThrottleDown() {
  if (aircraftControl) aircraftControl->inputThrottle = 0;
}

void EjectionSeatManager::prepare() {
  if (animationMixer && autoOpenBombBay) animationMixer->BombBayOpen(true, kBayDoorSpeed);
  // The message toggles, so it would raise a gear that is already down.
  if (simLandingGear && autoGearDown && !simLandingGear->isGearDown) {
    simLandingGear->broadcast("ToggleGear");
  }
  platformRigid->broadcast("AnnounceEject");
}

void EjectionSeatManager::announce() {
  platformRigid->broadcast("PlayerBailed");
  logInfo("{} ejecting", platformRigid->object().name());
  platformRigid->broadcast("PilotEjected");
  if (!isRemote) sendUp("PilotEjectNow");
  if (!isLocalPlayers()) return;
  if (!isRearSeat) tellEnvironment("PlayerEjected");
  if (const auto cameras = Scene::first<CameraManager>()) {
    cameras->ActiveCamera(CameraManager::kOutside);
  }
  Global::tailCamMountDelayMode(0);
}

void EjectionSeatManager::createPilot() {
  // He starts as a child of this object and moves with the aircraft until his controller unparents
  // him.
  Object& made = ejectionSeat.instantiate(object().position(), object().rotation(), &object());
  if (const auto vehicle = platformRigid->get<AircraftMasterSetting>()) {
    // His collider is enabled while he is still close to the airframe and would otherwise strike
    // it.
    made.get<Collider>()->ignore(vehicle->collidersToIgnore);
  }
  EjectionPilotController& pilot = *made.get<EjectionPilotController>();
  pilot.velocity = platformRigid->velocity;
  // A rear-seat man counts as remote so that he takes no camera and leaves no downed pilot.
  pilot.isRemote = !isLocalPlayers() || isRearSeat;
}

void EjectionSeatManager::EjectCanopy() {
  if (goEjectCanopy) throwCanopy(*goEjectCanopy, object(), platformRigid->velocity);
}

void throwCanopy(Object& canopy, const Object& from, Vec3 velocity) {
  constexpr float kMass = 30;               // kg
  constexpr Vec3 kCharge{0, 30000, -5000};  // N
  constexpr Vec3 kSpin{40, 0, 0};           // rad/s
  constexpr float kLifetime = 20;           // s
  canopy.setParent(nullptr);
  canopy.setActive(true);
  Body& body = canopy.getOrAdd<Body>();
  body.mass = kMass;
  body.drag = 1;
  body.velocity = velocity;
  body.angularVelocity = kSpin;
  // The charge is in the axes of `from`: on 30 kg, 30000 N gives 1000 m/s² upwards and 5000 N some
  // 167 to the rear.
  body.addForce(from.directionToWorld(kCharge));
  canopy.add<TimedDestroy>().ApplyTime(kLifetime);
}

}  // namespace skyrend
