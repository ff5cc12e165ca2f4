#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/combat/aiming.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/sights/player_bombardier_computer.h"
#include "game/combat/stores/sim_bomb.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/sea_level.h"
#include "game/core/surroundings.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/training/guidance.h"
#include "soak/soak.h"
#include "support/newcomer.h"
#include "support/sighting.h"
#include "support/trigger_finger.h"

namespace skyrend {
namespace {

/// What the green marker shows.
Object& marked() { return Scene::first<WaypointMarker>()->object(); }

/// A clumsy pilot may have to circle to find the ring's height.
void flyThroughRing(Newcomer& pupil, TestPilot& pilot, float speed, float patience = 40) {
  Object& ring = marked();
  pilot.flyTo(ring, speed);
  // How near he has come he reads off the ring's mark, as he reads it.
  pupil.waitUntil([&] { return length(pilot.seenWay(ring)) < 1200; }, 150,
                  "it did not come near " + ring.name());
  pupil.picture("training_" + ring.name());
  // Turning after a ring that he has overshot, his turn too wide to bring him round onto it, he
  // would circle it for ever: once its marker has stayed off his beam for a while close by, he
  // flies on straight for a little, at the height and on the heading that his dials show him, and
  // then comes back for it. Where the ring lies he has from its mark, as the pilot reads it.
  constexpr float kBeam = 90, kClose = 800;      // degrees off his nose, and m as its label reads
  constexpr double kCircles = 5, kFliesOn = 20;  // s
  double offSince = kInfinity, straightSince = kInfinity;
  pupil.waitUntil(
      [&] {
        if (!ring.active()) return true;
        const double now = Clock::now();
        if (now - straightSince > kFliesOn) {
          pilot.flyTo(ring, speed);
          straightSince = kInfinity;
        }
        const Object& own = Newcomer::player();
        const Vec3 way = pilot.seenWay(ring);
        const bool off = straightSince == kInfinity && length(way) < kClose &&
                         angleBetween(horizontal(way), horizontal(own.forward())) > kBeam;
        if (!off) offSince = kInfinity;
        if (off && offSince == kInfinity) offSince = now;
        if (now - offSince > kCircles) {
          pilot.hold(
              {.height = pilot.readAltitude(), .heading = pilot.readHeading(), .speed = speed});
          straightSince = now;
          offSince = kInfinity;
        }
        return false;
      },
      patience, "it missed " + ring.name());
}

void land(Newcomer& pupil, TestPilot& pilot) {
  pilot.hands().tap("Gear Button");
  pilot.land(marked());
  pupil.waitUntil([&] { return pilot.state().altitudeAGL < 60; }, 200, "it did not come down");
  // Nothing is paid on the way round: the lesson pays for the landing, which may come at a first
  // touch of the wheels between two frames, before a bounce.
  EXPECT_EQ(Newcomer::xp(), 0);
  pupil.picture("training_final");
  pupil.waitUntil([&] { return pilot.onGround(); }, 60, "it did not touch down");
}

void expectAward(Newcomer& pupil, int xp) {
  pupil.read(fmt::format("You've earnt {} XP", xp), 60);
  pupil.awaitMenu(35);
  EXPECT_EQ(Newcomer::xp(), xp);
  pupil.read(fmt::format("{} XP", xp), 1);
  pupil.tap("Training Button");  // no summary lies over it
}

TEST(Journey, TrainingTakeOffAndLanding) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Take-off"});
  TestPilot& pilot = pupil.awaitAircraft();
  ASSERT_TRUE(pilot.onGround());
  pupil.read("Basic controls", 15);
  pupil.picture("training_controls");
  EXPECT_FALSE(Driver::shows("Hold Shift"));  // or the sheet would open in mid-roll
  pupil.tap("Got it");
  pupil.read("Increase throttle", 5);
  pupil.read("Hold Shift for full throttle", 0);
  pupil.wait(10);
  EXPECT_FALSE(Scene::first<WaypointMarker>());

  pilot.takeOff({.height = 800, .heading = Newcomer::player().euler().y});
  pupil.read("Now slightly pull up", 20);
  pupil.picture("training_take_off");
  pupil.read("Tap on GEAR button", 60);
  EXPECT_GT(pilot.state().altitudeAGL, 15) << "the gear hint came on the runway";
  pupil.waitUntil([&] { return pilot.state().altitudeAGL > 50; }, 60, "it did not take off");
  pilot.hands().tap("Gear Button");
  for (const float speed : {90.f, 90.f, 90.f, 90.f, 90.f, 70.f, 60.f}) {
    flyThroughRing(pupil, pilot, speed);
  }
  pupil.read("Final approach!", 10);
  land(pupil, pilot);
  expectAward(pupil, 500);
}

TEST(Journey, ARestartedLessonBeginsAgainFromItsFirstWord) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Take-off"});
  pupil.awaitAircraft();
  pupil.read("Basic controls", 15);
  pupil.tap("Got it");
  pupil.read("Increase throttle", 5);
  pupil.run("key Escape\ntap Restart within 1");
  pupil.awaitAircraft();
  pupil.read("Welcome to Pearl Harbor", 10);
  pupil.read("Basic controls", 15);
  EXPECT_EQ(Newcomer::xp(), 0);
}

/// Whether the lesson counted his landing: it says so as he slows on the runway, and never when he
/// came down beside it.
bool landingCounted(Newcomer& pupil, TestPilot& pilot) {
  constexpr float kStopped = 1;    // m/s
  constexpr double kStoodFor = 5;  // s that he waits, stopped, for the lesson to say so
  const auto counted = [] { return Driver::shows("You've earnt"); };
  // He gives up only once the aircraft has stood still a while: one that dips below a walking
  // pace and rolls on may yet reach the gate.
  double stoodSince = Clock::precise();
  pupil.waitUntil(
      [&] {
        if (length(pilot.state().vFuseGndSpeed) >= kStopped) stoodSince = Clock::precise();
        return counted() || Clock::precise() - stoodSince >= kStoodFor;
      },
      95, "it did not stop");
  return counted();
}

