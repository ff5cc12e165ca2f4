/*
 * Takes a pilot from his seat to the ground, first by timed steps that onCreate schedules, then by
 * steps that depend on height and contact. Until SlowStart3 gives him a body, onFrame only keeps
 * ASL up to date. From then on it applies thrust, rights or sways him, and below chuteDeployAlt
 * drops the seat and sends DeployChute. Ground contact ends him and, under an open parachute, can
 * ask for a downed pilot in his place.
 */
#include "game/combat/crew/ejection_pilot_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/combat/crew/ejection_seat_manager.h"
#include "game/core/layers.h"
#include "game/core/sea_level.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"

namespace skyrend {

namespace {

constexpr float kCameraTime = 0.25f, kCanopyTime = 0.5f, kLeavingTime = 1.75f;  // s
constexpr float kLifetime = 600;                                                // s
constexpr float kOpeningTime = 3;                                               // s
constexpr float kChuteDrag = 1, kChuteAngularDrag = 0.1f;                       // 1/s
constexpr float kCalmSwing = 5;                                                 // degrees
constexpr float kSwingDecay = 0.25f;                                            // 1/s
constexpr float kSeatMass = 150;                                                // kg
constexpr float kSeatAngularDrag = 0.5f;                                        // 1/s
constexpr float kSeatPush = 20000;                                              // N
constexpr float kSeatLifetime = 22;                                             // s

}  // namespace

COMPONENT(EjectionPilotController,
          FIELDS(PrimarySideCode, isFPVMode, tFPV_HeadMount, mass, drag, angularDrag, tCG,
                 tCamMount, velocity, cameraPivot, goCanopy, goFlames, goSeat, go_1_PilotSeated,
                 go_2_ChuteOpen, downedPilotName, ASL, rocketMotorTime, isRemote, isAI,
                 initialForce, durationForce, chuteDeployAlt, isChuteOpen, isTouchGround,
                 earlyStabFact, swingSpeed),
          MESSAGES(DeployChute, SlowStart1, SlowStart2, SlowStart3, SlowStart4));

// EjectionSeatManager fills in velocity and isRemote after it has instantiated him, so nothing
// here reads them; the steps that do run at least 0.25 s later.
void EjectionPilotController::onCreate() {
  swingAmplitude_ = randomRange(90, 120);
  swingPhase_ = randomRange(0, kPi);
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
  show(goFlames, false);
  get<Collider>()->setEnabled(false);  // until he leaves, it would be part of the aircraft's shape
  object().destroyAfter(kLifetime);
  callAfter("SlowStart1", kCameraTime);
  callAfter("SlowStart2", kCanopyTime);
  callAfter("SlowStart3", kLeavingTime);
  callAfter("SlowStart4", rocketMotorTime);
}

void EjectionPilotController::SlowStart1() {
  if (isRemote || isAI) return;
  if (tCamMount) tCamMount->setTag("EjectedPilot");
  removeCameraPivots();
  BasicTouchControlManager::setSceneMode(BasicTouchControlManager::ControlMode::NONE);
  if (!cameraPivot) return;
  cameraRig_ = cameraPivot.instantiate(object().position());
  if (!isFPVMode) return;
  cameraRig_->setParent(tFPV_HeadMount);
  cameraRig_->setLocalPosition({});
}

void EjectionPilotController::SlowStart2() {
  if (goCanopy) throwCanopy(*goCanopy, object(), velocity);
  showChute(false);
}

void EjectionPilotController::SlowStart3() {
  object().setParent(nullptr);
  body_ = object().getOrAdd<Body>();
  get<Collider>()->setEnabled(true);
  body_->mass = mass;
  body_->drag = drag;
  body_->angularDrag = angularDrag;
  // Without the recorded speed of the aircraft he would be left standing in the air once he is
  // unparented.
  body_->velocity = velocity;
  if (tCG) body_->centerOfMass = tCG->localPosition();
  body_->addLocalForce(kUp * initialForce);
  body_->addTorque({randomRange(50, 200), randomRange(50, 200), randomRange(50, 200)});
  burning_ = true;
  show(goFlames, true);
  Clock::setScale(1);
}

void EjectionPilotController::SlowStart4() {
  burning_ = false;
  seatMayGo_ = true;
  if (goFlames) goFlames->destroy();
}

void EjectionPilotController::onFrame() {
  ASL = fromSeaLevel(object().position()).y;
  // durationForce is added once a frame and not scaled by time, so frames of a paused clock must
  // not reach it.
  if (!body_ || Clock::delta() == 0) return;
  if (burning_) {
    body_->addLocalForce(kUp * durationForce);
  } else if (earlyStabFact > 0) {
    // Keeps the heading and takes out pitch and roll; the default earlyStabFact of 0 skips this.
    const Quat upright = fromEuler(0, object().euler().y, 0);
    object().setRotation(blend(object().rotation(), upright, Clock::delta() * earlyStabFact));
  }
  if (isChuteOpen || burning_) sway();
  // Clearing the flag makes this happen once. With the default 1500 m, a pilot at 800 m sheds his
  // seat as soon as the flag is set, one at 3000 m only when he has fallen below 1500.
  if (seatMayGo_ && ASL < chuteDeployAlt) {
    seatMayGo_ = false;
    if (goSeat) separateSeat();
    send("DeployChute");
  }
}

void EjectionPilotController::sway() {
  swingAmplitude_ = blend(swingAmplitude_, kCalmSwing, Clock::delta() * kSwingDecay);
  // At the default swingSpeed of 1 a full swing takes about 6.3 s; the random phase sets apart
  // pilots who jump together.
  const float swing = std::sin((Clock::now() + swingPhase_) * swingSpeed) * swingAmplitude_;
  // Past 90 degrees of pitch, the heading would read back reversed.
  if (!heading_) heading_ = object().euler().y;
  object().setEuler({swing, *heading_, swing});
}

void EjectionPilotController::separateSeat() {
  goSeat->setParent(nullptr);
  Body& seat = goSeat->getOrAdd<Body>();
  seat.mass = kSeatMass;
  seat.drag = drag;
  seat.angularDrag = kSeatAngularDrag;
  seat.velocity = body_->velocity;
  seat.angularVelocity = body_->angularVelocity;
  // The seat starts with his motion, so this push is what parts them: 20000 N on 150 kg is about
  // 133 m/s² to the rear.
  seat.addForce(-object().forward() * kSeatPush);
  goSeat->destroyAfter(kSeatLifetime);
}

Routine EjectionPilotController::DeployChute() {
  // If he reaches the ground in these seconds, isChuteOpen is still false and no downed pilot is
  // requested.
  co_await seconds(kOpeningTime);
  isChuteOpen = true;
  showChute(true);
  body_->drag = kChuteDrag;
  body_->angularDrag = kChuteAngularDrag;
}

void EjectionPilotController::showChute(bool open) {
  show(go_1_PilotSeated, !open);
  show(go_2_ChuteOpen, open);
}

void EjectionPilotController::onCollisionStay(const Collision& collision) {
  if (!layers::inMask(collision.other.layer(), layers::kGroundMask)) return;
  if (std::exchange(isTouchGround, true)) return;
  object().destroy();
  // The seat manager also marks AI and rear-seat pilots as remote, so of those it creates only the
  // local player's own gets a successor.
  if (!isChuteOpen || isRemote || downedPilotName.empty()) return;
  tellEnvironment("RequestSpawnSceneObject",
                  Values{fromEuler(0, heading_.value_or(0), 0), fromSeaLevel(object().position()),
                         downedPilotName, PrimarySideCode});
  tellEnvironment("PlayerParachuteLanded");
}

void EjectionPilotController::onDestroy() {
  // Outside first-person mode the rig is not his child, so it would outlive him.
  if (cameraRig_) cameraRig_->destroy();
}

}  // namespace skyrend
