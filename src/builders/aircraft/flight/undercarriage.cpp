/*
 * Puts an aircraft on wheels, or on skids if its model has no gear parts, and adds the systems
 * that go with them: flaps, hook and retraction. Each wheel collider hangs from a leg, and brakes,
 * steering and suspension animation all work on it. Who flies decides how much is fitted: the
 * player gets brakes, sounds and the hook's trigger, while an observer's copy stops after wheels
 * and flaps. Under a control law the flaps need the panels from addSurfaces, so that must run
 * first.
 */
#include "builders/aircraft/flight/flight_build.h"
#include "builders/sounds/sources.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/layers.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/carrier/arrester_gear.h"
#include "game/flight/systems/sim_aircraft_hook_control.h"
#include "game/flight/systems/sim_flaps.h"
#include "game/flight/systems/sim_landing_gear.h"
#include "game/flight/systems/suspension_animator.h"
#include "game/flight/systems/wheel_brake.h"
#include "game/flight/systems/wheel_collider_steering.h"

namespace skyrend {
namespace {

constexpr float kBraking = 0.28f;  // g
constexpr float kSteering = 4;

/// The share of the parked aircraft's weight on that wheel.
float shareOf(const Airframe& airframe, const Airframe::Wheel& wheel) {
  const Quat stance = fromEuler(-airframe.parkedPitch, 0, 0);
  const float mains = (stance * airframe.wheels.front().centre).z;
  const float other = (stance * airframe.wheels.back().centre).z;
  // Levers about the origin, where fitRoot puts the centre of mass: with the mains 0.5 m ahead and
  // a tailwheel 4.5 m behind, the tail bears 0.5 / 5 = 0.1 and each of the two mains 0.45. With a
  // nosewheel both signs flip and the share stays positive. It counts on a main wheel first in the
  // list and the other one last.
  const float onOther = mains / (mains - other);
  return wheel.main ? (1 - onOther) / 2 : onOther;
}

/// In g. A taildragger that brakes harder than its wheels lead its centre of mass goes on its nose.
float safeBraking(const Airframe& airframe) {
  const Airframe::Wheel& main = airframe.wheels.front();
  // The wheel's lead over the height of the centre of mass above the ground: 0.3 m ahead and 1.5 m
  // up gives 0.2 g, of which 0.15 g is used. Mains behind the centre of mass give a negative
  // value, and the full kBraking applies.
  const float tipping = main.centre.z / (main.radius - main.centre.y);
  return tipping > 0 ? std::min(kBraking, 0.75f * tipping) : kBraking;
}

WheelCollider& hangWheel(Object& leg, const Airframe::Wheel& wheel) {
  Object& mount = leg.addChild(wheel.name + "Wheel");
  mount.setLayer(layers::kWheelsAndDebris);
  WheelCollider& collider = mount.add<WheelCollider>();
  collider.radius = wheel.radius;
  mount.setPose(wheel.centre + kUp * collider.restingDrop(), {});
  return collider;
}

/// A skid stands on wheels that never turn.
void addSkids(FlightBuild& build) {
  for (const Airframe::Wheel& end : build.airframe.wheels) {
    Object& leg = build.simulation.addChild(end.name + "Skid");
    hangWheel(leg, end).brakeTorque = build.recipe.weight;
  }
}

void addBrake(FlightBuild& build, WheelCollider& collider) {
  WheelBrake& brake = collider.object().add<WheelBrake>();
  brake.aircraft = build.state;
  brake.aircraftControl = build.control;
  brake.wc = collider;
  // Deceleration in g times weight is the whole braking force; each of two mains takes half, and
  // the radius turns it into torque.
  brake.maxBrakeTorque = safeBraking(build.airframe) * build.recipe.weight / 2 * collider.radius;
  brake.maxAirspeed = 1.5f * build.recipe.stallSpeed;
}

void addSteering(FlightBuild& build, WheelCollider& collider) {
  WheelColliderSteering& steering = collider.object().add<WheelColliderSteering>();
  steering.wheelCollider = collider;
  steering.animationMixer = build.mixer;
  // A wheel ahead gets 4 and one behind gets -4, since a tailwheel must swing the other way for
  // the same turn.
  steering.steerFactor = std::copysign(kSteering, collider.object().position().z);
}

Object& addWheel(FlightBuild& build, const Airframe::Wheel& wheel,
                 const AircraftParts::Gear& part) {
  WheelCollider& collider = hangWheel(*part.leg, wheel);
  collider.load = shareOf(build.airframe, wheel) * build.recipe.mass;

  SuspensionAnimator& suspension = collider.object().add<SuspensionAnimator>();
  suspension.aircraft = build.state;
  suspension.wc = collider;
  suspension.wheelRenderer = part.wheel;
  suspension.spinDirection = 1;
  suspension.isRemote = build.isObserver();
  // The load must be set by now. It lowers the factor for light wheels only: a load of 100 caps it
  // at 0.25.
  suspension.roadShockFactor = std::min(suspension.roadShockFactor, collider.load / 400);
  if (!part.suspensionClip.empty()) {
    // Names and animators are pushed together, so that equal indices belong to the same wheel.
    build.mixer.suspensionClipNames.emplace_back(part.suspensionClip);
    build.mixer.suspensionAnimators.emplace_back(suspension);
  }
  if (wheel.main && build.isPlayer()) {
    addBrake(build, collider);
    addSound(collider.object(), "tyre");
    suspension.wheelSoundEffect = addSoundLoop(collider.object(), "rolling");
  }
  if (!wheel.main && build.control) addSteering(build, collider);
  return collider.object();
}

void addFlaps(FlightBuild& build, Object& systems) {
  SimFlaps& flaps = systems.add<SimFlaps>();
  flaps.animationMixer = build.mixer;
  flaps.flapsConstant = 0.08f;
  flaps.maxFlapsSpeed = 2.4f * build.recipe.stallSpeed;
  flaps.flapsSoundSource = systems.get<AudioSource>();
  flaps.flapsDownClip = sound("servo");
  if (!build.control) return;
  flaps.elevatorTrim = build.recipe.tailTrim;
  flaps.elevator = build.control->eleLeft;
  flaps.elevator1 = build.control->eleRight;
  for (const char* wing : {"Wings/LeftWingLift", "Wings/RightWingLift"}) {
    flaps.airfoils.push_back(build.simulation.findChild(wing)->get<SimAirfoil>());
  }
}

/// What the wires catch. It always trails as the lowered hook does, and is live only while that is.
void addHookTrigger(FlightBuild& build, SimAircraftHookControl& control) {
  const Vec3 shank = build.airframe.hookTip - build.airframe.hookHinge;
  Object& trail =
      build.simulation.addChild("HookHinge", build.airframe.hookHinge, lookRotation(shank))
          .addChild("HookTrail");
  trail.setTag("PlayerHook");
  trail.setLayer(layers::kPropeller);  // which bullets pass through
  SphereCollider& tip = trail.add<SphereCollider>();
  // lookRotation points the hinge's forward axis down the shank, so the tip lies straight ahead by
  // the shank's length.
  tip.center = kForward * length(shank);
  tip.radius = 0.6f;
  tip.setTrigger(true);

  SimArresterHook& hook = trail.add<SimArresterHook>();
  hook.aircraftRig = build.body;
  hook.hookController = control;
  hook.tHookTop = trail.addChild("HookTip", tip.center);
}

void addHook(FlightBuild& build, Object& systems) {
  SimAircraftHookControl& control = systems.add<SimAircraftHookControl>();
  control.animationMixer = build.mixer;
  control.requireGearDown_to_drop_hook = true;
  if (build.isPlayer()) addHookTrigger(build, control);
}

}  // namespace

void addUndercarriage(FlightBuild& build) {
  if (build.parts.gear.empty()) return addSkids(build);

  std::vector<Ref<Object>> wheels;
  for (std::size_t i = 0; i < build.parts.gear.size(); ++i) {
    // Wheels and gear parts are matched by index, so both lists must keep one order.
    wheels.emplace_back(addWheel(build, build.airframe.wheels[i], build.parts.gear[i]));
  }
  Object& systems = build.simulation.addChild("Undercarriage");
  // Comes before the flaps and the landing gear, which both fetch their source from this object.
  if (build.isPlayer()) addSound(systems, "servo");
  addFlaps(build, systems);
  if (build.isObserver()) return;

  // The hook goes first because the landing gear looks it up on the same object.
  if (build.sheet.hook) addHook(build, systems);
  if (build.sheet.gear.fold == GearFold::Fixed) return;
  SimLandingGear& gear = systems.add<SimLandingGear>();
  gear.animationMixer = build.mixer;
  gear.simAircraftHook = systems.get<SimAircraftHookControl>();
  gear.gearGOs = wheels;
  gear.gearSoundSource = systems.get<AudioSource>();
  gear.gearUpClip = gear.gearDownClip = sound("gear");
  gear.maxLandingGearSpeed = FlightRecipe::kCruise * build.recipe.topSpeed;
  build.state->simLandingGear = gear;
}

}  // namespace skyrend