/// One line a try, as the journeys' figures are counted: the seed, the try, how it ended, and the
/// game time that it took from its start.
void tellTry(int attempt, const std::string& outcome, double began) {
  std::cout << fmt::format("seed {} try {}: {}, {:.0f} s\n", soakSeed(), attempt, outcome,
                           Clock::now() - began);
}

/// Flies the lesson in each new aircraft until it counts, restarting it from the pause panel
/// after a try that did not, up to that many tries. Returns the aircraft in which it counted; none
/// if no try did.
TestPilot* flyUntilItCounts(Newcomer& pupil, Hands::Kind hands, int tries,
                            const std::function<bool(TestPilot&)>& counted) {
  for (int attempt = 1;; ++attempt) {
    const double began = Clock::now();
    TestPilot& pilot = pupil.awaitAircraft(hands);
    const bool done = counted(pilot);
    tellTry(attempt, done ? "counted" : "not counted", began);
    if (done) return &pilot;
    if (attempt == tries) return nullptr;
    pupil.run("key Escape\ntap Restart within 1");
  }
}

/// Keys pressed for human lengths of time, late and a little off: a person's first take-off. Down
/// beside the runway, he starts the lesson again, up to three tries. A ring that he has overshot he
/// finds again by its mark. Over seeds 1-24 he finished the lesson in all 24, 23 at the first try.
/// Rolling by the runway as he sees it run ahead of the nose, not by the nose's heading, and
/// lifting off by his height as the ground's look tells it, he finishes it in all 48 of seeds
/// 1-48, 43 at the first try (45 before); each try that fails is a landing, minutes after the
/// take-off, that the lesson does not count.
TEST(Journey, AClumsyPupilTakesOffFliesTheCircuitAndLands) {
  constexpr int kTries = 3;
  Newcomer pupil;
  pupil.open({"Open Training", "Train Take-off"});
  const auto circuit = [&](TestPilot& pilot) {
    pupil.read("Basic controls", 15);
    pupil.tap("Got it");
    pupil.read("Increase throttle", 5);
    pupil.wait(10);

    pilot.takeOff({.height = 800, .heading = Newcomer::player().euler().y});
    pupil.read("Now slightly pull up", 30);
    pupil.read("Tap on GEAR button", 60);
    EXPECT_GT(pilot.state().altitudeAGL, 15) << "the gear hint came on the runway";
    pilot.hands().tap("Gear Button");
    pupil.picture("training_clumsy_climb");
    for (const float speed : {90.f, 90.f, 90.f, 90.f, 90.f, 70.f, 60.f}) {
      flyThroughRing(pupil, pilot, speed, 150);
    }
    land(pupil, pilot);
    return landingCounted(pupil, pilot);
  };
  ASSERT_TRUE(flyUntilItCounts(pupil, Hands::Kind::Clumsy, kTries, circuit))
      << "down beside the runway " << kTries << " times";
  expectAward(pupil, 500);
}

/// The ship that the lesson marks: the unit nearest its marker.
const Object& markedShip() {
  const Vec3 at = marked().position();
  const auto units = Scene::all<SimDamagablePart>();
  const auto nearest = std::ranges::min_element(units, {}, [&](const Ref<SimDamagablePart>& unit) {
    return distance(unit->object().position(), at);
  });
  return (*nearest)->object();
}

/// Whether the picture shows the object at its place: the two pictures with it and without it
/// differ there. His own aircraft, or anything else in front of it, hides it. Taking the airframe
/// out of the picture instead would not tell: the marks' labels keep off the airframe, and so move
/// with it.
bool seenAtItsPlace(Newcomer& pupil, const Object& object) {
  const Image with = pupil.display().capture();
  std::vector<Ref<MeshRenderer>> hidden;
  for (const auto mesh : object.allBelow<MeshRenderer>()) {
    if (!mesh->enabled()) continue;
    mesh->setEnabled(false);
    hidden.push_back(mesh);
  }
  const Image without = pupil.display().capture();
  for (const auto mesh : hidden) mesh->setEnabled(true);
  const Vec3 seen = Camera::main()->worldToScreen(object.position());
  const glm::ivec2 at(roundToInt(seen.x), with.height() - roundToInt(seen.y));
  constexpr int kReach = 3;  // pixels
  for (int y = at.y - kReach; y <= at.y + kReach; ++y) {
    for (int x = at.x - kReach; x <= at.x + kReach; ++x) {
      if (x < 0 || y < 0 || x >= with.width() || y >= with.height()) continue;
      const Color a = with.at(x, y), b = without.at(x, y);
      if (distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) > 0.05f) return true;
    }
  }
  return false;
}

/// How a person judges where a point on the water lies from another by their places in the
/// picture: he misjudges the angle between them by a fraction of a degree to a degree, an error
/// that wanders over seconds, so that the farther off they are, the more metres he is out. Precise
/// eyes make no error.
class WaterJudge {
 public:
  WaterJudge(bool person, std::uint32_t seed) : person_(person), luck_(seed) {}

  /// Where he takes `point` to be, seen from `eye` beside `from`: on the water at its height.
  Vec3 seen(Vec3 eye, Vec3 from, Vec3 point) {
    if (!person_) return point;
    constexpr float kError = 0.5f;  // degrees either way in the picture, typically
    const double now = Clock::precise();
    const Vec3 along = normalized(from - eye);
    const Vec3 right = normalized(cross(kUp, along)), up = cross(along, right);
    const Vec3 way = normalized(point - eye) + right * tanDeg(across_.at(now, kError, luck_)) +
                     up * tanDeg(upDown_.at(now, kError, luck_));
    // Looking down at the water; an error that lifted his look to the horizon would lose it.
    constexpr float kLowestLook = 0.02f;
    const float down = std::min(way.y, -kLowestLook);
    return eye + way * ((point.y - eye.y) / down);
  }
  /// m over the water from `from` to where he takes `point` to be.
  Vec3 offset(Vec3 eye, Vec3 from, Vec3 point) { return horizontal(seen(eye, from, point) - from); }

 private:
  bool person_;
  std::mt19937 luck_;
  Wander across_, upDown_;
};

/// Where the camera he looks through is.
Vec3 eye() { return Camera::main()->object().position(); }

