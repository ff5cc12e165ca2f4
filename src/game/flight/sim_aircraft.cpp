/*
 * Splits its work between the physics step, which takes velocities, wind and altitude from the
 * body, and the frame, which reads attitude, probes the ground and eases the body's drag. The two
 * depend on each other: the frame finds the sea level object that the altitude needs, and the step
 * supplies the altitude and airspeed that the drag uses. Pausing freezes the body and keeps its
 * velocity aside for the resume.
 */
#include "game/flight/sim_aircraft.h"

#include "engine/core.h"
#include "game/core/layers.h"
#include "game/core/settings/global_input.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_atmosphere.h"
#include "game/flight/systems/sim_auto_air_brake.h"
#include "game/flight/systems/sim_landing_gear.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kWindEasing = 0.5f;     // per second
constexpr float kDragEasing = 4;        // per second
constexpr float kPitotOffset = 0.225f;  // kg/m³: indicated and true speed agree at sea level
constexpr float kProbeRange = 50000;    // m

// The easy flight model, which the AI always flies.
constexpr float kEasyStrength = 1.5f;
constexpr float kEasyAngularDrag = 3.5f;
constexpr float kEasyJetStart = 2;
constexpr float kHardHeliStability = 20;

/// A stalled aircraft turns more freely, though less so near the ground.
struct Steadiness {
  float flying, recovery;  // the angular drag, and how quickly it returns
  float stalledHigh, stalledLow;
  float lowHeight;  // m
};
constexpr Steadiness kEasySteadiness{2, 1, 0.5f, 1, 50};
// Well above the ground a stall drops the angular drag from 1.5 to 0.25, but at 20 m or lower only
// to 0.75.
constexpr Steadiness kHardSteadiness{1.5f, kDragEasing, 0.25f, 0.75f, 20};

}  // namespace

COMPONENT(SimAircraft,
          FIELDS(myRigid, transformCG, alphaProbe, simLandingGear, simAutoAirbrake, seaLevelTag,
                 isAI, isHeli, stallSpeed, topSpeed_kmh, topSpeed_ms, serviceCeiling_meter,
                 airfoil_G_limit, maxAOA, bodyDragCo, landingGearDrag_coef, AirbrakeDrag_coef,
                 airfoils_cl_offset, airfoils_cd_offset, vWind, vLift, fwdAirspeed,
                 fwdIndicatedAirspeed, fwdGndspeed, verticalSpeed, altitude, altitudeAGL, bankAngle,
                 pitchAngle, alpha, aircraftInstable),
          MESSAGES(SetAIAircraft, SetWind, SetLift, GamePause, GameResume, GameRestart),
          UNSENT(AircraftInStable), ORDER(SimAircraft::kOrder));

bool simulatedHere(bool isAI) { return !isAI || Realtime::isMaster(); }

void SimAircraft::GamePause() {
  // A second pause would save the standstill of the first.
  if (myRigid->frozen != freeze::kAll) savedMyVelocity = myRigid->velocity;
  myRigid->frozen = freeze::kAll;
}

void SimAircraft::GameResume() {
  // Clears the freeze and tests what it was in one go, so a resume without a pause leaves the
  // current velocity alone.
  if (std::exchange(myRigid->frozen, freeze::kNone) == freeze::kAll) {
    myRigid->velocity = savedMyVelocity;
  }
}

// The saved velocity is cleared too, or a resume after a restart would bring back the old motion.
void SimAircraft::GameRestart() { myRigid->velocity = savedMyVelocity = {}; }

void SimAircraft::onCreate() {
  topSpeed_ms = topSpeed_kmh * kKmhToMps;
  atm = get<SimAtmosphere>();
}

void SimAircraft::onStart() {
  if (GlobalInput::easyFlightModel || isAI) {
    airfoil_G_limit *= kEasyStrength;
    // GlobalInput is shared, so this value and the stability constant below reach beyond this one
    // aircraft.
    GlobalInput::jetEngineStartTimeFactor = kEasyJetStart;
    // For the AI this value stays until the airframe breaks, as updateAngularDrag() otherwise
    // passes it by.
    myRigid->angularDrag = kEasyAngularDrag;
  } else {
    GlobalInput::heliStabConstant = kHardHeliStability;
  }
}

