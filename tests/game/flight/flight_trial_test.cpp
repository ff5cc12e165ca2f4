// Every aircraft's sheet is flown on its real templates, by stick and throttle, in both flight
// models. Each exercise takes a fresh aircraft.

#include "builders/aircraft/flight/flight_recipe.h"
#include "builders/network_proxy.h"
#include "game/core/behaviours/snaps.h"
#include "game/core/global.h"
#include "game/core/settings/global_input.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "support/airfield.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

constexpr float kLow = 100;    // m: near enough the sea for the figures given there
constexpr float kHigh = 1000;  // m

/// The lowest and the highest that a value has been.
struct Range {
  float low = kInfinity, high = -kInfinity;

  void add(float value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  float farthestFrom(float value) const { return std::max(high - value, value - low); }
  float span() const { return high - low; }
};

Range watch(const float& value, float seconds) {
  Range range;
  runUntil([&] { return range.add(value), false; }, seconds);
  return range;
}

class FlightTrial : public testing::TestWithParam<std::string> {
 protected:
  FlightTrial() { openAirfield(); }

  /// Returns once the gear of an aircraft in the air is up.
  void board(float height) {
    if (aircraft) aircraft->destroy();
    Scene::settle();
    aircraft = spawnAircraft(sheet.code, kUp * height);
    pilot = TestPilot::board(*aircraft);
    if (height > 50 && !sheet.helicopter()) pilot->hold({.height = height, .heading = 0});
    Scene::runFor(6);
  }

  void inBothModels(const std::function<void()>& exercises) {
    for (const bool easy : {false, true}) {
      SCOPED_TRACE(easy ? "easy model" : "hard model");
      GlobalInput::easyFlightModel = easy;
      exercises();
    }
  }

  const SimAircraft& now() const { return pilot->state(); }
  float heading() const { return signedAngle(aircraft->euler().y); }

  const AircraftSheet& sheet = AircraftSheet::of(GetParam());
  const FlightRecipe recipe{sheet};
  Ref<Object> aircraft;
  Ref<TestPilot> pilot;

  void cruise(float height) {
    board(height);
    pilot->hold({.height = height, .heading = 0, .speed = FlightRecipe::kCruise * recipe.topSpeed});
    Scene::runFor(50);
  }

  void takeOff() {
    board(5);
    EXPECT_LT(now().myRigid->speed(), 0.2) << "parked";
    pilot->takeOff({.height = 200, .heading = 0});
    ASSERT_TRUE(runUntil([&] { return now().altitude > 15; }, 90)) << "take-off";
    EXPECT_LT(aircraft->position().z, 1800) << "the take-off run";
    EXPECT_LT(std::abs(aircraft->position().x), 25) << "off the centreline";
    aircraft->broadcast("TouchTap", "tapGear");
    ASSERT_TRUE(runUntil([&] { return now().altitude > 100; }, 60)) << "climbing out";
    // A newcomer lets go in the climb-out, at full throttle.
    pilot->letGo();
    EXPECT_GT(watch(now().altitude, 60).low, 60) << "let go in the climb-out";
  }

  /// Flat out at each height that the sheet gives a speed for, and at its ceiling.
  void topSpeeds() {
    board(kLow);
    Scene::runFor(240);
    EXPECT_NEAR(now().fwdAirspeed, recipe.seaLevelSpeed, 0.05 * recipe.seaLevelSpeed)
        << "top speed low";
    if (recipe.ratedHeight <= 0) return;

    board(recipe.ratedHeight);
    runUntil([&] { return now().fwdAirspeed > 0.97f * recipe.topSpeed; }, 300);
    Scene::runFor(60);
    EXPECT_NEAR(now().altitude, recipe.ratedHeight, 50);
    EXPECT_NEAR(now().fwdAirspeed, recipe.topSpeed, 0.05 * recipe.topSpeed)
        << "top speed at " << recipe.ratedHeight << " m";
  }