/// Where his bombs splash, from the ship, as he sees them fall: m over the water.
class Splashes {
 public:
  Splashes(const Object& ship, WaterJudge& judge) : ship_(ship), judge_(judge) {}

  /// Call in every frame while they fall.
  void watch() {
    for (const Ref<SimBomb> bomb : Scene::all<SimBomb>()) {
      if (!bomb->isArmed || bomb->object().parent()) continue;
      const Vec3 offset = judge_.offset(eye(), ship_.position(), bomb->object().position());
      const auto seen = std::ranges::find(fromShip_, bomb.get(), &Fall::bomb);
      if (seen == fromShip_.end()) {
        fromShip_.push_back({bomb.get(), offset});
      } else {
        seen->offset = offset;
      }
    }
  }
  /// Of the first bomb he let go, which went where the mark lay as he judged it on the ship: the
  /// rest of the stick falls along his dive. None if he saw none fall.
  std::optional<Vec3> first() const {
    if (fromShip_.empty()) return std::nullopt;
    return fromShip_.front().offset;
  }

 private:
  struct Fall {
    const SimBomb* bomb;
    Vec3 offset;  ///< where it was last seen
  };

  const Object& ship_;
  WaterJudge& judge_;
  std::vector<Fall> fromShip_;  ///< in the order he let them go
};

/// How low he came as he pulled out of his dive: told once he climbs again.
class PullOut {
 public:
  void begin() { aircraft_ = Newcomer::player(), lowest_ = kInfinity; }
  void watch() {
    if (!aircraft_) return;
    const Ref<SimAircraft> state = aircraft_->getBelow<SimAircraft>();
    if (!state) return;
    lowest_ = std::min(lowest_, state->altitude);
    if (state->verticalSpeed <= 0) return;
    fmt::print("he pulled out {:.0f} m above the sea\n", lowest_);
    aircraft_ = {};
  }

 private:
  Ref<Object> aircraft_;
  float lowest_ = kInfinity;
};

/// Up to the bombs' hit: false if they missed, or the mark never came to the ship. He puts the mark
/// `allowance` from the ship, and after a miss moves it over against where he saw his first bomb
/// splash.
bool diveOnTheShip(Newcomer& pupil, TestPilot& pilot, bool clumsy, Vec3& allowance,
                   PullOut& pullOut) {
  pupil.read("Welcome to Pearl Harbor", 5);
  for (int i = 0; i < 3 && !Driver::shows("Bombs x 3"); ++i) pupil.run("key Tab\nwait 0.5");
  flyThroughRing(pupil, pilot, 70, clumsy ? 150 : 40);
  pupil.read("IDLE your throttle", 8);

  const Object& ship = marked();  // the mark stays where the ship is
  const Object& mark = *Newcomer::player().getBelow<PlayerBombardierComputer>()->tAimSpot;
  WaterJudge judge(clumsy, static_cast<std::uint32_t>(soakSeed() ^ Clock::stepCount()));
  // Where he sees the mark lie from where he means to put it, and the angle between them.
  const auto seenMiss = [&] {
    return allowance - judge.offset(eye(), ship.position(), mark.position());
  };
  const auto offInThePicture = [&](Vec3 miss) {
    const Vec3 spot = ship.position() + allowance;
    return angleBetween(spot - eye(), spot - miss - eye());
  };
  // Precise hands dive at a point beyond the ship on their line to it, so that the bombs' mark
  // creeps up on it. A pupil dives at the ship itself, at the angle at which he saw it below him
  // when he rolled in, and holds that dive down to the height of release, the mark short of the
  // ship.
  constexpr float kBeyond = 250;  // m
  Object& aimedAt = Scene::create("Aimed At");
  const Vec3 spot = ship.position() + allowance;
  const Vec3 onward = normalized(horizontal(spot - Newcomer::player().position()));
  aimedAt.setPosition(spot + onward * (clumsy ? 0 : kBeyond));
  pilot.diveOn(aimedAt, 0);
  pupil.read("RELEASE bombs NOW!", 40);
  pupil.picture(clumsy ? "training_clumsy_dive" : "training_dive");
  // There he walks the mark onto the ship with the pull: where he sees it lie beside the ship or
  // short of it, he moves his aim over by as much, his late hand following. He fires no guns, so no
  // tracers show him how far off his dive is.
  constexpr float kBringsItOverIn = 1.5f;  // s
  constexpr float kFarthestMiss = 300;     // m: a mark so far off he does not follow it
  // Degrees in the picture within which he takes the mark to be on the ship.
  constexpr float kOnTheShip = 4;
  double seenAt = Clock::now();
  const auto steer = [&] {
    const float since = static_cast<float>(Clock::now() - std::exchange(seenAt, Clock::now()));
    const Vec3 miss = seenMiss();
    if (!clumsy || !mark.active() || length(miss) > kFarthestMiss) return;
    aimedAt.setPosition(aimedAt.position() + miss * (since / kBringsItOverIn));
  };
  // He lets go as the mark comes onto the ship, not a reaction time after it has: where it will
  // lie by then he judges by how he sees it move.
  std::optional<Vec3> missBefore;
  double missSeenAt = Clock::now();
  Vec3 missMoving;  // m/s
  const auto onTheShip = [&] {
    if (!clumsy) return distance(mark.position(), ship.position() + allowance) < 45;
    constexpr float kJudgedOver = 0.3f;  // s
    const Vec3 miss = seenMiss();
    const float since = static_cast<float>(Clock::now() - std::exchange(missSeenAt, Clock::now()));
    if (missBefore && since > 0)
      missMoving +=
          ((*missBefore - miss) / since - missMoving) * std::min(since / kJudgedOver, 1.f);
    missBefore = miss;
    return offInThePicture(miss - missMoving * Hands::kReaction) < kOnTheShip;
  };
  // Nor does he dive on below the height from which he knows he can still pull out, by the
  // altimeter: there he lets go wherever the mark lies. Diving on after it, he let go 50 m above
  // the sea.
  constexpr float kLowest = 450;  // m
  const auto tooLow = [&] { return clumsy && pilot.readAltitude() < kLowest; };
  if (!runUntil([&] { return steer(), onTheShip() || tooLow(); }, 10)) {
    std::cout << "the mark never came to the ship\n";
    return false;
  }
  if (tooLow()) {
    fmt::print("he let go as low as he dared, {:.0f} m off\n", distance(eye(), ship.position()));
  } else {
    fmt::print("he took the mark for on the ship {:.0f} m from his spot, {:.0f} m off\n",
               distance(mark.position(), ship.position() + allowance),
               distance(eye(), ship.position()));
  }
  // In the view from behind, in which the lesson begins, he sees them meet.
  EXPECT_TRUE(seenAtItsPlace(pupil, markedShip())) << "the picture did not show the ship";
  if (clumsy) pupil.wait(Hands::kReaction);
  Splashes splashes(ship, judge);
  pupil.run("key Space");
  splashes.watch();  // the first bomb he lets go
  pupil.run("wait 0.3\nkey Space\nwait 0.3\nkey Space");
  pilot.hold({.height = 400, .bank = 0});
  pullOut.begin();
  if (runUntil(
          [&] {
            splashes.watch();
            pullOut.watch();
            return GlobalGameSession::my_Ground_kills == 1;
          },
          15))
    return true;
  const std::optional<Vec3> fell = splashes.first();
  std::cout << "the bombs missed";
  if (fell) fmt::print(" by {:.0f} m as he saw it", length(*fell));
  std::cout << "\n";
  if (!fell) return false;
  allowance -= *fell;
  return false;
}