void SimAircraft::onStep() {
  const Body& body = *myRigid;
  const Quat toLocal = glm::conjugate(object().rotation());
  // vWind points to where the wind comes from and so adds to the ground velocity: flying at 50 m/s
  // into a wind of 10 gives 60. vLift is the air's own motion, hence the minus.
  vW = blend(vW, vWind - vLift, Clock::kStep * kWindEasing);
  vFuseAngular = body.angularVelocity;
  vFuseGndSpeed = body.velocity;
  vFuseAirSpeed = body.velocity + vW;
  vFuseAngularLocal = toLocal * vFuseAngular;
  vFuseGndSpeedLocal = toLocal * vFuseGndSpeed;
  vFuseAirspeedLocal = toLocal * vFuseAirSpeed;

  fwdAirspeed = std::max(vFuseAirspeedLocal.z, 0.f);
  // Thin air lowers the reading: 100 m/s at a density of 0.725 shows as 50. The floor stops it
  // from going negative below the offset.
  fwdIndicatedAirspeed = fwdAirspeed * std::max(atm->density - kPitotOffset, 0.f);
  upAirspeed = std::max(vFuseAirspeedLocal.y, 0.f);
  fwdGndspeed = vFuseGndSpeedLocal.z;
  measureAltitude();
}

void SimAircraft::onFrame() {
  updateBodyDrag();
  if (transformCG) myRigid->centerOfMass = transformCG->localPosition();
  const Vec3 attitude = object().euler();
  bankAngle = signedAngle(attitude.z);
  // Negated because a positive turn about x lowers the nose.
  pitchAngle = -signedAngle(attitude.x);
  updateAngularDrag();
  if (tSeaLevel) {
    probeGround();
  } else {
    // Tried again each frame until the object turns up; until then altitude, vertical speed and
    // ground height aren't updated.
    tSeaLevel = Scene::findTagged(seaLevelTag);
  }
}

void SimAircraft::measureAltitude() {
  if (!tSeaLevel) return;
  altitude = object().position().y - tSeaLevel->position().y;
  // On the first measurement there is no previous altitude, so the fallback gives a speed of 0
  // instead of a jump from zero height.
  verticalSpeed = (altitude - prevAltitude.value_or(altitude)) / Clock::kStep;
  prevAltitude = altitude;
}

void SimAircraft::probeGround() {
  const auto hit = Physics::raycast(object().position(), -kUp, kProbeRange, layers::kGroundMask);
  // With nothing in range, the last hit and height stay in place.
  if (!hit) return;
  hitGND = *hit;
  altitudeAGL = hit->distance;
}

void SimAircraft::updateBodyDrag() {
  float coefficient = bodyDragCo;
  if (simLandingGear && simLandingGear->isGearDown) coefficient += landingGearDrag_coef / 2;
  if (simAutoAirbrake && simAutoAirbrake->AirbrakeDeploy) coefficient += AirbrakeDrag_coef;

  airDensity = atm->density;
  if (altitude > serviceCeiling_meter) {
    // Added to this copy only, so the atmosphere's own density stays true for its other readers.
    // At 1000 m above the ceiling it adds about 2.8. The test above also keeps the base of the
    // fractional power positive.
    airDensity += std::pow(altitude - serviceCeiling_meter, 1.15f) * 0.001f;
  }
  myRigid->drag = blend(myRigid->drag, airDensity * coefficient, Clock::delta() * kDragEasing);
}

void SimAircraft::updateAngularDrag() {
  float& angularDrag = myRigid->angularDrag;
  // Comes before the return for helicopters and the AI, so a broken airframe of any kind loses its
  // angular drag, and at once instead of by easing.
  if (aircraftInstable) {
    angularDrag = 0;
    return;
  }
  if (isHeli || isAI) return;

  // Without a probe alpha keeps its value, and a stall can then be detected only by airspeed, in
  // the easy model.
  if (alphaProbe) alpha = alphaProbe->alpha;
  const bool easy = GlobalInput::easyFlightModel;
  const Steadiness& model = easy ? kEasySteadiness : kHardSteadiness;
  if (alpha >= maxAOA || (easy && fwdIndicatedAirspeed < stallSpeed)) {
    const float stalled = altitudeAGL > model.lowHeight ? model.stalledHigh : model.stalledLow;
    angularDrag = blend(angularDrag, stalled, Clock::delta() * kDragEasing);
  } else {
    // Recovery eases at 4 per second in the hard model but only 1 in the easy one, while going
    // into a stall uses 4 in both.
    angularDrag = blend(angularDrag, model.flying, Clock::delta() * model.recovery);
  }
}

}  // namespace skyrend
