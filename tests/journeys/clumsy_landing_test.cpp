#include "builders/maps/geography.h"
#include "engine/loop/seen_line.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/core/sea_level.h"
#include "game/flight/carrier/arrester_gear.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/flight/systems/sim_landing_gear.h"
#include "soak/soak.h"
#include "support/battle.h"
#include "support/look_round.h"
#include "support/sighting.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

constexpr float kCircuitHeight = 300;  // m above the runway
constexpr int kTries = 3;

struct Kind {
  const char* name;
  const char* vehicle;
  AircraftType type;
  const char* carrier = nullptr;  ///< the fleet from whose deck he flies, and on which he lands
};

/// Where he lands: the runway he took off from, or the deck of his carrier, which steams on.
struct Home {
  Ref<Body> deck;  ///< none on land

  Vec3 velocity() const { return deck ? deck->velocity : Vec3(); }
  /// m along from where he took off: on a deck, he aims for the middle of the wires.
  float aimingPoint() const { return deck ? 30 : 60; }
  /// On land, the wheels come down on the runway itself, whose centre line runs through where he
  /// took off, not on the grass beside it.
  bool onRunway(const Vec3& fromThreshold) const {
    return deck || std::abs(fromThreshold.x) <= AirfieldSite::kRunwayWidth / 2;
  }
  bool isPaved(const Object& aircraft) const {
    if (deck) {
      // Off the deck he is in the sea; on it he stands high above the water.
      constexpr float kDeckAboveSea = 10;  // m, at the least
      return aircraft.position().y - seaLevelOrigin().y > kDeckAboveSea;
    }
    const auto below =
        Physics::raycast(aircraft.position() + kUp * 50.f, -kUp, kInfinity, layers::kSurfaceMask);
    return below && below->collider->tag() == "PavedSurface";
  }
};

class JourneyClumsyLanding : public testing::TestWithParam<Kind> {};

/// How a person flies the circuit: by the runway that he sees, a little misjudged, and by the
/// altimeter, not by points on a map. He turns out to the right until it lies at the downwind
/// distance beside him, flies back past it keeping that distance, turns across once it lies well
/// behind his wing, and comes round onto it as it lines up; or across sooner, should he see hills
/// rise ahead to about his height, with too little room before them for his turn. It lies off the
/// view ahead, to his right and behind, so every few seconds he looks round for it by the view
/// keys, and in between goes by where he saw it last. Each leg steers him for a step, and says
/// when it is flown. From a carrier's deck, which has no runway to draw, he goes by the ship's
/// stern and bow as he sees them, and where he took off between them; hidden, by where he saw
/// them last.
class Circuit {
 public:
  Circuit(Battle& battle, TestPilot& pilot, const Object& threshold, float height,
          std::uint32_t seed)
      : pilot_(pilot), threshold_(threshold), height_(height), runway_(seed), looking_(battle) {
    constexpr float kOnTheRunway = 100;  // m
    line_ = RunwaySighting::nearest(threshold.position(), kOnTheRunway);
    if (line_) runway_.remember(*line_);
    // How far under the horizon he takes ground to lie that stands too near his height.
    constexpr float kGroundLine = 3, kMisjudged = 1;  // degrees
    std::mt19937 luck(~seed);
    groundLine_ = std::uniform_real_distribution<float>(kGroundLine - kMisjudged,
                                                        kGroundLine + kMisjudged)(luck);
    if (const Ref<Body> ship = line_ ? nullptr : threshold.getAbove<Body>()) {
      // Where on the deck he took off he knows, as a share of the way from its stern to its bow.
      ship_ = &ship->object();
      const auto [stern, bow] = Sighting::shipsEnds(*ship_, threshold.forward());
      const Vec3 keel = horizontal(bow - stern);
      tookOffAt_ = glm::dot(horizontal(threshold.position() - stern), keel) / glm::dot(keel, keel);
    }
    see();
  }

  bool crosswind() {
    constexpr float kTurnsEarly = 800;  // m: the turn downwind carries him on outwards
    lookFor(kBehind);
    fly(90);
    return place().x > kSpacing - kTurnsEarly;
  }

  bool downwind() {
    constexpr float kCloses = 0.02f;   // degrees towards the runway, each m he is further out
    constexpr float kMostCloses = 20;  // degrees
    // Degrees off the way downwind runs at which the runway lies: off the nose instead, as he
    // angles in from too far out, it might never lie so far back.
    constexpr float kBaseTurn = 158;
    lookFor(kBehind);
    fly(180 + clamp(kCloses * (place().x - kSpacing), -kMostCloses, kMostCloses));
    const Vec3 way = horizontal(nearEnd() - pilot_.object().position());
    const Vec3 downwind = fromEuler(0, heading() + 180, 0) * kForward;
    return angleBetween(way, downwind) > kBaseTurn || highGroundAhead();
  }

