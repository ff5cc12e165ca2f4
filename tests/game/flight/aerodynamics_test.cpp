/*
 * Flies surfaces, engines and controls on a test body and compares the resulting forces, speeds
 * and angles with worked values. The fixture keeps its root object inactive while a test attaches
 * and wires parts; fly then switches it on, sets the speed and runs long enough for the forces to
 * be computed. Since the body hardly reacts, the airflow stays as set, and tests that need it to
 * turn lower its inertia first. Air density and table lookups are tested without flight.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/flight/aero/airfoil_profiles.h"
#include "game/flight/aero/airfoil_tables.h"
#include "game/flight/aero/polar_curve_modifier.h"
#include "game/flight/aero/sim_airfoil_job_system.h"
#include "game/flight/assembly/airplane_creator_data.h"
#include "game/flight/engines/bench_engine.h"
#include "game/flight/engines/jet_thrust.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/pitch_torques.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"
#include "support/airfield.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// A weightless body with a flight state, too heavy for any force to change its motion.
class WindTunnel : public testing::Test {
 protected:
  WindTunnel() {
    openAirfield();
    root.setPosition(kUp * 1000.f);
    body.useGravity = false;
    body.mass = 1e9;
    body.inertia = Vec3(1e12);
    state.myRigid = body;
    root.add<SimAtmosphere>().aircraft = state;
  }

  SimAirfoil& addSurface() { return addSurfaceOn(root); }

  // Wires the surface to the shared state and air by hand. The airfoil section is left to the
  // test, which adds it to the surface's own object.
  SimAirfoil& addSurfaceOn(Object& part) {
    SimAirfoil& surface = part.addChild("Surface").add<SimAirfoil>();
    surface.aircraft = state;
    surface.atmosphere = root.get<SimAtmosphere>();
    return surface;
  }

  // Activation comes first, so that parts added since the last call have started before the run.
  // Later changes of speed can go straight to the body.
  void fly(Vec3 velocity) {
    root.setActive(true);
    body.velocity = velocity;
    Scene::runFor(0.1f);
  }

  // Static, because it is called to initialise root, before the rest of the fixture exists.
  static Object& hidden() {
    Object& object = Scene::create("Model");
    object.setActive(false);
    return object;
  }

  // Must stay ahead of body and state, which are added to it as the members are initialised in
  // order.
  Object& root = hidden();
  Body& body = root.add<Body>();
  SimAircraft& state = root.add<SimAircraft>();
};

/// Counts the warnings of an airframe beyond its limit.
class Overload final : public Component {
 public:
  int warnings = 0;

 private:
  // Nothing calls this directly. The message reaches it by name through the COMPONENT entry below.
  void AirframeExceedingLimit() { ++warnings; }
};

COMPONENT(Overload, MESSAGES(AirframeExceedingLimit));

TEST_F(WindTunnel, ASurfaceBeyondItsLimitWarnsInEveryFrameUntilItIsWithinAgain) {
  SimAirfoil& surface = addSurface();
  surface.object().add<SimNACA_2412>();
  const Overload& overload = root.add<Overload>();
  fly(kForward * 50.f);
  // With a force F at speed 50 the limit is 2F. At 50 the surface carries half the limit; at 100
  // it carries 4F, twice the limit.
  surface.airframe_max_force = 2 * length(surface.total_lift_drag_vector_force);
  // Runs an exact number of frames and returns only the warnings that came in them, so 30 out of
  // 30 means one in every frame.
  const auto warningsIn = [&](int frames) {
    const int before = overload.warnings;
    Scene::runFor(static_cast<float>(frames) / Clock::kFramesPerSecond);
    return overload.warnings - before;
  };
  EXPECT_EQ(warningsIn(30), 0);

  // Four times the force at twice the speed.
  body.velocity = kForward * 100.f;
  // Waits for the first warning, so that the frames before the new force is computed are not
  // counted.
  ASSERT_TRUE(runUntil([&] { return overload.warnings > 0; }, 0.1f));
  EXPECT_EQ(warningsIn(30), 30);
  body.velocity = kForward * 50.f;
  // Gives the force time to fall before the count, which must then be exactly zero.
  Scene::runFor(0.1f);
  EXPECT_EQ(warningsIn(30), 0);
  body.velocity = kForward * 100.f;
  Scene::runFor(0.1f);
  EXPECT_EQ(warningsIn(30), 30);
}

TEST(Atmosphere, ThinsWithHeightAndStaysANumber) {
  EXPECT_NEAR(Air::at(0).density, 1.224, 1e-3);
  EXPECT_NEAR(Air::at(10000).density, 0.413, 2e-3);
  // A NaN fails this comparison too, so it covers both a negative density and a formula that
  // breaks down at great height.
  EXPECT_GE(Air::at(60000).density, 0);
}

TEST(AirfoilTables, AreNeverReadBeyondTheirEnds) {
  const AirfoilTable& lift = sections::kPlate.lift;
  // Halfway between the entries 0.108 and 0.215, which gives 0.1615.
  EXPECT_FLOAT_EQ(coefficientAt(lift, 1.5f), (0.108f + 0.215f) / 2);
  EXPECT_FLOAT_EQ(coefficientAt(lift, 90), 0.989f);
  EXPECT_FLOAT_EQ(coefficientAt(lift, -90), -0.989f);
  // Turning NaN into an integer index is undefined in C++, so it has to be caught before the
  // lookup; it ends at the low end, like -90.
  EXPECT_FLOAT_EQ(coefficientAt(lift, std::nanf("")), -0.989f);
  EXPECT_EQ(coefficientAt({}, 0), 0);

  SimPropV2& propeller = Scene::create("Bench").add<SimPropV2>();
  propeller.colCount = 2;
  propeller.Jstep = propeller.betaStep = 1;
  const std::array table{0.f, 1.f, 2.f, 3.f};
  // With two columns the rows are {0, 1} and {2, 3}. The first argument moves along the rows and
  // the second along the columns, so 0.5 * 2 + 0.25 = 1.25. Arguments past the end give the last
  // entry, 3.
  EXPECT_FLOAT_EQ(propeller.LookUp(0.5f, 0.25f, table), 1.25f);
  EXPECT_FLOAT_EQ(propeller.LookUp(9, 9, table), 3);
  EXPECT_EQ(propeller.LookUp(1, 1, {}), 0);
}

TEST_F(WindTunnel, FindingTheSeaIsNoClimb) {
  root.setActive(true);
  // The altitude jumps from its initial value to 1000 once the sea is found. Taken as movement,
  // that jump would show as a huge vertical speed in one of these frames.
  EXPECT_FALSE(runUntil([&] { return state.verticalSpeed != 0; }, 0.2f));
  EXPECT_NEAR(state.altitude, 1000, 0.01);
  EXPECT_NEAR(state.altitudeAGL, 1000, 0.01);
}

TEST_F(WindTunnel, ALaminarWingStallsAbruptlyButNotForTheComputer) {
  SimAirfoil& hard = addSurface();
  SimAirfoil& easy = addSurface();
  for (SimAirfoil* surface : {&hard, &easy}) {
    surface->object().add<SimNACA_64215>();
    surface->alpha_trim = -16;
  }
  // The only difference between the two surfaces. At the same trim and speed the other one has
  // lost its lift entirely.
  easy.get<SimNACA_64215>()->SetAIAircraft();
  fly(kForward * 50.f);
  EXPECT_NEAR(hard.lift, 0, 0.01);
  // 2500 is the square of the speed 50; together with the density and the final half it forms the
  // dynamic pressure.
  EXPECT_NEAR(easy.lift, 1.25 * 0.805 * 2500 * Air::at(1000).density * 1.508 / 2, 1);
  EXPECT_GT(easy.total_lift_drag_vector_force.y, 0);
}

TEST_F(WindTunnel, AirFromBehindOnlyDrags) {
  SimAirfoil& surface = addSurface();
  surface.object().add<SimNACA_2412>();
  fly(kForward * -50.f);
  // The body moves backwards, yet the forward airspeed stops at 0 instead of going negative. The
  // force on +z opposes the motion along -z.
  EXPECT_EQ(state.fwdAirspeed, 0);
  EXPECT_EQ(surface.lift, 0);
  EXPECT_GT(surface.total_lift_drag_vector_force.z, 0);
}

TEST_F(WindTunnel, ASurfaceTurnedInFlightPushesAsOneBuiltTurned) {
  const Quat rolled = fromEuler(0, 0, 90);
  Object& turned = root.addChild("Turned", {}, rolled);
  const SimAirfoil& built = addSurfaceOn(turned);
  // Each row names a way to turn a surface in flight and carries it out. In the last one
  // Keep::Local keeps the surface's own rotation, so it takes on the roll of its new parent.
  const std::vector<std::pair<std::string, std::function<void(Object & part, Object & surface)>>>
      turns = {
          {"its part rolls", [&](Object& part, Object&) { part.setLocalRotation(rolled); }},
          {"it rolls on its part",
           [&](Object&, Object& surface) { surface.setLocalRotation(rolled); }},
          {"it moves to a rolled part",
           [&](Object&, Object& surface) { surface.setParent(turned, Keep::Local); }},
      };
  std::vector<SimAirfoil*> surfaces;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    surfaces.push_back(&addSurfaceOn(root.addChild("Part")));
    surfaces.back()->object().add<SimNACA_2412>();
  }
  built.object().add<SimNACA_2412>();
  fly(kForward * 50.f);
  const Vec3 level = surfaces.front()->total_lift_drag_vector_force;
  // Makes sure that a level and a rolled surface push clearly differently; otherwise the
  // comparison at the end would prove nothing.
  ASSERT_FALSE(isNear(level, built.total_lift_drag_vector_force, length(level) / 2));

  // The turns come after the surfaces have flown level, so a direction remembered from the start
  // would give the old force.
  for (std::size_t i = 0; i < turns.size(); ++i) {
    Object& surface = surfaces[i]->object();
    turns[i].second(*surface.parent(), surface);
  }
  Scene::runFor(0.1f);
  for (std::size_t i = 0; i < turns.size(); ++i) {
    EXPECT_TRUE(
        isNear(surfaces[i]->total_lift_drag_vector_force, built.total_lift_drag_vector_force))
        << turns[i].first;
  }
}

// As a broken part does, which keeps its place below the aircraft for a while as it falls away.
TEST_F(WindTunnel, ASurfaceWhosePartGainsABodyPushesWhereThePartTurnsTo) {
  Object& part = root.addChild("Part");
  const SimAirfoil& before = addSurfaceOn(part);
  before.object().add<SimNACA_2412>();
  fly(kForward * 50.f);
  // The part gets its own body between the two surfaces: the first was attached before it, the
  // second after. Equal forces show that the first one follows the new body as well.
  Body& loose = part.add<Body>();
  loose.useGravity = false;
  // The same speed as the aircraft keeps the airflow equal, so only the turning matters. At 3
  // radians per second, half a second gives up to about 86 degrees, well past the 30 required
  // below.
  loose.velocity = body.velocity;
  loose.angularVelocity = kForward * 3.f;
  const SimAirfoil& after = addSurfaceOn(part);
  after.object().add<SimNACA_2412>();
  Scene::runFor(0.5f);
  ASSERT_GT(angleBetween(part.up(), root.up()), 30);
  EXPECT_EQ(before.total_lift_drag_vector_force, after.total_lift_drag_vector_force);
}

TEST_F(WindTunnel, TheSpeedOffsetsReachSurfacesOfTheJobSystem) {
  PolarCurveModifier& polar = root.add<PolarCurveModifier>();
  polar.aircraft = state;
  polar.cl_offsets = {0, 0, -1};
  SimAirfoil& surface = addSurface();
  // At 25 km/h the offset lies halfway between the last two entries, 0 and -1, hence the -0.5
  // expected below.
  fly(kForward * 25.f * kKmhToMps);
  // The surface is handed over only after it has flown on its own, so the offset must also arrive
  // by way of the job system.
  root.add<SimAirfoilJobSystem>().AddAirfoil(surface);
  Scene::runFor(0.1f);
  EXPECT_NEAR(state.airfoils_cl_offset, -0.5, 1e-3);
  EXPECT_LT(surface.total_lift_drag_vector_force.y, 0);
}

TEST_F(WindTunnel, PausingTwiceKeepsTheSpeed) {
  fly(kForward * 50.f);
  // The body already stands still at the second pause. If that pause stored the speed again,
  // resuming would bring back 0 instead of 50.
  for (int i = 0; i < 2; ++i) {
    root.broadcast("GamePause");
    Scene::runFor(0.1f);
  }
  const Vec3 place = root.position();
  // At 50 metres per second an unpaused body would be far from its place after this second.
  Scene::runFor(1);
  EXPECT_TRUE(isNear(root.position(), place));
  root.broadcast("GameResume");
  EXPECT_NEAR(body.velocity.z, 50, 0.01);
}

TEST_F(WindTunnel, MoreThanAThousandEnginesSpoolAndAStoppedJetDoesNotPushBack) {
  Ref<SimTurbineEngine> last;
  // The last engine is the one kept and checked, since it is the one a limit on their number would
  // leave out.
  for (int i = 0; i < 1100; ++i) {
    last = root.addChild("Engine").add<SimTurbineEngine>();
    last->engineON = true;
  }
  SimJetThrust2& jet = root.add<SimJetThrust2>();
  jet.aircraft = state;
  jet.atmosphere = root.get<SimAtmosphere>();
  jet.turbineEngine = last;
  fly({});
  EXPECT_GT(last->engineRPM, 0);
  // After a tenth of a second the engine turns but gives no thrust yet. The value must be exactly
  // 0 and not negative; a second later it is positive.
  EXPECT_EQ(jet.thrustForce, 0);
  Scene::runFor(1);
  EXPECT_GT(jet.thrustForce, 0);
}

TEST_F(WindTunnel, TheElevatorTorqueLowersTheNoseWithTheStickForward) {
  // Replaces the huge inertia of the fixture, with which the torque could not visibly turn the
  // body.
  body.inertia = Vec3(1e5);
  auto& control = root.add<SimAircraftControl>();
  control.aircraft = state;
  // Pilot input is switched off so that the stick value set by hand on the next line stays in
  // force.
  control.enablePilotInput = false;
  control.inputEle = 1;
  auto& torque = root.add<SimTorqueControl>();
  torque.aircraft = state;
  torque.aircraftControl = control;
  fly(kForward * 50.f);
  Scene::runFor(1.9f);
  // With the 0.1 seconds in fly, two seconds have passed. The torque nears 5000 exponentially and
  // by then has covered 1 - 1/e of the way, about 3161.
  EXPECT_NEAR(torque.elevatorTorque, 5000 * (1 - std::exp(-1.f)), 60);
  EXPECT_LT(state.pitchAngle, -0.5);
}

TEST_F(WindTunnel, TheHeightKeeperPitchesByHowLowItIs) {
  body.inertia = Vec3(1e5);
  auto& keeper = root.add<SimAircraft_AI>();
  keeper.aircraft = state;
  fly({});
  // The body hangs at 1000 with no speed and no gravity, so only the wanted height changes. 50 too
  // low asks for 30 degrees up and 50 too high for 30 down, while 1000 too low gives just 60, so
  // the pitch does not grow in proportion without end.
  for (const auto& [height, pitch] : {std::pair(2000.f, 60.f), {1050, 30}, {950, -30}}) {
    keeper.minAGL = height;
    Scene::runFor(20);
    EXPECT_NEAR(state.pitchAngle, pitch, 1) << height;
  }
}

TEST_F(WindTunnel, ACopiedComponentKeepsItsValuesAndTargets) {
  SimAirfoil& surface = addSurface();
  surface.wingArea = 7;
  const auto copy = AirplaneCreatorData::CopyComponent<SimAirfoil>(surface, root.addChild("Twin"));
  EXPECT_EQ(copy->wingArea, 7);
  // The copy sits on another object but still refers to the same aircraft state, not to a
  // duplicate.
  EXPECT_EQ(copy->aircraft, Ref(&state));
}

}  // namespace
}  // namespace skyrend