/// Steers him for a step towards where he lines up with the runway, some kilometres short of it
/// and a few hundred metres above it, by where he sees its marker lie and which way its line runs
/// on the map; true once he takes himself to be there, and about as high as he means to be there
/// by how far below him he sees the marker.
bool headForTheRunway(TestPilot& pilot, const Object& runway) {
  constexpr float kShort = 4200, kAbove = 300, kThere = 700;  // m
  // m above the height he means to come in at, that he no longer takes for it. Pulling out of his
  // descent onto it, he zoomed up and climbed on, slow, and came to the place 190 m high.
  constexpr float kTooHigh = 100;
  constexpr float kSpeed = 75;  // m/s
  const Vec3 way = pilot.seenWay(runway);
  // Where he takes himself to be: m right of the runway's line, and along it from the marker.
  const float heading = pilot.mapHeading(runway);
  const Vec3 place = glm::conjugate(fromEuler(0, heading, 0)) * -way;
  const float across = -place.x, along = -kShort - place.z;
  pilot.hold({.height = pilot.readAltitude() + way.y + kAbove,
              .heading = heading + atan2Deg(across, along),
              .speed = kSpeed});
  return std::hypot(across, along) < kThere && -way.y < kAbove + kTooHigh;
}

/// A clumsy pupil rolls in on the ship and holds his dive at it, the wings about level; from the
/// height of release he walks the bombs' mark onto it with the pull, judging the two by their
/// places in the picture, a little off, and lets go as he sees the mark come onto it. When he
/// misses, he restarts the lesson, up to three tries, and corrects his aim by where he saw his
/// first bomb splash. He flies home by where he sees the runway's marker, and comes in by it until
/// the picture shows him the runway, which he has not seen since the lesson put him in the air,
/// lining up on it as the map shows it. He lets go by the altimeter at the latest, and pulls out
/// the harder the faster the sea comes up: over seeds 1-48 his first dive counted in all 48, and
/// he pulled out of every dive 150-350 m above the sea; he let go by the altimeter in 17 of them.
/// Diving on after the mark and pulling out no harder than in a climb, he flew into the sea at two
/// seeds of 24 as he pulled out, having let go at one of them 50 m above it. Moving the stick at
/// once only half as far as he reckons while he holds the nose gently at any speed, his dive
/// counted in 22 of seeds 1-24: at seeds 9 and 23 his bombs missed by some 200-700 m in all three
/// tries. Moving it so only while slow, and three quarters of the way by the speed at which he
/// runs in on the ship, his first dive counts at all of seeds 1-24.
void diveBomb(Hands::Kind hands) {
  const bool clumsy = hands != Hands::Kind::Keys;
  const int tries = clumsy ? 3 : 1;
  Newcomer pupil;
  pupil.open({"Open Training", "Train Dive Bombing"});
  Vec3 allowance;
  PullOut pullOut;
  TestPilot* const pilot = flyUntilItCounts(pupil, hands, tries, [&](TestPilot& diver) {
    return diveOnTheShip(pupil, diver, clumsy, allowance, pullOut);
  });
  ASSERT_TRUE(pilot) << "no hit in " << tries << " tries";
  const SimAircraft& state = pilot->state();
  // The readout counts the bombs he let go; his guns, which he never fired, are full.
  ASSERT_TRUE(Driver::shows("Bombs x 0"));
  EXPECT_TRUE(pupil.readyToFight()) << "he took the empty bomb rack for empty guns";

  // Lost on the way home, the aircraft and its pilot are gone with it.
  const Ref<Object> aircraft = Newcomer::player();
  const auto home = [&](const std::function<bool()>& going) {
    return [&, going] {
      if (!Newcomer::flies(aircraft)) throw DriveError("it was lost on the way home");
      pullOut.watch();
      return going();
    };
  };
  pupil.waitUntil(home([] { return marked().name() == "Touchdown"; }), 15, "no way home was shown");
  const Ref<Object> runway = marked();
  pupil.waitUntil(home([&] { return runway && headForTheRunway(*pilot, *runway); }), 200,
                  "it did not find the way home");
  EXPECT_LT(state.altitude, 500);
  land(pupil, *pilot);
  expectAward(pupil, 2000);
}

TEST(Journey, TrainingDiveBombing) { diveBomb(Hands::Kind::Keys); }
TEST(Journey, AClumsyPupilDiveBombsTheShipAndLands) { diveBomb(Hands::Kind::Clumsy); }