  bool base() {
    constexpr float kLinesUp = 8;  // degrees off the runway's line, seen from its end
    lookFor(kAbeam);
    fly(270);
    const Vec3 at = place();
    if (!(at.z < 0 && atan2Deg(std::abs(at.x), -at.z) < kLinesUp)) return false;
    lookAhead();
    return true;
  }

  /// Degrees: which way he lands, as the runway, or the ship, runs in the picture, or ran when he
  /// last saw it.
  float heading() const { return runway_.heading(); }

  /// Looks ahead again, as for the landing.
  void lookAhead() { looking_.lookAhead(); }

 private:
  static constexpr float kSpacing = 1800;  // m beside the runway, downwind
  // Degrees round to his right that he looks: abeam, or back over his shoulder.
  static constexpr float kAbeam = 80, kBehind = 140;

  /// What the picture shows him of the runway, or of the ship, this step.
  void see() {
    const Vec3 eye = pilot_.object().position();
    if (line_) runway_.look(Clock::precise(), *line_, threshold_.forward(), eye);
    if (ship_) runway_.lookAtDeck(Clock::precise(), *ship_, threshold_.forward(), eye);
  }
  /// Whether, with his view ahead, he sees the ground ahead of the nose stand above the line a few
  /// degrees under the horizon, short of where some seconds' flight will take him: a hillside
  /// rising to about his height, and too near for the turn he has yet to make.
  bool highGroundAhead() const {
    constexpr float kRoomFor = 20;  // s of flight
    if (!looking_.ahead()) return false;
    const Object& aircraft = pilot_.object();
    const Vec3 nose = normalized(horizontal(aircraft.forward()));
    const Vec3 line = cosDeg(groundLine_) * nose - sinDeg(groundLine_) * kUp;
    return Physics::raycast(aircraft.position(), line, kRoomFor * pilot_.seenAirspeed(),
                            layers::kGroundMask)
        .has_value();
  }
  /// m: where he takes the end of the runway that he lands over to lie; on a deck, where he took
  /// off from it.
  Vec3 nearEnd() {
    see();
    return runway_.along(tookOffAt_);
  }
  /// Where he takes himself to be, in m right of the runway's line and along it from its end.
  Vec3 place() {
    const Vec3 from = nearEnd();
    return glm::conjugate(fromEuler(0, heading(), 0)) * (pilot_.object().position() - from);
  }
  /// Degrees right of the runway's heading.
  void fly(float offRunway) {
    pilot_.hold({.height = height_,
                 .heading = heading() + offRunway,
                 .speed = 1.9f * pilot_.state().stallSpeed});
  }
  /// Every few seconds he looks round to his right for the runway, as far as `round` degrees,
  /// takes it in, and looks ahead again.
  void lookFor(float round) {
    constexpr double kLooksRoundEvery = 4;  // s
    constexpr double kLooksFor = 1.5;       // s that he takes in the view round him
    looking_.step(pilot_.object(), looking_.since() >= kLooksRoundEvery, round, kLooksFor);
  }

  TestPilot& pilot_;
  const Object& threshold_;       ///< where he took off, the way he took off
  float height_;                  ///< m above the sea, on the altimeter
  Ref<SeenLine> line_;            ///< the runway he took off from; none on a deck
  const Object* ship_ = nullptr;  ///< the ship from whose deck he took off
  float tookOffAt_ = 0;           ///< of the way from the stern to the bow, on a deck
  float groundLine_ = 0;          ///< degrees under the horizon; see highGroundAhead
  RunwaySighting runway_;
  LookRound looking_;
};

bool intact(const Ref<Object>& aircraft) {
  return aircraft && aircraft->active() && !contains(aircraft->name(), "downed");
}

