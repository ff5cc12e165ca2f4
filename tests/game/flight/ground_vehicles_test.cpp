/*
 * Drives the ground vehicles' real templates over flat and hilly ground by the shared joystick,
 * then looks closer at two tanks and at a small hand-built one under the keyboard. The joystick is
 * a static value: hold() sets it and runs the scene, and turnWhileHolding() repeats that in short
 * steps to add up the turn. The keyboard tests take another path, in which press() feeds keys and
 * a brake axis to a DriveControl, and the spin of its two WheelDriver children is read back as
 * angular velocity.
 */
#include "builders/ground/ground_sheet.h"
#include "builders/network_proxy.h"
#include "engine/input/input.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/flight/ground/drive_control.h"
#include "game/flight/ground/tank_mechanic_control.h"
#include "game/flight/ground/track_animation.h"
#include "game/world/terrain/terrain_loader.h"
#include "support/airfield.h"
#include "support/test.h"

namespace skyrend {
namespace {

void hold(Vec2 stick, float seconds) {
  AdvancedTouchControlController::vehicle_joyStick = stick;
  Scene::runFor(seconds);
}

/// Degrees to the right.
float turnWhileHolding(const Object& vehicle, Vec2 stick, int seconds) {
  // Summing quarter-second changes lets a turn pass 180 degrees without wrapping: four steps of 70
  // count as 280, where the headings alone would differ by -80. It holds as long as no step turns
  // 180 degrees or more.
  float turned = 0;
  for (int i = 0; i < 4 * seconds; ++i) {
    const float heading = vehicle.euler().y;
    hold(stick, 0.25f);
    turned += deltaAngle(heading, vehicle.euler().y);
    EXPECT_GT(vehicle.up().y, 0.9f);
  }
  return turned;
}

/// Rolling country that rises one in five to the north of z = 100.
void raiseHills() {
  // 101 samples at 10 m span the 1000 m from -500 to 500 with both ends included. The loops must
  // yield exactly 101 by 101 heights, x running fastest.
  constexpr int kSamples = 101;
  auto field = std::make_shared<HeightField>(HeightField{kSamples, kSamples, 10});
  for (float z = -500; z <= 500; z += 10) {
    for (float x = -500; x <= 500; x += 10) {
      field->heights.push_back(2 + 0.6f * sinDeg(7 * x + 5 * z) + 0.2f * std::max(z - 100, 0.f));
    }
  }
  // The field starts at its corner, so the object is shifted by -500 both ways to put sample 50 at
  // the world's origin.
  spawnYaml("{layer: 8, position: [-500, 0, -500]}").add<HeightFieldCollider>().field = field;
}

TEST(DrivingTrial, EveryVehicleDrivesTurnsReversesAndStops) {
  openAirfield();
  for (const std::string& code : VehicleSheets::codes("ground")) {
    const GroundSheet& sheet = GroundSheet::of(code);
    if (!sheet.drives()) continue;
    SCOPED_TRACE(code);
    Object& vehicle = spawnAircraft(code);
    const Body& body = *vehicle.get<Body>();
    // Besides letting the vehicle settle, this centres the stick, which the vehicle before it left
    // in reverse.
    hold({}, 2);
    EXPECT_TRUE(isNear(vehicle.position(), kUp, 0.1f));

    EXPECT_NEAR(turnWhileHolding(vehicle, {0, 1}, 20), 0, 3);
    EXPECT_NEAR(body.speed() * kMpsToKmh, sheet.topSpeed, 0.1f * sheet.topSpeed);
    const float fastTurn = turnWhileHolding(vehicle, {1, 1}, 4);
    EXPECT_TRUE(fastTurn > 30 && fastTurn < 300) << fastTurn;

    turnWhileHolding(vehicle, {0, 1}, 5);
    EXPECT_NEAR(turnWhileHolding(vehicle, {}, 10), 0, 5);
    const Vec3 stopped = vehicle.position();
    // Two more seconds with the stick centred show a real halt: it may creep 2 cm at most.
    hold({}, 2);
    EXPECT_TRUE(isNear(vehicle.position(), stopped, 0.02f));

    EXPECT_LT(turnWhileHolding(vehicle, {-1, 0.4f}, 5), -60);
    hold({}, 5);
    hold({0, -1}, 3);
    EXPECT_LT(dot(body.velocity, vehicle.forward()), -3);
    EXPECT_FALSE(vehicle.get<SimDamagablePart>()->isDestroyed);
    vehicle.destroy();
  }
}

TEST(DrivingTrial, EveryVehicleCrossesRoughGroundClimbsAndHoldsOnTheSlope) {
  openAirfield();
  raiseHills();
  for (const std::string& code : VehicleSheets::codes("ground")) {
    if (!GroundSheet::of(code).drives()) continue;
    SCOPED_TRACE(code);
    Object& vehicle = spawnAircraft(code, {0, 10, 0});
    hold({}, 1);
    // Steers back to north in proportion to the error: 15 degrees off gives half stick, 30 or more
    // gives full. The 400 steps allow 40 seconds to reach z = 150, which is 50 m into the slope
    // and some 10 m up it.
    for (int i = 0; i < 400 && vehicle.position().z < 150; ++i) {
      hold({clamp(deltaAngle(vehicle.euler().y, 0) / 30, -1, 1), 1}, 0.1f);
    }
    EXPECT_GT(vehicle.position().z, 150);
    hold({}, 6);
    const Vec3 stopped = vehicle.position();
    hold({}, 3);
    EXPECT_TRUE(isNear(vehicle.position(), stopped, 0.15f));
    EXPECT_GT(vehicle.up().y, 0.9f);
    vehicle.destroy();
  }
}

TEST(DrivingTrial, OnlyThePlayersOwnVehicleObeysTheStick) {
  openAirfield();
  std::vector<std::pair<Object*, Vec3>> others;
  for (const std::string& code : VehicleSheets::codes("ground")) {
    const VehicleTemplates names = VehicleSheets::templates(code);
    for (const std::string& path : {names.observerPath(), aiActorPath(names.ai)}) {
      // Each new vehicle stands 3000 m beyond the last, so that none can touch another and a shift
      // can come only from its own driving.
      const Vec3 place(3000.f * static_cast<float>(others.size()), 1, 0);
      others.emplace_back(&Template::get(path).instantiate(place), place);
    }
  }
  hold({1, 1}, 8);
  for (const auto& [vehicle, place] : others) {
    EXPECT_TRUE(isNear(vehicle->position(), place, 0.15f)) << vehicle->name();
  }
}

TEST(Tank, TurnsOnOneTrackAndIsSlowedByTheMapsGround) {
  openAirfield();
  Scene::create("Map").add<TerrainPhysicsFriction>().terrainPhysicsFrictionFactor = 0.25f;
  Object& tank = spawnAircraft("US_TANK_M3_STUART");
  EXPECT_GT(turnWhileHolding(tank, {1, 0}, 5), 45);
  EXPECT_LT(length(horizontal(tank.position())), 5);
  const TrackAnimation& tracks = *tank.getBelow<TrackAnimation>();
  EXPECT_GT(tracks.clip_L_spd, std::abs(tracks.clip_R_spd));

  hold({0, 1}, 4);
  // With a factor of 0.25 the tank still reaches a third of 58 km/h, not a quarter: about 5.4 m/s.
  EXPECT_NEAR(tank.get<Body>()->speed(), 58 * kKmhToMps / 3, 0.4f);
}

TEST(Tank, CoastsToAHaltWhenItsEngineFails) {
  openAirfield();
  Object& tank = spawnAircraft("NAZI_PANZER_2");
  Renderer& track = *tank.findDescendant("LeftTrack")->get<Renderer>();
  hold({0, 1}, 2);
  EXPECT_NE(track.material->textureOffset(), Vec2());
  tank.broadcast("EngineFailed");
  // The stick stays fully forward, so the halt comes from the failed engine and not from letting
  // go.
  hold({0, 1}, 4);
  EXPECT_LT(tank.get<Body>()->speed(), 0.05f);
  EXPECT_FALSE(tank.getBelow<TankMechanicControl>());
  EXPECT_FALSE(tank.getBelow<TrackAnimation>());
}

class KeyboardTracks : public testing::Test {
 protected:
  /// X is the key map's brake, which reaches a vehicle as the desktop controls feed it.
  static void press(const std::string& keys, float seconds) {
    // Clearing everything first makes each call state the whole set of keys held; an empty string
    // lets go of them all.
    InputFeed::releaseAll();
    InputFeed::setAxis("Brake", 0);
    for (const char key : keys) {
      if (key == 'X') {
        InputFeed::setAxis("Brake", 1);
      } else {
        InputFeed::key(std::string(1, key), true);
      }
    }
    Scene::runFor(seconds);
  }