TEST(Journey, TrainingAerialGunnery) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Gunnery"});
  pupil.awaitAircraft().destroy();
  pupil.read("Welcome to Aerial Gunner", 5);
  for (int i = 0; i < 3 && !Driver::shows("Top Turret"); ++i) pupil.run("key Tab\nwait 0.5");
  pupil.picture("training_seat");
  const Ref<Object> hudson = Newcomer::player();
  const auto seat = hudson->getBelow<PlayableGunnerManager>();
  ASSERT_TRUE(seat && seat->isSelected);
  pupil.wait(0.5f);
  EXPECT_FALSE(Driver::shows("climb into the top turret")) << "the seat hint stayed in the turret";
  EXPECT_TRUE(Driver::shows("when they are close"));

  const Object& guns = *seat->gunnerTurretController->platformPitch;
  Hands hands(Hands::Kind::Touch);
  bool firing = false;
  const auto shoot = [&] {
    const Ref<Object> enemy = Newcomer::easiestEnemy();
    if (!enemy) return;
    const Vec3 way = guns.directionToLocal(
        interceptPoint(guns.position(), hudson->get<Body>()->velocity, *enemy->get<Body>()) -
        guns.position());
    const Vec3 turn = 12.f * normalized(way);
    hands.move(
        {.aileron = way.z < 0 ? sign(turn.x) : turn.x, .elevator = -turn.y, .throttle = 0.8f});
    const bool onTarget = length(way) < 700 && angleBetween(way, kForward) < 3;
    if (std::exchange(firing, onTarget) != onTarget)
      pupil.run(firing ? "key Space down" : "key Space up");
  };
  pupil.waitUntil([&] { return shoot(), firing; }, 120, "no target came");
  pupil.picture("training_gunnery");
  pupil.waitUntil([&] { return shoot(), GlobalGameSession::my_Air_kills >= 4; }, 600,
                  "the targets were not shot down");
  expectAward(pupil, 2000);
  // The Hudson was lent for the lesson: the hangar shows the player's own aircraft again.
  pupil.run("key Escape\nwait 1");
  pupil.picture("after_gunnery");
  EXPECT_TRUE(Driver::shows("P-35"));
  EXPECT_FALSE(Driver::shows("Hudson"));
  EXPECT_TRUE(Driver::shows("To battle") || Driver::shows("TO BATTLE"));
}