  /// At the best speed for climbing it still climbs below its ceiling, if less than at sea level,
  /// and little more than at a walk there. A jet's thrust thins with the air alone, so it climbs
  /// on beyond.
  void ceiling() {
    if (!sheet.engines.piston()) return;
    for (const float below : {1000.f, 0.f}) {
      const float height = recipe.ceiling - below;
      float best = 0;
      recipe.climbRate(height, &best);
      board(height);
      pilot->hold({.heading = 0, .speed = best});
      Scene::runFor(90);
      const float from = now().altitude;
      Scene::runFor(30);
      const float rate = (now().altitude - from) / 30;
      SCOPED_TRACE(fmt::format("{:.0f} m below the ceiling", below));
      EXPECT_GT(rate, below > 0 ? 0.5f : -0.5f) << "ceiling";
      EXPECT_LT(rate, below > 0 ? sheet.performance.climbRate : 2) << "ceiling";
    }
  }

  /// At the speed of its best climb, as the sheet's figure is.
  void climb() {
    constexpr float kTime = 20;  // s
    float best = 0;
    recipe.climbRate(kLow, &best);
    board(kLow);
    pilot->hold({.heading = 0, .speed = best});
    Scene::runFor(15);
    const float from = now().altitude;
    Scene::runFor(kTime);
    const float ofSheet = (now().altitude - from) / kTime / sheet.performance.climbRate;
    EXPECT_GT(ofSheet, 0.9) << "climb";
    if (sheet.bomber() && recipe.onThrustFloor) return;
    EXPECT_LT(ofSheet, 1.1) << "climb";
  }

  void roll() {
    board(kLow * 3);
    pilot->hold({.height = kLow * 3, .heading = 0, .speed = recipe.rollSpeed});
    Scene::runFor(30);
    pilot->holdStick({.aileron = 1, .throttle = pilot->stick().throttle});
    const float rate = -watch(now().vFuseAngularLocal.z, 1).low * kRadToDeg;
    EXPECT_NEAR(rate, sheet.performance.rollRate, 0.2 * sheet.performance.rollRate) << "roll";
  }

  void stallAndRecover() {
    board(kHigh);
    // Just enough throttle to keep the air brakes in.
    pilot->hold({.height = kHigh, .heading = 0, .throttle = 0.12f, .mostAlpha = 20});
    ASSERT_TRUE(runUntil([&] { return now().alpha > now().maxAOA - 1; }, 240)) << "no stall";
    // It has begun to sink by now, so the wing carries less than the whole weight.
    const float speed = pilot->equivalentSpeed(), climbBefore = now().myRigid->velocity.y;
    Scene::runFor(0.1f);
    const float load = 1 + (now().myRigid->velocity.y - climbBefore) / 0.1f / kGravity;
    EXPECT_NEAR(speed / std::sqrt(load), recipe.stallSpeed, 0.05 * recipe.stallSpeed) << "stall";

    pilot->holdStick({.elevator = -1});
    EXPECT_GT(watch(now().alpha, 5).high, now().maxAOA + 2) << "full stick should stall it";
    pilot->hold({.heading = 0, .speed = 1.6f * recipe.stallSpeed});
    const float lowest = watch(now().altitude, 40).low;
    EXPECT_GT(lowest, kHigh - 500) << "stall recovery";
    EXPECT_GT(now().verticalSpeed, 0) << "stall recovery";
    EXPECT_LT(std::abs(now().bankAngle), 20) << "stall recovery";
  }

  /// As a battle or a lesson starts it in the air, and nobody touches the stick.
  void handsOffAndTurn() {
    constexpr float kHeight = 300;  // m
    if (aircraft) aircraft->destroy();
    Scene::settle();
    aircraft = spawnAircraft(sheet.code, kUp * kHeight);
    pilot = TestPilot::board(*aircraft);
    pilot->holdStick({.throttle = aircraft->get<SnapOnTerrain>()->throttleAt(kHeight)});
    Scene::runFor(2);
    EXPECT_LT(watch(now().altitude, 60).farthestFrom(kHeight), 100) << "hands off";
    EXPECT_LT(std::abs(now().bankAngle), 25) << "hands off";
    tug();
    rock();
    turn();
  }