/// One try from the runway at which the battle puts him, round the circuit and down on it again:
/// true if his wheels come down on the runway and he stops on them there.
bool tryToLand(Battle& battle, const Home& home, std::uint32_t seed) {
  const Ref<Object> aircraft = Battle::player();
  TestPilot& pilot = TestPilot::board(*aircraft, Hands::Kind::Clumsy, seed);
  if (aircraft->getBelow<SimPlaneAutoPilot>()->activate_auto_pilot)
    pilot.hands().tap("Auto Button");
  const SimAircraft& state = pilot.state();
  const auto gear = aircraft->getBelow<SimLandingGear>();
  if (!pilot.onGround()) {
    std::cout << "  it did not start on the ground\n";
    return false;
  }
  constexpr float kOnTheDeck = 150;  // m from the carrier's middle
  if (home.deck && distance(aircraft->position(), home.deck->object().position()) > kOnTheDeck) {
    std::cout << "  it did not start on the deck\n";
    return false;
  }
  const float heading = aircraft->euler().y, runway = state.altitude;
  // On the runway he reads the altimeter, and so knows its height for the circuit.
  const float circuitHeight = pilot.readAltitude() + kCircuitHeight;
  Object& threshold =
      home.deck ? home.deck->object().addChild("Threshold") : Scene::create("Threshold");
  threshold.setPose(aircraft->position(), fromEuler(0, heading, 0));
  std::string last;
  const auto alive = [&](const std::function<bool()>& done) {
    return [&aircraft, &state, &last, &threshold, runway, done] {
      if (!intact(aircraft)) {
        std::cout << "  it came down; last seen " << last << "\n";
        return true;
      }
      const Vec3 at = threshold.pointToLocal(aircraft->position());
      last = fmt::format(
          "{:.0f} m above the runway, {:.0f} aside and {:.0f} along, at {:.0f} m/s, climbing "
          "{:.1f} m/s, bank {:.0f}",
          state.altitude - runway, at.x, at.z, state.fwdAirspeed, state.verticalSpeed,
          state.bankAngle);
      return done();
    };
  };
  try {
    pilot.takeOff({.height = circuitHeight, .heading = heading});
    // As the hint has it: the wheels come up once he is off the runway and going up.
    battle.waitUntil(alive([&] { return state.altitude > runway + 15 && state.verticalSpeed > 0; }),
                     120, "it did not take off");
    if (!intact(aircraft)) return false;
    pilot.hands().tap("Gear Button");
    // Straight ahead until there is room to turn in.
    battle.waitUntil(alive([&] { return state.altitude > runway + 150; }), 240, "it did not climb");
    if (!intact(aircraft)) return false;
    Circuit circuit(battle, pilot, threshold, circuitHeight, seed + 11);
    for (const auto leg : {&Circuit::crosswind, &Circuit::downwind, &Circuit::base}) {
      // A heavy bomber climbing out slowly has come far from the runway before he turns.
      battle.waitUntil(alive([&] { return (circuit.*leg)(); }), 400, "it lost the circuit");
      if (!intact(aircraft)) return false;
    }
    pilot.hands().tap("Gear Button");
    if (home.deck) pilot.hands().tap("Hook Button");
    pilot.land(threshold.addChild("Aiming Point", kForward * home.aimingPoint()),
               circuit.heading());
    // How he comes over a ship's stern tells why a try on its deck fails: too low or too slow
    // there, he falls into the stern or the sea; too high or too fast, he floats past the wires.
    bool overStern = !home.deck;
    battle.waitUntil(alive([&] {
                       if (!overStern) {
                         const Vec3 stern = threshold.pointToLocal(
                             Sighting::shipsEnds(home.deck->object(), threshold.forward())[0]);
                         const Vec3 at = threshold.pointToLocal(aircraft->position());
                         overStern = at.z > stern.z;
                         if (overStern && at.z < stern.z + 50 && std::abs(at.x) < 50) {
                           std::cout << fmt::format(
                               "  over the stern {:.1f} m above the deck at {:.0f} m/s, climbing "
                               "{:.1f} m/s\n",
                               state.altitude - runway, state.fwdAirspeed, state.verticalSpeed);
                         }
                       }
                       return pilot.onGround();
                     }),
                     300, "it did not touch down");
    if (!intact(aircraft)) return false;
    const Vec3 down = threshold.pointToLocal(aircraft->position());
    std::cout << "  down " << down.x << " aside, " << down.z << " along\n";
    if (!home.onRunway(down)) {
      std::cout << "  down beside the runway\n";
      return false;
    }
    if (!home.isPaved(*aircraft)) {
      std::cout << "  down short of the runway or past its end\n";
      return false;
    }
    battle.waitUntil(alive([&] {
                       const float speed =
                           distance(aircraft->get<Body>()->velocity, home.velocity());
                       return pilot.onGround() && speed < 5;
                     }),
                     300, "it did not land");
  } catch (const DriveError& error) {
    std::cout << "  " << error.what() << "; last seen " << last << "\n";
    return false;
  }
  if (!intact(aircraft) || !gear->isGearDown) return false;
  const Vec3 stop = threshold.pointToLocal(aircraft->position());
  std::cout << "  stopped " << stop.x << " m aside, " << stop.z << " m along\n";
  if (const auto hook = aircraft->getBelow<SimArresterHook>(); hook && hook->caughtWire)
    std::cout << "  on a wire\n";
  const bool paved = home.isPaved(*aircraft) && home.onRunway(stop);
  if (!paved) std::cout << "  off the runway\n";
  return paved;
}