/// A newcomer in the top turret: the keys pressed late, for human lengths of time, and the aim
/// judged a few degrees off, the lead a good part too much or too little and the range by a fifth,
/// until his tracers show him where it goes; his finger answers what he saw a reaction time ago.
/// The fighter's range and motion he knows only by how its picture lay and moved over the last
/// moments, as he sees it from the turret; what the turret's view does not show him, or the Hudson
/// or a cloud hides, he does not see. One that he loses from view he looks for where he saw it
/// go, on along the way he saw it move for a few seconds, and then swings the turret round the way
/// it went; one that he saw go down he does not look for. He takes in the screen, its marks too, a
/// few times a second, and reads where a mark points a degree or so off; he turns to meet any
/// aircraft that comes, stays with the one he follows until another is plainly nearer, and fires
/// only once he has told it for a foe, by its mark's colour or, unmarked, by its shape within some
/// 700 m. He keeps the guns moving with a crossing fighter as his eye follows it. Only the top
/// turret reaches the fighters where they attack, so the kills are his, and a practice target comes
/// down under few enough of his hits that the four are down within seven and a half minutes: with
/// the horizon that he keeps low in his view as he looks round misjudged by a degree or so, and the
/// mark of one that he cannot see read about as far off, at 48 seeds of 48 (seeds 1-48), in 76 to
/// 368 s of game time (some two and a half minutes as a rule); which seeds fail shifts with the
/// moments of his glances at the screen and with anything that changes how the fighters fly. When
/// he swung the turret the same way round whichever way he had seen the one he lost go, he lost one
/// of 48 to the last fighter of the four, which circled close by the Hudson for minutes, much of
/// the time lower than the turret reaches, and took 174 s on the average where he takes 164. The
/// practice fighters press their attacks at the lesson's height, and one not yet shot down is
/// within 600 m of him for 48-99 % of the lesson (seeds 1-48), below 60 % at two seeds, which the
/// test fails for it: there two fighters that closed on the Hudson together flew into each other,
/// nobody's kills, and the next came from two kilometres off. Counted with the falling wrecks, as
/// it was until the measure left them out, it was 53-99 %. When they gave up each attack as they
/// banked past the vertical to turn in on the Hudson, far below the least height of their skill,
/// it was 36-96 % so counted (seeds 1-48), and he lost 9 lessons of 48.
TEST(Journey, AClumsyGunnerShootsDownTheLessonsFighters) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Gunnery"});
  pupil.awaitAircraft().destroy();
  pupil.read("Welcome to Aerial Gunner", 5);
  for (int i = 0; i < 3 && !Driver::shows("Top Turret"); ++i) pupil.run("key Tab\nwait 0.5");
  const Ref<Object> hudson = Newcomer::player();
  const auto seat = hudson->getBelow<PlayableGunnerManager>();
  ASSERT_TRUE(seat && seat->isSelected);

  const Object& guns = *seat->gunnerTurretController->platformPitch;
  Hands hands(Hands::Kind::Clumsy, static_cast<std::uint32_t>(soakSeed()));
  std::mt19937 luck(static_cast<std::uint32_t>(soakSeed()));
  std::uniform_real_distribution<float> misjudged(-3, 3);             // degrees
  std::uniform_real_distribution<float> misjudgedLead(-0.3f, 0.3f);   // of the lead
  std::uniform_real_distribution<float> misjudgedRange(-0.2f, 0.2f);  // of the range
  constexpr float kSeesTracersAfter = 0.3f, kWalksThemOnIn = 1;       // s
  constexpr float kReach = 600;                                       // m, as he judges it
  Vec2 error;
  float leadError = 0, rangeError = 0;
  TriggerFinger finger;
  Sighting sighting(static_cast<std::uint32_t>(soakSeed()));
  // A mark he reads a degree or so off where it points, as a pilot does.
  MarkReading mark;
  std::mt19937 markLuck(static_cast<std::uint32_t>(soakSeed()) + 3);
  // Where the horizon lies in the picture he misjudges by a degree or so, as a pilot does.
  constexpr float kMisjudgesTheHorizon = 1.5f;  // degrees, typically
  std::mt19937 horizonLuck(static_cast<std::uint32_t>(soakSeed()) + 2);
  Wander horizonOff;
  bool firing = false;
  std::int64_t judgedAt = 0, firingSince = 0, lastStep = Clock::stepCount();
  // His eye follows a crossing fighter's drift over the Hudson, and his hand keeps the guns moving
  // with it, rather than wait until it has drawn off the sight.
  constexpr float kEyeSmoothing = 0.3f;  // s
  const Vec2 swing =                     // degrees a second at full deflection
      Vec2(seat->yawSense, seat->pitchSense) * static_cast<float>(Clock::kFramesPerSecond);
  Vec2 bearing, drift;  // degrees over the Hudson, and degrees a second
  const Object* followed = nullptr;
  const Object* told = nullptr;  // the last that he told for a foe
  double lookedAt = Clock::now();
  // Where he last took the one he looked at to be, and how he saw it move past the Hudson; and,
  // once he has lost it, the moment he did and which way he then swings to look for it.
  Ref<Object> lastOne;
  Vec3 lastWay, lastMotion;
  double lostAt = -kInfinity;
  float searchesTo = 1;  // +1 to the right, -1 to the left
  const auto followDrift = [&](const Object& enemy, Vec3 over) {
    const Vec2 seen(atan2Deg(over.x, over.z), atan2Deg(over.y, length(Vec2(over.x, over.z))));
    const float since = static_cast<float>(Clock::now() - std::exchange(lookedAt, Clock::now()));
    const bool same = std::exchange(followed, &enemy) == &enemy;
    if (!same) drift = {};
    if (same && since > 0) {
      const Vec2 moved(deltaAngle(bearing.x, seen.x), seen.y - bearing.y);
      drift += (moved / since - drift) * std::min(since / kEyeSmoothing, 1.f);
    }
    bearing = seen;
  };
  const auto shoot = [&] {
    const std::int64_t now = Clock::stepCount();
    const auto [enemy, toldNow] = Newcomer::nearestBogey(sighting, followed);
    // One that he has told for a foe he knows as such while he keeps his eye on it, marked or not.
    if (toldNow) told = enemy.get();
    const bool foe = toldNow || (enemy && enemy.get() == told);
    if (now >= judgedAt) {
      error = {misjudged(luck), misjudged(luck)};
      leadError = misjudgedLead(luck);
      rangeError = misjudgedRange(luck);
      judgedAt = now + static_cast<std::int64_t>(2 / Clock::kStep);
    }
    // Once he sees where his tracers go, he walks them onto the target.
    if (firing && static_cast<float>(now - firingSince) * Clock::kStep > kSeesTracersAfter) {
      const float fading =
          std::exp(-static_cast<float>(now - lastStep) * Clock::kStep / kWalksThemOnIn);
      error *= fading;
      leadError *= fading;
      sighting.seeTracers(static_cast<float>(now - lastStep) * Clock::kStep);
    }
    lastStep = now;
    if (!enemy) {
      // With none in his view, he swings the turret round to look for one, and brings his view
      // down to the horizon, which he keeps low in the picture: staring into the sky where he shot
      // at the last one, he would never see one that sits level with the tail.
      constexpr float kSearches = 0.5f;   // of the stick's travel
      constexpr float kHorizonAt = 0.3f;  // of the picture's height, from its foot
      constexpr float kBringsItDown = 2;  // of the stick's travel, for the whole picture off
      // One he has just lost he looks for where he saw it go: on along the way it moved, for as
      // long as a person keeps that in mind, and after that round the way it went. One that he
      // saw go down, he does not look for.
      constexpr float kRemembersFor = 3;  // s
      if (Newcomer::flies(std::exchange(lastOne, nullptr))) {
        lostAt = Clock::now();
        const Vec3 gone = guns.directionToLocal(lastWay + lastMotion * kRemembersFor);
        searchesTo = gone.x < 0 ? -1.f : 1.f;
      }
      sighting.forget();
      told = nullptr;
      const float since = static_cast<float>(Clock::now() - lostAt);
      if (since < kRemembersFor) {
        const Vec3 way = guns.directionToLocal(lastWay + lastMotion * since);
        const float right = atan2Deg(way.x, way.z) + error.x;
        const float up = atan2Deg(way.y, length(Vec2(way.x, way.z))) + error.y;
        return hands.move({.aileron = way.z < 0 ? sign(way.x) : right / 10,
                           .elevator = -up / 10,
                           .throttle = 0.8f});
      }
      const Object& eye = Camera::main()->object();
      const Vec3 level = horizontal(eye.forward());
      const float off = horizonOff.at(Clock::precise(), kMisjudgesTheHorizon, horizonLuck);
      const Vec3 seenLevel = normalized(level) * cosDeg(off) + kUp * sinDeg(off);
      const float horizon =
          length(level) > 0.1f
              ? Camera::main()->worldToViewport(eye.position() + seenLevel * 5000.f).y
              : 0.5f;
      return hands.move(
          {.aileron = kSearches * searchesTo,
           .elevator = clamp((kHorizonAt - horizon) * kBringsItDown, -kSearches, kSearches),
           .throttle = 0.8f});
    }
    // Its range and its motion he knows by what he has seen of it from the turret; until he can
    // tell how it moves, he aims at it as it stands.
    const Vec3 ownVelocity = hudson->get<Body>()->velocity;
    sighting.look(Clock::precise(), *enemy, guns.position(), ownVelocity);
    // Marked where the picture does not show it, he swings the guns towards its mark, and has
    // nothing to fire at until he sees it.
    const bool seen = sighting.seen();
    const Vec3 toEnemy =
        seen ? sighting.position() - guns.position()
             : mark.seen(enemy->position() - guns.position(), Clock::precise(), markLuck);
    const Vec3 closing = sighting.velocity().value_or(ownVelocity) - ownVelocity;
    lastOne = enemy;
    lastWay = toEnemy;
    lastMotion = closing;
    const Vec3 fullLead = toEnemy + closing * (length(toEnemy) / Global::bulletVelocity);
    const Vec3 lead = toEnemy + (fullLead - toEnemy) * (1 + leadError);
    const Vec3 way = guns.directionToLocal(lead);
    const float right = atan2Deg(way.x, way.z) + error.x;
    const float up = atan2Deg(way.y, length(Vec2(way.x, way.z))) + error.y;
    followDrift(*enemy, hudson->directionToLocal(lead));
    hands.move({.aileron = way.z < 0 ? sign(way.x) : right / 10 + drift.x / swing.x,
                .elevator = -up / 10 - drift.y / swing.y,
                .throttle = 0.8f});
    const bool inReach = seen && foe && length(toEnemy) * (1 + rangeError) < kReach;
    const bool onTarget =
        finger.look(Clock::now(), {enemy.get(), Vec2(right, up), inReach ? 4.f : 0.f});
    if (firing == onTarget) return;
    // A person's finger stays down a moment, however short the chance.
    if (!onTarget && static_cast<float>(now - firingSince) * Clock::kStep < Hands::kShortest)
      return;
    firing = onTarget;
    hands.hold("Fire Button", onTarget);
    firingSince = now;
  };
  // Not his to know, but what the lesson gives him to shoot at: the time that some fighter is
  // within reach of the turret. One shot down is marked so on the aircraft that its pilot flies,
  // not on its parts, and while it falls it is nothing to shoot at.
  const double began = Clock::now();
  double watched = began, withinReach = 0;
  const auto measure = [&] {
    const auto near = [&](const Ref<ActionManager_AI>& pilot) {
      const Object& fighter = pilot->aircraftRoot();
      return !isDowned(fighter) && distance(fighter.position(), guns.position()) < kReach;
    };
    if (std::ranges::any_of(Scene::all<ActionManager_AI>(), near))
      withinReach += Clock::now() - watched;
    watched = Clock::now();
  };
  constexpr float kNewcomersPatience = 450;  // s
  bool won = true;
  try {
    pupil.waitUntil([&] { return measure(), shoot(), GlobalGameSession::my_Air_kills >= 4; },
                    kNewcomersPatience, "the clumsy gunner did not shoot all four down");
  } catch (const DriveError& error) {
    ADD_FAILURE() << error.what();
    won = false;
  }
  hands.letGo();
  const double lasted = Clock::now() - began;
  std::cout << fmt::format(
      "seed {}: the lesson took {:.0f} s, a fighter within reach for {:.0f} %\n", soakSeed(),
      lasted, 100 * withinReach / lasted);
  // They come to him and stay: fighters that gave up each attack as they banked to turn in on the
  // Hudson left none within his reach for a third to two thirds of the lesson.
  EXPECT_GT(withinReach / lasted, 0.6);
  if (won) expectAward(pupil, 2000);
}