  /// A tug at the stick, and the swing in pitch that follows dies down.
  void tug() {
    constexpr float kWindow = 20;  // s: longer than the slow swing of speed against height
    // Of its first size: what a swing of speed against height keeps after 40 s if it is damped
    // at all, if lightly.
    constexpr float kDying = 0.7f;
    const float before = now().altitude;
    pilot->holdStick({.elevator = -0.3f, .throttle = pilot->stick().throttle});
    Scene::runFor(1);
    pilot->letGo();
    Range heights;
    const auto pitchOver = [&](float seconds) {
      Range pitch;
      runUntil([&] { return pitch.add(now().pitchAngle), heights.add(now().altitude), false; },
               seconds);
      return pitch;
    };
    const Range first = pitchOver(kWindow);
    pitchOver(kWindow);
    const Range later = pitchOver(kWindow);
    EXPECT_GT(first.high, 3) << "the tug";
    EXPECT_LT(later.span(), kDying * first.span()) << "the swing after a tug";
    EXPECT_LT(heights.farthestFrom(before), 150) << "after a tug";
    EXPECT_LT(std::abs(now().bankAngle), 25) << "after a tug";
  }

  /// A nudge of the ailerons, and the wings come back towards level: the bank grows no larger,
  /// and by the end it is well down.
  void rock() {
    constexpr float kRollingOn = 3;  // s that the roll takes to die out once the stick is let go
    constexpr float kWatched = 20;   // s
    constexpr float kNudge = 10;     // degrees of bank
    // Of the bank that the nudge left, at most, after `kWatched`: every type keeps less than half.
    constexpr float kLevelling = 0.5f;
    // Banked as far by its engine's torque, it would not be nudged at all.
    EXPECT_LT(std::abs(now().bankAngle), kNudge) << "before the nudge";
    pilot->holdStick({.aileron = 0.3f, .throttle = pilot->stick().throttle});
    runUntil([&] { return std::abs(now().bankAngle) > kNudge; }, 5);
    pilot->letGo();
    const float rocked = watch(now().bankAngle, kRollingOn).farthestFrom(0);
    const float after = watch(now().bankAngle, kWatched).farthestFrom(0);
    EXPECT_GT(rocked, 5) << "the nudge";
    EXPECT_LT(after, rocked) << "after a nudge";
    EXPECT_LT(std::abs(now().bankAngle), kLevelling * rocked) << "back towards level";
  }

  void turn() {
    const float height = now().altitude;
    pilot->hold({.height = height, .bank = 55});
    float turned = 0, last = pilot->track();
    Range heights;
    const auto fullCircle = [&] {
      turned += deltaAngle(last, pilot->track());
      last = pilot->track();
      heights.add(now().altitude);
      return turned >= 360;
    };
    EXPECT_TRUE(runUntil(fullCircle, 130)) << "a full turn";
    EXPECT_LT(heights.farthestFrom(height), 60) << "a full turn";
  }

  void autopilot() {
    cruise(kHigh);
    pilot->letGo();
    aircraft->broadcast("TouchTap", "tapAuto");
    const float strayed = watch(now().altitude, 40).farthestFrom(kHigh);
    EXPECT_LT(strayed, 20) << "autopilot";
    EXPECT_LT(std::abs(heading()), 5) << "autopilot";
  }

  /// A battle begins under the autopilot, and a newcomer may touch nothing for a while after it.
  void unattendedStarts() {
    constexpr float kAirStart = 1500;  // m
    Global::onlineMode = OnlineMode::Survival;
    board(5);
    EXPECT_LT(now().myRigid->speed(), 0.2) << "parked under the autopilot";

    board(kAirStart);
    pilot->holdStick({.throttle = aircraft->get<SnapOnTerrain>()->throttleAt(kAirStart)});
    EXPECT_LT(watch(now().altitude, 60).farthestFrom(kAirStart), 40) << "air start";
    EXPECT_GT(now().fwdAirspeed, 1.3f * recipe.stallSpeed) << "air start";
    // Handed over, it flies on as it was trimmed for the throttle it was given.
    aircraft->broadcast("StopAutoPilot");
    Range heights, alphas;
    runUntil([&] { return heights.add(now().altitude), alphas.add(now().alpha), false; }, 60);
    EXPECT_LT(alphas.high, now().maxAOA) << "left alone at the start throttle";
    EXPECT_LT(heights.farthestFrom(kAirStart), 100) << "left alone";
    Global::onlineMode = OnlineMode::Unlimited;
  }