/// A person flies his first circuit in each kind of aircraft: keys pressed late, for human lengths
/// of time, and the bank misjudged by a few degrees. One landing in three tries passes. With his
/// seat and dials as roughly as he reads them, the airspeed, climb, height and compass checked only
/// at a glance now and then and reckoned in between by what he sees and feels, the climb needle's
/// swing as his seat and his glances at the needle tell it, where on the runway he touches down
/// chosen by himself some 300 m past its near end, his way across the runway as the spot he makes
/// for slides in the picture, turning across early where he sees hills rise ahead of him downwind,
/// rolling for take-off by the runway or the deck as he sees it run ahead of the nose, and lifting
/// off by his height as the ground's look and then the altimeter tell it, he lands each kind on
/// land within three tries at 240 of 240 over seeds 1-48, 222 at the first (before the take-off's
/// reads; with them, seeds 1-24: 120 of 120, 110 at the first, and the carrier fighter 20, 13 at
/// the first). A landing counts only where the wheels came down on the runway's paving, as the
/// game's lessons count it: when he meant to touch down 100 m past the near end, one first try in
/// ten came down on the grass short of it. The jet, whose wide turn onto the base leg had carried
/// him into the hills some 6 km behind the runway at one first try in six, lands at 48 and 47 of
/// seeds 1-48 and 49-96, 42 and 32 at the first; its tries that fail come down short of the runway,
/// beside it, or too fast far along it. The carrier fighter, by the ship only where the picture
/// shows it, lined up on its deck as its stern and bow lie there, its stern told by the patches of
/// its wake that he makes out, by the sea streaming past, and by how fast its deck comes up at him,
/// and rounding out only once nearly over its stern, lands within three tries at 39 of seeds 1-48
/// and 39 of 49-96, 20 and 25 at the first (rounding out from twice as far short of the stern, 40
/// and 39, 13 and 20). A try on the deck that fails comes down short about as often as long: into
/// the ship's stern or the sea behind it, or past its wires and over its bow.
TEST_P(JourneyClumsyLanding, ByKeys) {
  const Kind& kind = GetParam();
  Battle battle({.vehicle = kind.vehicle,
                 .type = kind.type,
                 .difficulty = GameDiffMode::Hard,
                 .map = kind.carrier ? "Terrain_Midway" : "Terrain_Oahu2",
                 .driver = {.reaction = Hands::kReaction}});
  if (kind.carrier) {
    battle.run("key M\ntap Respawn\ntap OK\ntap Carrier\nwait 3\ntap \"Spawn Button\"\nwait 22");
    battle.awaitControls();
    battle.wait(10);
  } else {
    battle.wait(2);
  }
  const Home home{kind.carrier ? Battle::object(kind.carrier).getBelow<Body>() : nullptr};
  const auto seed = static_cast<std::uint32_t>(soakSeed());
  int tries = 0;
  bool landed = false;
  while (!landed && tries < kTries) {
    if (tries > 0) {
      battle.run("wait 3\nkey Escape\ntap Restart within 1\nwait 1");
      battle.awaitControls();
      battle.wait(kind.carrier ? 10 : 2);
    }
    landed = tryToLand(battle, home, seed * kTries + static_cast<std::uint32_t>(tries));
    ++tries;
    std::cout << kind.name << " try " << tries << (landed ? ": landed\n" : ": failed\n");
  }
  battle.picture(std::string("clumsy_landing_") + kind.name);
  EXPECT_TRUE(landed) << "no landing in " << kTries << " tries";
}

INSTANTIATE_TEST_SUITE_P(Journey, JourneyClumsyLanding,
                         testing::Values(Kind{"Fighter", "US_P51D", AircraftType::land_fighter},
                                         Kind{"Jet", "ME262A1", AircraftType::land_fighter},
                                         Kind{"CarrierFighter", "US_F4F",
                                              AircraftType::carrier_fighter, "American Fleet"},
                                         Kind{"DiveBomber", "SBD", AircraftType::bomber},
                                         Kind{"TorpedoBomber", "UK_HAMPDEN", AircraftType::bomber},
                                         Kind{"HeavyBomber", "US_B17G",
                                              AircraftType::heavy_bomber}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace skyrend