/// The gunner's Hudson flies a locked turn by itself, round and round over the lagoon. The practice
/// is the pupil's: while he stays in the pilot's seat, the turret's own gunner leaves the fighters
/// alone, and the lesson waits for him. The fighters' practice rounds hurt little, but each that
/// strikes a tailplane takes a share of its elevator with it, however slight the hit: the turn
/// holds the lesson's height for as long as the Hudson has an elevator to hold it with, and with
/// both shot away it still flies, at the mercy of its swings.
TEST(Journey, TheGunneryLessonsHudsonCirclesAndLeavesTheFightersToThePupil) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Gunnery"});
  pupil.awaitAircraft().destroy();
  const Ref<Object> hudson = Newcomer::player();
  const Vec3 start = fromSeaLevel(hudson->position());
  const SimAircraft& flight = *hudson->getBelow<SimAircraft>();
  const float height = flight.altitude;
  std::vector<Ref<SimAirfoil>> elevators;
  for (const char* side : {"LeftElevatorLift", "RightElevatorLift"})
    elevators.push_back(hudson->findDescendant(side)->get<SimAirfoil>());
  const auto hasAnElevator = [&] {
    return std::ranges::any_of(elevators, [](Ref<SimAirfoil> lift) { return lift->wingArea > 0; });
  };
  float farthest = 0;
  int heldFor = 0;  // s
  for (int i = 0; i < 30; ++i) {
    pupil.wait(10);
    ASSERT_EQ(GlobalGameSession::my_Air_kills, 0) << "the turret's gunner shot for the pupil";
    ASSERT_TRUE(hudson) << "it came down";
    const Vec3 place = fromSeaLevel(hudson->position());
    farthest = std::max(farthest, distance(horizontal(place), horizontal(start)));
    if (!hasAnElevator()) continue;
    heldFor += 10;
    EXPECT_NEAR(flight.altitude, height, 50);
  }
  std::cout << fmt::format("seed {}: it held its height with an elevator for {} s of 300\n",
                           soakSeed(), heldFor);
  EXPECT_LT(farthest, 4000) << "it flew away from the lagoon";
  EXPECT_GT(farthest, 500) << "it did not fly";
}

/// Shot down, or started again from the pause panel, the pupil has a new Hudson, which is the
/// lesson's as the first was: it circles over the lagoon by itself, and its gunner leaves the
/// fighters to him.
TEST(Journey, AfterARestartTheGunneryLessonsHudsonStillCirclesAndLeavesTheFightersToThePupil) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Gunnery"});
  pupil.awaitAircraft().destroy();
  pupil.read("Welcome to Aerial Gunner", 5);
  const Ref<Object> first = Newcomer::player();
  pupil.run("key Escape\ntap Restart within 1\nwait 1");
  pupil.awaitAircraft().destroy();
  const Ref<Object> hudson = Newcomer::player();
  ASSERT_NE(hudson.get(), first.get()) << "no new aircraft";
  const Vec3 start = fromSeaLevel(hudson->position());
  float farthest = 0;
  for (int i = 0; i < 18; ++i) {
    pupil.wait(10);
    ASSERT_EQ(GlobalGameSession::my_Air_kills, 0) << "the turret's gunner shot for the pupil";
    ASSERT_TRUE(hudson) << "it came down";
    const Vec3 place = fromSeaLevel(hudson->position());
    farthest = std::max(farthest, distance(horizontal(place), horizontal(start)));
  }
  EXPECT_LT(farthest, 4000) << "it flew away from the lagoon";
  EXPECT_GT(farthest, 500) << "it did not fly";
}

void shootDownTwo(Newcomer& pupil, float seconds = 1200) {
  pupil.fightUntil([] { return GlobalGameSession::my_Air_kills >= 2; }, seconds,
                   "no two victories");
  pupil.picture("training_victory");
  if (const Ref<TestPilot> pilot = Scene::first<TestPilot>()) pilot->hold({.height = 2000});
}