  void land() {
    board(200);
    pilot->hold({.height = 200, .heading = 0, .speed = 1.5f * recipe.stallSpeed});
    ASSERT_TRUE(runUntil([&] { return now().fwdAirspeed < 1.7f * recipe.stallSpeed; }, 180));
    aircraft->broadcast("TouchTap", "tapGear");
    aircraft->broadcast("DeployFlaps");
    Object& spot = Scene::create("Threshold");
    spot.setPosition(horizontal(aircraft->position()) + Vec3(50, 0, 3000));
    pilot->land(spot);
    ASSERT_TRUE(runUntil([&] { return pilot->onGround(); }, 150)) << "landing";
    EXPECT_GT(now().verticalSpeed, -3) << "touchdown";

    const Range pitch = watch(now().pitchAngle, 45);
    const Vec3 place = aircraft->position() - spot.position();
    EXPECT_LT(now().myRigid->speed(), 0.5) << "it should have stopped";
    EXPECT_GT(pitch.low, -5) << "it nosed over";
    EXPECT_LT(std::abs(now().bankAngle), 3);
    EXPECT_LT(std::abs(place.x), 25) << "off the centreline";
    EXPECT_NEAR(place.z, 750, 750) << "off the runway";
  }

  /// As the AI steers: by the set-points.
  void computerTurnsAndClimbs() {
    if (sheet.templates.ai.empty()) return;
    aircraft->destroy();
    aircraft = Template::get(aiActorPath(sheet.templates.ai)).instantiate(kUp * kHigh);
    Scene::runFor(10);
    SimPlaneAutoPilot& autopilot = *aircraft->getBelow<SimPlaneAutoPilot>();
    autopilot.headingLCK = true;
    autopilot.setHeadingVector.y = 90;
    autopilot.setASL = kHigh + 200;
    autopilot.setAirSpeed = 0.7f * recipe.topSpeed;
    Scene::runFor(90);
    EXPECT_NEAR(autopilot.aircraftASL, kHigh + 200, 15);
    EXPECT_NEAR(heading(), 90, 3);
    EXPECT_NEAR(autopilot.aircraftAirSpeed, autopilot.setAirSpeed, 3);
  }

  void hover() {
    board(5);
    Scene::runFor(5);
    EXPECT_LT(now().myRigid->speed(), 0.1) << "parked";
    const auto holdHeight = [this] {
      pilot->holdStick(
          {.throttle = 0.6f + 0.02f * (30 - now().altitude) - 0.08f * now().verticalSpeed});
      return false;
    };
    runUntil(holdHeight, 30);
    EXPECT_NEAR(now().altitude, 30, 2);
    EXPECT_LT(now().myRigid->speed(), 0.5);

    pilot->holdStick({.aileron = 0.3f, .elevator = 0.3f, .rudder = 0.5f, .throttle = 0.7f});
    Scene::runFor(2);
    EXPECT_LT(now().pitchAngle, -5);
    EXPECT_LT(now().bankAngle, -5);
    EXPECT_GT(heading(), 15);

    pilot->holdStick({});
    aircraft->broadcast("TouchTap", "tapAuto");
    const float height = now().altitude, course = heading();
    Scene::runFor(60);
    EXPECT_NEAR(now().altitude, height, 3);
    EXPECT_NEAR(heading(), course, 3);
    EXPECT_LT(now().myRigid->speed(), 2);
  }
};

TEST_P(FlightTrial, FliesAsItsSheetSays) {
  if (sheet.helicopter()) return inBothModels([this] { hover(); });
  inBothModels([this] {
    takeOff();
    topSpeeds();
    climb();
    ceiling();
    roll();
    stallAndRecover();
    handsOffAndTurn();
    autopilot();
    unattendedStarts();
    land();
  });
  computerTurnsAndClimbs();
}

INSTANTIATE_TEST_SUITE_P(, FlightTrial, testing::ValuesIn(VehicleSheets::codes("aircraft")),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace skyrend
