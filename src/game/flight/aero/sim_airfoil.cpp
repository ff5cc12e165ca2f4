#include "game/flight/aero/sim_airfoil.h"

#include <cmath>
#include <cstring>

#include "engine/core.h"
#include "game/core/surroundings.h"
#include "game/flight/aero/airfoil_tables.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {

COMPONENT(SimAirfoil,
          FIELDS(aircraft, atmosphere, isAI, wingArea, alpha_trim, alpha_control, controlTab,
                 flap_constant, spoiler_constant, flaps_damage, control_damage, maxAlpha,
                 reverseLiftVector, noNegativeLift, alpha, lift, drag),
          MESSAGES(setCl, setCd, setEasyLiftFactor, SetAIAircraft),
          ORDER(SimAircraftControl::kOrder + 10));

SimAirfoil::Flow SimAirfoil::flow() const { return flowAt(place()); }

SimAirfoil::Flow SimAirfoil::flowAt(const Place& here) const {
  const SimAircraft& state = *aircraft;
  const glm::mat3 axes = glm::mat3_cast(here.rotation);
  const Vec3 air = state.vFuseAirSpeed;
  // In a yaw the outer wing travels faster.
  const float fromYaw = dot(state.myRigid->angularVelocity, axes[1]) * here.outboard;
  return {.velocity = air,
          .span = axes[0],
          .chordwise = std::max(dot(air, axes[2]) - fromYaw, 0.f),
          .upward = dot(air, axes[1]),
          .density = atmosphere->density,
          .clOffset = state.airfoils_cl_offset,
          .cdOffset = state.airfoils_cd_offset};
}

namespace {

// Bit for bit, so that a pose worked out past an object comes out as the object's own.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Past an object that sits where its parent is, a pose of finite numbers changes at most in the
// sign of a zero: with none among them, those objects' sums need not be done again.
bool passesUnchanged(Vec3 position, Quat rotation, Vec3 scale) {
  const auto nonZero = [](float value) { return value != 0 && std::isfinite(value); };
  return nonZero(position.x) && nonZero(position.y) && nonZero(position.z) && nonZero(rotation.w) &&
         nonZero(rotation.x) && nonZero(rotation.y) && nonZero(rotation.z) &&
         std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z);
}

bool sitsOnItsParent(const Object& object) {
  return sameBits(object.localPosition(), Vec3()) && sameBits(object.localRotation(), Quat()) &&
         sameBits(object.localScale(), Vec3(1)) && !object.get<Body>();
}

}  // namespace

void SimAirfoil::findMount() const {
  mountStale_ = false;
  levelsBetween_ = -1;
  if (object().get<Body>()) return;
  const Object& body = aircraft->myRigid->object();
  int levels = 0;
  for (Ref<Object> above = object().parent(); above.get() != &body; above = above->parent()) {
    if (!above || !sitsOnItsParent(*above)) return;
    ++levels;
  }
  mountPosition_ = object().localPosition();
  mountRotation_ = object().localRotation();
  levelsBetween_ = levels;
}

// The same sums as the objects' own, down from the body through those between, so that the result
// is the same to the last bit.
SimAirfoil::Place SimAirfoil::place() const {
  if (mountStale_) findMount();
  if (levelsBetween_ < 0) {
    return {object().position(), object().rotation(), object().localPosition().x};
  }
  const Object& body = aircraft->myRigid->object();
  Vec3 position = body.position();
  Quat rotation = body.rotation();
  const Vec3 scale = body.scale();
  for (int level = passesUnchanged(position, rotation, scale) ? levelsBetween_ : 0;
       level < levelsBetween_; ++level) {
    position = position + rotation * (scale * Vec3());
    rotation = rotation * Quat();
  }
  return {position + rotation * (scale * mountPosition_), rotation * mountRotation_,
          mountPosition_.x};
}

void SimAirfoil::onEnable() { mountStale_ = true; }

void SimAirfoil::onMoved(Object& /*source*/) { mountStale_ = true; }

void SimAirfoil::onRearranged() { mountStale_ = true; }

void SimAirfoil::setCl(std::vector<float> table) { Cl = sharedTable(std::move(table)); }

void SimAirfoil::setCd(std::vector<float> table) { Cd = sharedTable(std::move(table)); }

SimAirfoil::Load SimAirfoil::loadIn(const Flow& flow, std::span<const float> liftTable,
                                    std::span<const float> dragTable) const {
  constexpr float kSpoiledLift = 0.15f;
  Load load{};
  load.alpha =
      -atan2Deg(flow.upward, flow.chordwise) - (alpha_trim + alpha_control * control_damage);
  const float tabled = clamp(load.alpha, -maxAlpha, maxAlpha);
  const float flap = flap_constant * flaps_damage;
  load.cl = coefficientAt(liftTable, tabled) + flap - kSpoiledLift * spoiler_constant +
            flow.clOffset - controlTab * control_damage;
  load.cd = coefficientAt(dragTable, tabled) + std::abs(flap) + spoiler_constant + flow.cdOffset;

  const float halfDensityArea = flow.density * wingArea / 2;
  load.lift = easyLiftFactor * halfDensityArea * square(flow.chordwise) * load.cl;
  load.drag = halfDensityArea * lengthSquared(flow.velocity) * load.cd;
  if (noNegativeLift && load.lift == 0) load.drag = 0;

  const Vec3 liftward = normalized(cross(flow.velocity, flow.span));
  load.force = liftward * (reverseLiftVector ? -load.lift : load.lift) -
               normalized(flow.velocity) * load.drag;
  return load;
}

void SimAirfoil::onStart() {
  airframe_max_force = aircraft->myRigid->mass * kGravity * aircraft->airfoil_G_limit;
}

void SimAirfoil::onStep() {
  // A surface that has fallen off may outlive its aircraft.
  if (Cl.empty() || Cd.empty() || !aircraft || !simulatedHere(isAI)) return;
  const Place here = place();
  const Load load = loadIn(flowAt(here), Cl, Cd);
  alpha = load.alpha;
  cl = load.cl;
  cd = load.cd;
  lift = load.lift;
  drag = load.drag;
  setTotalForce(load.force);
  aircraft->myRigid->addForceAt(load.force, here.position);
}

// Of the thousands of surfaces in a battle, hardly any is beyond its limit: the others leave the
// frame's list until a step takes them there.
void SimAirfoil::setTotalForce(Vec3 force) {
  total_lift_drag_vector_force = force;
  if (beyondAirframeLimit()) wake(kOnFrame);
}

bool SimAirfoil::beyondAirframeLimit() const {
  return lengthSquared(total_lift_drag_vector_force) >= square(airframe_max_force);
}

void SimAirfoil::onFrame() {
  if (!beyondAirframeLimit()) return rest(kOnFrame);
  if (aircraft && simulatedHere(isAI)) aircraft->myRigid->broadcast("AirframeExceedingLimit");
}

void SimAirfoil::onDisable() {
  if (!aircraft || !aircraft->myRigid) return;
  if (isDowned(aircraft->myRigid->object())) aircraft->AircraftInStable();
}

void SimAirfoil::onDestroy() {
  if (aircraft) aircraft->AircraftInStable();
}

}  // namespace skyrend