/// Having missed for as long as his patience lasts, he starts again, up to `tries` times in all. A
/// restart of a lesson of victories is a fresh aircraft where the lesson began, and what he has
/// shot down stands.
void shootDownTwoWithin(Newcomer& pupil, int tries, float patience) {
  for (int attempt = 1;; ++attempt) {
    const double began = Clock::now();
    try {
      shootDownTwo(pupil, patience);
      tellTry(attempt, "two down", began);
      return;
    } catch (const DriveError& error) {
      tellTry(attempt, error.what(), began);
      if (attempt == tries) throw;
    }
    const int kills = GlobalGameSession::my_Air_kills;
    pupil.startAgainUnless([] { return GlobalGameSession::my_Air_kills >= 2; });
    EXPECT_GE(GlobalGameSession::my_Air_kills, kills) << "starting again took his victories";
  }
}

void intercept(Hands::Kind hands, int tries = 1) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Intercept"});
  ASSERT_TRUE(pupil.awaitAircraft(hands).onGround());
  pupil.read("Welcome to Bomber Intercept", 5);
  shootDownTwoWithin(pupil, tries, 1200);
  pupil.waitUntil([] { return Newcomer::xp() > 0; }, 6, "nothing was paid");
  // Each loss costs him: a death 100 XP and a bail-out 50, down to nothing.
  expectAward(
      pupil,
      std::max(2000 - 100 * GlobalGameSession::my_Death - 50 * GlobalGameSession::my_Eject, 0));
  pupil.read("USA", 0);  // the lesson's Zero was lent: the player's own nation is back
}

TEST(Journey, TrainingBomberIntercept) { intercept(Hands::Kind::Keys); }
/// The keys pressed late, for human lengths of time. He climbs along the bombers' course to their
/// height, gets onto one's track behind it, closes in slowly, matches its speed by the throttle and
/// holds his sight on it from 150 m; after the first falls he stands off to the side and lets the
/// other go by, throttled back. Their course he judges by which way they point, their speed and
/// range by what he sees of them, his wing's angle by the horizon and the g he feels, his speed and
/// climb by his glances at the dials. He brings both down at the first try in 18 of 24 (seeds
/// 1-24), and within three tries in all 24; a first try that gets through takes some ten minutes
/// of game time (seven to twenty), the take-off and the climb to them included. Swinging his sight
/// by where it lay alone, not by where he saw it drift to, he did it at the first try in 10, and
/// with a seat that told him the g exactly and the dials read exactly besides, in 19. Behind one he
/// banks little beyond what its turn needs, two degrees more for each that the sight lies to the
/// side, and the sight was within 4.5 degrees of it a third of the time; banking after it as after
/// a fighter, his wings rocked through a hundred degrees and it was under three tenths. Diving on
/// them from above and behind, his passes crossed the sight in less than the reaction time and were
/// fired at about three times in ten: it was 36 of 48. Seeing them, unmarked, only where the
/// picture shows them large enough to make out, and rolling and lifting off by the runway and the
/// ground as he sees them, it is 18 and 24 still; so it is with the nose laid on a bomber by where
/// he sees it and the stick held where he remembers it kept it there, not pulled for the g he
/// feels, and with how far the stick moves the nose learnt as he flies.
TEST(Journey, AClumsyPilotInterceptsTheBombers) { intercept(Hands::Kind::Clumsy, 3); }

/// The stick by the mouse, moved late and a little off, and the throttle by keys, in a fight. He
/// closes in on a far target, settles into a near one's turn and pulls the sight onto its lead,
/// firing in bursts and walking his tracers on. Against the lesson's two rookie Bf 109Es he brings
/// both down within ten minutes in his first fight at 15 seeds of 24 (seeds 1-24), and
/// within three tries at all 24, in five minutes of game time as a rule where a fight gets
/// through. Waiting above an enemy far below him rather than dive on it, and with the climb
/// needle's swing known exactly, not judged by his seat and his readings of it, it was 17 and 22;
/// with
/// the hunt as it was then, swinging the sight by where it lay alone, not by where he saw it drift
/// to, and going by the marks of whichever picture was laid out last, it was 11 and 19; with a seat
/// that told him the g exactly, the dials read exactly and the stick's gain known, it was 11 and
/// 24; with a finger that answered the aim of the moment rather than what he saw a reaction time
/// before, and a hand that knew the wing's exact angle, it was 98 and 126 of 128. He spends a
/// quarter of the fight within 700 m of an enemy's tail, with the sight within three degrees of its
/// lead for a fifth of that, and a sixth of it with an enemy a kilometre or more behind him, in a
/// turn too wide to come round on it. Hauling round in a steep level turn then cut that time by a
/// third, and changed nothing beyond the spread of 128 fights. With his hand on what he wanted 0.45
/// s before, not 0.3 s, he won at the first try in 3 of 12 (seeds 1-12) in place of 9. Seeing an
/// enemy, unmarked, only where the picture shows it large enough to make out, it is 15 and 24
/// still. Laying the nose on the lead by where he sees it and holding the stick where he
/// remembers it kept the nose with the turn, not pulling for the g he feels, and with how far the
/// stick moves the nose learnt as he flies, it is 23 and 24.
TEST(Journey, AClumsyPilotShootsDownTheDogfightLessonsFighters) {
  constexpr int kTries = 3;
  constexpr float kNewcomersPatience = 600;  // s
  Newcomer pupil;
  pupil.open({"Open Training", "Train Dogfight"});
  pupil.awaitAircraft(Hands::Kind::Mouse);
  pupil.read("Welcome to Dogfight Basic", 5);
  shootDownTwoWithin(pupil, kTries, kNewcomersPatience);
  expectAward(pupil, 2000);
}

TEST(Journey, TrainingDogfight) {
  Newcomer pupil;
  pupil.open({"Open Training", "Train Dogfight"});
  pupil.awaitAircraft();
  pupil.read("Welcome to Dogfight Basic", 5);
  shootDownTwo(pupil);
  expectAward(pupil, 2000);
}

}  // namespace
}  // namespace skyrend