  // The references below are initialised from this one, so it must be declared first. The child
  // order matters too: child 0 is the left wheel, child 1 the right.
  Object& tank = spawnYaml(R"(
    Body: {useGravity: false}
    DriveControl: {bodyRigidbody: ., Torque_Limitter: true}
    children:
      - {Body: {useGravity: false}, WheelDriver: {driveControlScript: .., isLeft: true, maxAngVelocity: 20}}
      - {Body: {useGravity: false}, WheelDriver: {driveControlScript: .., maxAngVelocity: 20}})");
  DriveControl& drive = *tank.get<DriveControl>();
  const Vec3& left = tank.child(0).get<Body>()->angularVelocity;
  const Vec3& right = tank.child(1).get<Body>()->angularVelocity;
};

TEST_F(KeyboardTracks, KeysSetEachSidesSpin) {
  struct Case {
    const char* keys;
    int turnType;
    float left, right;
  };
  // The sides spin in opposite senses when driving straight, so W is -20 and 20. Equal signs mean
  // a turn on the spot, as with D at turnType 0; at turnType 1 the same key does nothing. With WA
  // the left side drops to two thirds of 20.
  for (const Case& each : {Case{"W", 0, -20, 20},
                           {"S", 0, 10, -10},
                           {"D", 0, -6, -6},
                           {"D", 1, 0, 0},
                           {"WA", 0, -13.3f, 20},
                           {"WX", 0, 0, 0},
                           {"", 0, 0, 0}}) {
    SCOPED_TRACE(each.keys);
    drive.turnType = each.turnType;
    press(each.keys, 0.3f);
    EXPECT_TRUE(isNear({left.y, right.y, 0}, {each.left, each.right, 0}, 0.1f));
  }
}

TEST_F(KeyboardTracks, RampsUpLosesTorqueOnAClimbAndParks) {
  drive.Acceleration_Flag = true;
  tank.setEuler({-22.5f, 0, 0});
  press("W", 2);
  // Nose up by 22.5 degrees, driving forward is left with half the torque that reversing down the
  // same slope has below.
  EXPECT_NEAR(drive.Torque, 1000, 1);
  EXPECT_TRUE(isNear({left.x, right.x, 0}, {-10, 10, 0}, 0.5f));
  press("S", 1);
  EXPECT_TRUE(isNear({left.x, right.x, 0}, {4.7f, -4.7f, 0}, 0.5f));
  EXPECT_EQ(drive.Torque, 2000);

  // Still free after 0.4 s without keys, the body is frozen by 0.7 s, and the next key frees it
  // within a tenth of a second.
  press("", 0.4f);
  EXPECT_EQ(tank.get<Body>()->frozen, 0);
  press("", 0.3f);
  EXPECT_EQ(tank.get<Body>()->frozen, 42);
  press("W", 0.1f);
  EXPECT_EQ(tank.get<Body>()->frozen, 0);
}

}  // namespace
}  // namespace skyrend
