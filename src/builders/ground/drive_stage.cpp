// The body, what it rolls on, and the drive of the player's vehicle.

#include "builders/ground/ground_build.h"
#include "builders/sounds/sources.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/behaviours/snaps.h"
#include "game/core/layers.h"
#include "game/flight/aircraft_master_setting.h"
#include "game/flight/ground/car_mechanics.h"
#include "game/flight/ground/tank_mechanic_control.h"
#include "game/flight/ground/track_animation.h"

namespace skyrend {
namespace {

// Turns a height above the ground into one relative to the root, which stands 1 m up: a ball's
// centre at 0.6 m becomes -0.4 m.
constexpr Vec3 kToRoot{0, -GroundBuild::kRootHeight, 0};
constexpr Vec3 kCentreOfMass = Vec3(0, 0.4f, 0) + kToRoot;  // low, so that nothing overturns

// A track rolls on balls, which meet any ground at one point. They are large, to keep their spin
// within what a step can follow.
constexpr float kBallRadius = 0.6f;  // m
constexpr float kBallMass = 0.06f;   // of the vehicle's

constexpr float kTankPull = 5.5f;    // m/s²
constexpr float kCarPull = 2.6f;     // m/s²
constexpr float kHalfTrackPull = 2;  // m/s², by its tracks

float topSpeed(const GroundBuild& build) { return build.sheet.topSpeed * kKmhToMps; }

// Rolling without slip, a ball turns at speed over radius: 12 m/s gives 20 rad/s, or about 1146
// degrees a second.
float degreesASecondFor(float speed) { return speed / kBallRadius * kRadToDeg; }

// `balls` counts the driven balls only. A 10,000 kg tank at 5.5 m/s² needs 55,000 N, which is
// 27,500 N for each of two balls and 16,500 N m at their 0.6 m radius, before the division by the
// motor's own factor.
float torqueFor(const GroundBuild& build, float pull, int balls) {
  return build.sheet.mass * pull / static_cast<float>(balls) * kBallRadius /
         tracks::kMotorForcePerTorque;
}

Body& fitRoot(GroundBuild& build) {
  const GroundSheet& sheet = build.sheet;
  Object& root = build.root;
  root.setTag(build.isPlayer() ? Name("Player") : Name("GroundVehicle"));
  AircraftMasterSetting& master = root.add<AircraftMasterSetting>();
  master.isAI_Aircraft = build.isAi();
  master.isREMOTE = build.isObserver();
  if (!build.isObserver()) {
    SnapOnTerrain& snap = root.add<SnapOnTerrain>();
    snap.offset.y = SnapOnTerrain::kClearance - GroundBuild::kRootHeight;
    // A pilot who takes to a gun starts where the aircraft would have.
    snap.allowsAirStart = !build.isPlayer();
  }

  const Bounds hull = sheet.hull.bounds();
  root.add<SphereCollider>().radius = 0.3f;  // by which radars and zones know it
  BoxCollider& box = build.parts.hull->add<BoxCollider>();
  box.center = hull.center();
  box.size = hull.size();
  box.material = kMetalSurface;

  Body& body = root.add<Body>();
  body.mass = sheet.mass;
  // A gun with neither tracks nor axles has nothing to roll on, so its body is kinematic and
  // gravity and hits do not move it.
  body.kinematic = !sheet.drives();
  body.centerOfMass = kCentreOfMass;
  return body;
}

Ref<HingeJoint> addBall(GroundBuild& build, Body& hull, float x, float z) {
  Object& ball = build.root.addChild("RoadWheel", Vec3(x, kBallRadius, z) + kToRoot);
  ball.setLayer(layers::kWheelsAndDebris);
  Body& body = ball.add<Body>();
  body.mass = kBallMass * build.sheet.mass;
  body.maxSpin = 60;
  // What a ball weighs is taken off the hull, so the total stays at the sheet's mass. Each share
  // is 6% of the full figure, not of what is left: a tank with four balls keeps 76% in its hull, a
  // half-track with two keeps 88%.
  hull.mass -= body.mass;
  ball.add<SphereCollider>().radius = kBallRadius;
  HingeJoint& hinge = ball.add<HingeJoint>();
  hinge.connectedBody = hull;
  hinge.useMotor = true;
  return hinge;
}

/// `load` is in kg.
WheelCollider& addWheel(GroundBuild& build, Vec3 hub, float radius, float load) {
  Object& mount = build.root.addChild("Wheel");
  mount.setLayer(layers::kWheelsAndDebris);
  WheelCollider& wheel = mount.add<WheelCollider>();
  wheel.radius = radius;
  wheel.load = load;
  // Radius and load are set before restingDrop is asked. The mount is raised by that drop so that
  // the wheel, once it hangs under its load, has its hub at `hub`.
  mount.setLocalPosition(hub + kToRoot + kUp * wheel.restingDrop());
  return wheel;
}

/// The z and the x of the one axle that stands for a half-track's tracks, or of a tank's two.
std::vector<Vec2> trackAxles(const GroundSheet& sheet) {
  if (!sheet.tracks) return {};
  // minmax needs at least one element; readSheet refuses tracks with fewer than two road wheels.
  const auto [rear, front] = std::ranges::minmax(sheet.tracks->roadWheels);
  // The outer edge of the track, not its middle: 1 m out and 0.3 m wide gives 1.15 m.
  const float x = sheet.tracks->x + sheet.tracks->width / 2;
  if (!sheet.isTank()) return {{(front + rear) / 2, x}};
  // The front axle comes first, and addTankDrive relies on that when it takes front() and back().
  // With x at 1.15 m they stand about 1.5 m ahead of the middle and 0.8 m behind it.
  return {{1.3f * x, x}, {-0.7f * x, x}};
}

float loadOnEachWheel(const GroundSheet& sheet) {
  return sheet.mass / static_cast<float>(2 * (sheet.axles.size() + trackAxles(sheet).size()));
}

std::vector<Ref<WheelCollider>> addTyres(GroundBuild& build) {
  std::vector<Ref<WheelCollider>> wheels;
  for (std::size_t i = 0; i < build.parts.tyres.size(); ++i) {
    Object& tyre = *build.parts.tyres[i];
    // The tyres lie left, then right, for each axle, so halving the index finds the axle: tyres 2
    // and 3 both belong to axle 1.
    WheelCollider& wheel = addWheel(build, tyre.localPosition(), build.sheet.axles[i / 2].radius,
                                    loadOnEachWheel(build.sheet));
    CarMechanicWheelAnimation& animation = wheel.object().add<CarMechanicWheelAnimation>();
    animation.wheelCol = wheel;
    animation.tWheel = tyre;
    wheels.emplace_back(wheel);
  }
  return wheels;
}

/// Undriven, a track needs no motors, and sprung rays are cheaper than balls.
void addIdleTracks(GroundBuild& build) {
  constexpr float kRadius = 0.4f;  // m
  for (const Vec2 axle : trackAxles(build.sheet)) {
    for (const float side : {-1.f, 1.f}) {
      // In these pairs x is the distance along the hull and y the distance out to the side, hence
      // the swap.
      addWheel(build, {side * axle.y, kRadius, axle.x}, kRadius, loadOnEachWheel(build.sheet));
    }
  }
}

void fitDrive(GroundBuild& build, GroundDrive& drive, Body& body) {
  drive.mainRig = body;
  drive.tCG = build.root.addChild("CentreOfMass", kCentreOfMass);
  // Vehicles of these two nations keep the units that the drive starts with; the rest read in
  // km/h.
  if (build.sheet.nation == Nation::Usa || build.sheet.nation == Nation::Britain) return;
  drive.speed_unit = "km/h";
  drive.conv_factor = kMpsToKmh;
}

void addTankDrive(GroundBuild& build, Body& body) {
  TankMechanicControl& drive = build.root.addChild("Drive").add<TankMechanicControl>();
  fitDrive(build, drive, body);
  // The front idles and slides, and the rear drives and grips. So it can skid round, yet keeps its
  // line under power and under braking.
  const std::vector<Vec2> axles = trackAxles(build.sheet);
  for (const auto& [side, wheels] : {std::pair(-1.f, &drive.wheels_L), {1.f, &drive.wheels_R}}) {
    HingeJoint& front = *addBall(build, body, side * axles.front().y, axles.front().x);
    front.useMotor = false;
    front.get<Collider>()->friction = 0;
    // Only the rear ball goes on the drive's list, which is why the torque below is shared between
    // 2 balls and not 4.
    wheels->push_back(addBall(build, body, side * axles.back().y, axles.back().x));
    wheels->back()->get<Collider>()->friction = 1.6f;
  }
  drive.trackAnimation = build.root.getBelow<TrackAnimation>();
  drive.engine_torque = torqueFor(build, kTankPull, 2);
  drive.maxSpeed_ms = topSpeed(build);
  drive.maxWheelVelocity = degreesASecondFor(topSpeed(build)) / tracks::wheelRate(1, false, true);
  body.angularDrag = 3;  // what a long track does to steady a hull
}

CarMechanicControl& addCarDrive(GroundBuild& build, Body& body,
                                const std::vector<Ref<WheelCollider>>& wheels) {
  CarMechanicControl& drive = build.root.addChild("Drive").add<CarMechanicControl>();
  fitDrive(build, drive, body);
  for (const Ref<WheelCollider> wheel : wheels) {
    // The mount keeps the z of its tyre, since kToRoot and the resting drop change only the
    // height. All wheels pull, and those ahead of the middle steer as well.
    const bool front = wheel->object().localPosition().z > 0;
    (front ? drive.tractionWheels_Front : drive.tractionWheels_Rear).push_back(wheel);
    if (front) drive.steeringWheels.push_back(wheel);
  }
  drive.maxSteeringAngle = 28;
  drive.maxSpeed_ms = 2 * topSpeed(build);
  // Each wheel gets the torque to pull its own share of the mass: 1,000 kg at 2.6 m/s² on a 0.5 m
  // wheel takes 1,300 N m, which is then turned into the drive's unit. The first wheel's radius
  // stands for all, so `wheels` must not be empty; a vehicle that drives and is no tank has at
  // least one axle.
  drive.engine_HP = loadOnEachWheel(build.sheet) * kCarPull * wheels.front()->radius /
                    CarMechanicControl::kTorquePerHp;
  return drive;
}

void addHalfTrackDrive(GroundBuild& build, Body& body, CarMechanicControl& car) {
  CarHalfTrackMechanicControl& drive = car.object().add<CarHalfTrackMechanicControl>();
  drive.carMechanicControl = car;
  drive.mainRig = body;
  const Vec2 axle = trackAxles(build.sheet).front();
  // Left, then right. Unlike a tank's front pair, both keep the motor that addBall switched on.
  drive.wheels = {addBall(build, body, -axle.y, axle.x), addBall(build, body, axle.y, axle.x)};
  drive.engine_torque = torqueFor(build, kHalfTrackPull, 2);
  // The tracks set its speed; the cut-off of the car's drive would only make it lurch.
  drive.maxWheelVelocity = degreesASecondFor(topSpeed(build));
  // Also replaces the limit that addCarDrive had set at twice the top speed.
  drive.maxSpeed_ms = car.maxSpeed_ms = 3 * topSpeed(build);
}

AudioSource& addLoop(Object& parent, const std::string& clip) {
  AudioSource& source = addSource(parent.addChild(clip + " sound"), clip);
  source.maxDistance = 500;
  return silentLoop(source);
}

void animateTracks(GroundBuild& build, Body& body) {
  Object& model = *build.parts.model;
  TrackAnimation& animation = model.add<TrackAnimation>();
  animation.mainRig = body;
  // In a turn a track runs at the turn rate times its distance from the middle, so 1 rad/s at 1.2
  // m adds or takes 1.2 m/s.
  animation.turnSense = animation.speedSense * TrackAnimation::kStartScale * build.sheet.tracks->x;
  animation.audio_Track = addLoop(model, "tracks");
  // A half-track has tyres too and gets its engine loop from addCarSound; a second one here would
  // double it.
  if (build.sheet.isTank()) animation.audio_Engine = addLoop(model, "engine_truck");
  animation.audio_idle_pitch = 0.55f;

  TrackScrollY& scroll = model.add<TrackScrollY>();
  scroll.trackAnimation = animation;
  scroll.L_renderer = build.parts.leftTrack;
  scroll.R_renderer = build.parts.rightTrack;
}

void addCarSound(GroundBuild& build, Body& body) {
  CarMechanicSound& sound = build.root.add<CarMechanicSound>();
  sound.mainRig = body;
  sound.audio_Engine = addLoop(build.root, "engine_truck");
  // Empty unless the player drives it, as only addCarDrive makes this control.
  sound.carMecControl = build.root.getBelow<CarMechanicControl>();
  sound.audio_idle_pitch = 0.6f;
  sound.audio_accel_fact = 0.08f / topSpeed(build);
  sound.audio_vol_fact = 0.6f;
}

}  // namespace

// The order matters. fitRoot makes the body that the later steps take; animateTracks must precede
// addTankDrive, which looks up the TrackAnimation; and addCarSound must follow addCarDrive, whose
// control it looks up.
void driveStage(GroundBuild& build) {
  const GroundSheet& sheet = build.sheet;
  Body& body = fitRoot(build);
  if (sheet.tracks) animateTracks(build, body);
  const std::vector<Ref<WheelCollider>> wheels = addTyres(build);
  if (!build.isPlayer()) {
    addIdleTracks(build);
  } else if (sheet.isTank()) {
    addTankDrive(build, body);
  } else if (sheet.drives()) {
    CarMechanicControl& car = addCarDrive(build, body, wheels);
    if (sheet.tracks) addHalfTrackDrive(build, body, car);
  }
  if (!wheels.empty()) addCarSound(build, body);
  if (!build.isAi()) return;
  // Holds the computer's vehicle where it stands. The search takes in the tyres and the idle
  // tracks' wheels alike, so it must come after both are added.
  for (const Ref<WheelCollider> wheel : build.root.allBelow<WheelCollider>())
    wheel->brakeTorque = sheet.mass;
}

}  // namespace skyrend
