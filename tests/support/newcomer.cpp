#include "support/newcomer.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/device/device.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/mission/dog_fight_ai.h"
#include "game/cockpit/gauges/text_stall_controller.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_damage_explode.h"
#include "game/combat/damage/unit_classes.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/core/global.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/surroundings.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_aircraft.h"
#include "game/net/proxy/player_manager_net.h"
#include "game/net/session/game_manager_net_survival.h"
#include "soak/soak.h"
#include "support/program.h"

namespace skyrend {
namespace {

constexpr float kLowest = 250;  // m above the ground that he keeps in a fight
constexpr const char* kToTheMenu = "tap Continue within 5\nexpect-text \"To battle\" within 2\n";

/// Or will have: a gun emptied in an easy battle is filled again after a while.
bool hasAmmunition(const Object& aircraft) {
  return std::ranges::any_of(aircraft.allBelow<MultipleGunShootManager>(), [](auto guns) {
    return guns->count != 0 || guns->isPending("ReloadGun");
  });
}

/// m/s: how fast he has seen the aircraft that he watches go; until he can tell, as fast as his
/// airspeed dial shows him flying.
float judgedSpeed(const TestPilot& pilot) {
  const std::optional<Vec3> velocity = pilot.sighting().velocity();
  return velocity ? length(*velocity) : pilot.seenAirspeed();
}

/// Whether a battle's loading panel covers the screen; never in the menus.
bool loading() {
  const auto room = Scene::first<GameManagerNETSurvival>();
  return room && room->uiLoadingPanel->active();
}

/// Where a fight's time goes, as the test sees it (exactly, which the pilot never does): written
/// out at the end of each fight, to find what loses him fights.
class FightLog {
 public:
  /// One where SKYREND_FIGHT_LOG is set ("timeline" adds a line a second, "timeline 0.2" one
  /// each 0.2 s), else none.
  static std::unique_ptr<FightLog> asAsked() {
    const char* asked = std::getenv("SKYREND_FIGHT_LOG");
    if (!asked) return nullptr;
    auto log = std::make_unique<FightLog>();
    const std::string_view how(asked);
    log->timeline_ = how.starts_with("timeline");
    if (how.size() > 9) log->every_ = std::strtod(asked + 9, nullptr);
    return log;
  }

  void step(const char* doing, Ref<Object> enemy, const TestPilot* pilot, bool firing,
            bool lookingAhead) {
    const double now = Clock::precise();
    const float dt = last_ ? static_cast<float>(now - *last_) : 0;
    last_ = now;
    if (!dt) start_ = now;
    const Ref<Object> own = Scene::findTagged("Player");
    if (dt > 0.5f) {
      add("restarting", dt);
      add("restarts", 1);
      // Why he started again: his rounds gone, or his aircraft lost, low as it flew into the sea
      // or the ground, or in the air as it was shot down.
      constexpr float kLow = 50;  // m above the ground or the sea, at the last step it flew
      const char* why = std::exchange(dry_, false) ? "restarts out of rounds"
                        : lastHeight_ < kLow       ? "restarts lost low"
                                                   : "restarts lost in the air";
      add(why, 1);
      return;
    }
    add(doing, dt);
    if (!lookingAhead) add("view turned", dt);
    if (!own || !enemy) return;
    const auto body = own->getAbove<Body>();
    const auto itsBody = enemy->getAbove<Body>();
    if (!body || !itsBody) return;
    const Vec3 way = enemy->position() - own->position();
    const float range = length(way);
    const float offNose = angleBetween(way, own->forward());
    const float offTail = angleBetween(-way, -enemy->forward());
    const bool behind = offTail < 60 && offNose < 60;
    const char* const bin = range > 900 ? "far" : range > 400 ? "mid" : "near";
    add(std::string(bin) + (behind ? " behind" : " other"), dt);
    const float flight = range / Global::bulletVelocity;
    const Vec3 lead = way + (itsBody->velocity - body->velocity) * flight;
    const float error = angleBetween(lead, own->forward());
    if (range < 500) {
      add(error < 2 ? "<500 lead<2" : error < 5 ? "<500 lead<5" : "<500 lead>5", dt);
      if (firing) add(error < 2 ? "<500 firing lead<2" : "<500 firing lead>2", dt);
    }
    if (firing) {
      // Where he fires from, and how far off the lead his guns point while he fires close in.
      add("firing", dt);
      add(std::string("firing ") + bin + (behind ? " behind" : " other"), dt);
      if (range < 400) {
        add(error < 2   ? "firing near lead<2"
            : error < 5 ? "firing near lead<5"
                        : "firing near lead>5",
            dt);
      }
      if (range < 250) add("firing within 250", dt);
    }
    const bool ahead = offNose < 60 && range < 400;
    if (wasAhead_ && !ahead && range < 400 && offNose > 90) add("overshoots", 1);
    wasAhead_ = ahead;
    lastHeight_ = own->getBelow<SimAircraft>()->altitudeAGL;
    const float pace = own->getBelow<SimAircraft>()->fwdAirspeed;
    add(pace < 70 ? "speed<70" : pace < 100 ? "speed<100" : "speed>100", dt);
    // How skilled the enemy is, and how long it goes for him or flies its route.
    if (const auto ai = enemy->getBelow<DogFight_AI>(Search::All))
      times_["its skill"] = ai->skillFactor;
    if (const auto brain = enemy->getBelow<ActionManager_AI>(Search::All)) {
      static constexpr const char* kModes[] = {"idle", "route", "formation", "attack", "home"};
      add(std::string("its mode ") + kModes[static_cast<int>(brain->currentMode)], dt);
    }
    if (const auto unit = enemy->get<SimDamagablePart>()) {
      if (health_ && unit->health < *health_) {
        add("hits", 1);  // steps in which it was hit
        add("damage", *health_ - unit->health);
        add(std::string("damage ") + bin + (behind ? " behind" : " other"),
            *health_ - unit->health);
        if (!firstHit_) {
          firstHit_ = true;
          add("first hit at", static_cast<float>(now - start_));
        }
      }
      health_ = unit->health;
    }
    if (timeline_ && now - written_ >= every_) {
      written_ = now;
      const Vec3 local = own->directionToLocal(lead);
      const auto state = own->getBelow<SimAircraft>();
      const Vec2 judged = pilot ? pilot->aimOffset() : Vec2();
      std::printf(
          "t %5.0f %-13s r %5.0f nose %3.0f tail %3.0f lead %5.1f (%5.1f %5.1f) judged "
          "(%5.1f %5.1f) v %3.0f stall %3.0f a %4.1f bank %4.0f its v %3.0f turn %3.0f "
          "dh %5.0f hp %3.0f own %3.0f h %4.0f climb %4.0f stick (%5.2f %5.2f) pull %4.1f turn "
          "%4.1f swing %4.1f felt %4.1f ask %4.1f%s%s%s\n",
          now, doing, range, offNose, offTail, error, atan2Deg(local.x, local.z),
          atan2Deg(local.y, local.z), judged.x, judged.y, pace, state->stallSpeed,
          state->alphaProbe->alpha, -state->bankAngle, itsBody->speed(),
          length(itsBody->angularVelocity) * kRadToDeg, way.y, health_.value_or(0),
          own->get<SimDamagablePart>() ? own->get<SimDamagablePart>()->health : 0.f,
          state->altitudeAGL, state->verticalSpeed, pilot ? pilot->stick().aileron : 0.f,
          pilot ? pilot->stick().elevator : 0.f, pilot ? pilot->lastPull().asked : 0.f,
          pilot ? pilot->lastPull().turn : 0.f, pilot ? pilot->lastPull().swing : 0.f,
          pilot ? pilot->lastPull().felt : 0.f, pilot ? pilot->lastPull().alpha : 0.f,
          firing ? " fire" : "", lookingAhead ? "" : " looking",
          TextStallController::show ? " STALL" : "");
    }
  }

  /// Counts that it happened once more.
  void count(const std::string& what) { add(what, 1); }
  /// Counts that he has read that his rounds are gone.
  void runsDry() {
    count("out of rounds");
    dry_ = true;
  }

  void write(const std::string& how) {
    std::cout << "fight log (" << how << "):";
    for (const auto& [what, amount] : times_) std::cout << " [" << what << " " << amount << "]";
    std::cout << "\n";
    times_.clear();
    last_.reset();
    health_.reset();
    firstHit_ = false;
    dry_ = false;
  }

 private:
  void add(const std::string& what, float amount) { times_[what] += amount; }

  bool timeline_ = false;
  double every_ = 1;  ///< s between the timeline's lines
  double written_ = -kInfinity;
  std::map<std::string, float> times_;
  std::optional<double> last_;
  std::optional<float> health_;
  bool wasAhead_ = false;
  bool firstHit_ = false;
  double start_ = 0;
  bool dry_ = false;      ///< he has read that his rounds are gone, and not yet started again
  float lastHeight_ = 0;  ///< m above the ground or the sea, at the last step he flew
};

const std::unique_ptr<FightLog> fightLog = FightLog::asAsked();

}  // namespace

Newcomer::Newcomer(bool realTime)
    : Driver({.seed = static_cast<std::uint64_t>(soakSeed()),
              .dataFolder = path(),
              .realTime = realTime,
              .reaction = Hands::kReaction}) {
  run(std::string(kToTheMenu) + "expect-text \"Welcome to Skyrend\" within 3");
}

Newcomer::~Newcomer() { Device::closeDataFolder(); }

void Newcomer::open(std::initializer_list<const char*> controls) {
  run("tap No\ntap OK\ntap \"To battle\"");
  for (const char* control : controls) tap(control, 1);
}

void Newcomer::read(const std::string& text, float seconds) {
  waitUntil([&] { return shows(text); }, seconds, "nobody said \"" + text + "\"");
  if (hands_ == Hands::Kind::Clumsy || hands_ == Hands::Kind::Mouse) wait(Hands::kReaction);
}

bool Newcomer::aircraftReady() { return flies(Scene::findTagged("Player")) && !loading(); }

TestPilot& Newcomer::awaitAircraft(Hands::Kind hands) {
  waitUntil(aircraftReady, 30, "no aircraft came");
  hands_ = hands;
  // Each new aircraft starts with his view ahead, and the clock of a battle begun again afresh.
  looking_.restart();
  constexpr int kOtherLuck = 7919;
  TestPilot& pilot = TestPilot::board(
      player(), hands, static_cast<std::uint32_t>(soakSeed() + kOtherLuck * aircraft_++));
  const float height = heightOverGround(pilot);
  if (height > 30) {
    pilot.hold({.height = pilot.readAltitude(), .throttle = 0.8f});
    // He would not follow an enemy far below the height at which the fight began.
    floor_ = clamp(0.4f * height, kLowest, 800);
  }
  return pilot;
}

bool Newcomer::readyToFight() {
  if (!flies(Scene::findTagged("Player"))) return false;
  const bool person = hands_ == Hands::Kind::Clumsy || hands_ == Hands::Kind::Mouse;
  return person ? readsRounds() : hasAmmunition(player());
}

bool Newcomer::readsRounds() {
  // s that he is told a reload takes, and a moment more before he gives up on it.
  constexpr double kReloadTakes = 30 + 2 * Hands::kReaction;
  const double now = Clock::now();
  if (shows("Weapon reloading") || shows("Reloading...")) reloadToldAt_ = now;
  if (shows("Weapon Reloaded!")) reloadToldAt_ = -kInfinity;
  if (now - reloadToldAt_ < kReloadTakes) return true;
  // The readout by the fire buttons counts the rounds of the weapon he last fired: "Guns x 250".
  // Which of its lines is his guns' he learns as it counts down while he fires them; a line that
  // counts his bombs or rockets tells him nothing of his rounds.
  constexpr std::string_view kTimes = " x ";
  if (firing_ && now - pressedAt_ > Hands::kReaction) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string& text : texts()) {
      const std::size_t at = text.rfind(kTimes);
      if (at == std::string::npos) continue;
      const std::string_view count = std::string_view{text}.substr(at + kTimes.size());
      if (!count.empty() && std::ranges::all_of(count, digit)) {
        gunsLine_ = text.substr(0, at + kTimes.size());
      }
    }
  }
  return gunsLine_.empty() || !shows(gunsLine_ + "0");
}

TestPilot& Newcomer::fitAircraft() {
  return *fitAircraftUnless([] { return false; });
}

TestPilot* Newcomer::fitAircraftUnless(const std::function<bool()>& done) {
  if (readyToFight()) return player().get<TestPilot>().get();
  return startAgainUnless(done);
}

TestPilot* Newcomer::startAgainUnless(const std::function<bool()>& done) {
  constexpr float kWatchesItFall = 3;  // s
  // What he fought for may come while he waits for another aircraft, as when a bomber he hit falls
  // after him, or his last rounds bring a fighter down: he reads that the lesson is won rather
  // than fly again.
  run("key Space up\nkey C up\nkey L up");
  firing_ = passing_ = false;
  finger_.forget();
  looking_.restart();
  lastSeenOn_.reset();
  if (runUntil(done, kWatchesItFall)) return nullptr;
  run("key Escape\ntap Restart within 1\nwait 1");
  waitUntil([&] { return done() || aircraftReady(); }, 30, "no aircraft came");
  if (!done()) return &awaitAircraft(hands_);
  // The new aircraft is on its way all the same: he waits for the screen to clear before he does
  // anything more, such as leave the battle.
  waitUntil([] { return !loading(); }, 30, "the loading did not end");
  return nullptr;
}

namespace {

/// Another player's vehicle as this device shows it: its health is its owner's to know.
Ref<PlayerManagerNET> copysProxy(const Object& aircraft) {
  for (const auto proxy : Scene::all<PlayerManagerNET>()) {
    if (proxy->isRemote && proxy->player.get() == &aircraft) return proxy;
  }
  return nullptr;
}

int sideOf(const Object& aircraft) {
  if (const auto unit = aircraft.get<SimDamagablePart>()) return unit->mySide;
  const auto proxy = copysProxy(aircraft);
  const Values& data = proxy ? proxy->get<NetworkView>()->instantiationData() : Values();
  return data.size() > 1 ? data[1].to<int>().value_or(kNoSide) : kNoSide;
}

}  // namespace

bool Newcomer::flies(Ref<Object> aircraft) {
  if (!aircraft || isDowned(*aircraft)) return false;
  const auto unit = aircraft->get<SimDamagablePart>();
  if (!unit) return copysProxy(*aircraft) != nullptr;
  // His own the battle tells him is lost. Another aircraft he sees go down, trailing smoke as
  // its marker goes, or blow up: what is left of its health no display shows. A vehicle on the
  // ground or the sea bears its health on its label.
  if (aircraft->tag() == "Player" || !classOf(unit->unitType).flies) return unit->health > 0;
  const auto explosion = aircraft->get<SimDamageExplode>();
  return !unit->isExplode && !(explosion && explosion->isExploded);
}

namespace {

/// What a glance at the picture tells him of an aircraft.
struct Glimpse {
  float range;  ///< m
  Vec3 way;     ///< m from him to where he takes it to be
  /// Whether he can tell friend from foe: by its mark's colour, by its shape and markings close in,
  /// or as the one he has watched. Farther off, unmarked, it is an aircraft of either side.
  bool known = true;
};

/// How a person misjudges aircraft that he glances at rather than watches: each its own error,
/// which wanders over seconds.
class Glances {
 public:
  /// m from his eye to where he takes the aircraft to be, which lies `way` off; his error in range
  /// is typically `rangeError` of it.
  Vec3 judged(Ref<Object> aircraft, Vec3 way, float rangeError) {
    constexpr float kBearingError = 1;  // degree, typically: where it stands in the picture
    std::erase_if(errors_, [](const Errors& errors) { return !errors.aircraft; });
    auto found = std::ranges::find(errors_, aircraft.get(),
                                   [](const Errors& errors) { return errors.aircraft.get(); });
    if (found == errors_.end()) found = errors_.insert(errors_.end(), Errors{aircraft});
    const double now = Clock::precise();
    const float error = rangeError > 0 ? found->range.at(now, rangeError, luck_) : 0;
    const float range = length(way) * (1 + error);
    const float bearing = atan2Deg(way.x, way.z) + found->bearing.at(now, kBearingError, luck_);
    const float elevation = atan2Deg(way.y, length(horizontal(way)));
    const float level = range * cosDeg(elevation);
    return {level * sinDeg(bearing), range * sinDeg(elevation), level * cosDeg(bearing)};
  }

  /// m within which he makes out by its shape and markings which side the aircraft is on, as far
  /// as he picks out each one's at the moment.
  float tellsWithin(Ref<Object> aircraft) {
    constexpr float kTells = 700, kTellsError = 100;  // m
    const auto found = std::ranges::find(
        errors_, aircraft.get(), [](const Errors& errors) { return errors.aircraft.get(); });
    if (found == errors_.end()) return kTells;
    return kTells + found->tells.at(Clock::precise(), kTellsError, luck_);
  }

 private:
  struct Errors {
    Ref<Object> aircraft;
    Wander range = {}, bearing = {}, tells = {};
  };
  std::mt19937 luck_{static_cast<std::uint32_t>(soakSeed())};
  std::vector<Errors> errors_;
};

/// What the screen shows a person of the aircraft, if anything. In front of the view the HUD marks
/// it, with its range as the label writes it, unless it lies nearer than the marks begin; nearer,
/// or unmarked, he sees it if the picture shows it large enough to make out, and judges its range
/// by how large it looks.
/// What is behind the view he does not see; the one he watches he knows by what he saw of it. Which
/// side an unmarked one is on he tells only close in, by its shape and markings. The marks he sees
/// as his `eyes` take them in.
std::optional<Glimpse> glimpse(Ref<Object> aircraft, Sighting& eyes) {
  constexpr float kLabelsStep = 0.01f / kMetresToNauticalMiles;  // m: the label's last digit
  constexpr float kSizeError = 0.25f;  // of the range, typically, unmarked
  // s: longer lost from sight than this, he no longer knows where the one he watched has gone.
  constexpr double kRemembers = 15;
  static Glances glances;
  const Ref<Camera> camera = Camera::main();
  if (!camera) return std::nullopt;
  const Ref<Object> own = Scene::findTagged("Player");
  const Ref<TestPilot> pilot = own ? own->get<TestPilot>() : nullptr;
  if (pilot && pilot->sighting().aircraft() == aircraft.get() && pilot->sighting().seen() &&
      pilot->sighting().unseenFor() < kRemembers) {
    const Sighting& seen = pilot->sighting();
    return Glimpse{seen.range(), seen.position() - own->position()};
  }
  const Vec3 eye = camera->object().position();
  const Vec3 place = aircraft->position();
  if (!(camera->worldToViewport(place).z > 0)) return std::nullopt;
  const bool marked = eyes.marks(*aircraft);
  if (!marked && !eyes.picks(*aircraft, Clock::precise())) return std::nullopt;
  const Vec3 from = own ? own->position() : eye;
  const Vec3 way = glances.judged(aircraft, place - from, marked ? 0 : kSizeError);
  const float read =
      marked ? std::max(std::round(length(way) / kLabelsStep), 1.f) * kLabelsStep : length(way);
  return Glimpse{read, way, marked || read < glances.tellsWithin(aircraft)};
}

}  // namespace

Ref<Object> Newcomer::easiestEnemy(const Object* followed, bool person) {
  // He stays with the one he is after until another is plainly easier to get at.
  constexpr float kStaysWith = 0.5f;  // of the effort that the one he follows seems to him
  const Ref<TestPilot> pilot = person ? player().get<TestPilot>() : nullptr;
  if (person && !pilot) throw std::logic_error("a person looks out of an aircraft that he flies");
  Ref<Object> easiest;
  float least = kInfinity;
  for (const Ref<Object> aircraft : Scene::allTagged("Aircraft")) {
    const auto unit = aircraft->get<SimDamagablePart>();
    const int side = sideOf(*aircraft);
    if (side == kNoSide || side == Global::playerSide || !flies(aircraft)) continue;
    const Vec3 exact = aircraft->position() - player().position();
    const std::optional<Glimpse> seen =
        person ? glimpse(aircraft, pilot->sighting()) : Glimpse{length(exact), exact};
    // One that he cannot tell for a foe he does not go for.
    if (!seen || !seen->known) continue;
    // What he sees of it: how far off it is, and how far it lies off his nose.
    const bool his = aircraft.get() == followed;
    const bool air = !unit || unit->unitType == UnitType::AIR;
    const float effort = (seen->range + 5 * angleBetween(seen->way, player().forward())) *
                         (air ? 4.f : 1.f) * (his ? kStaysWith : 1.f);
    if (effort >= least) continue;
    least = effort;
    easiest = aircraft;
  }
  return easiest;
}

Newcomer::Bogey Newcomer::nearestBogey(Sighting& eyes, const Object* followed) {
  constexpr float kStaysWith = 0.7f;  // of the range that the one he follows seems to him
  Bogey nearest;
  float least = kInfinity;
  for (const Ref<Object> aircraft : Scene::allTagged("Aircraft")) {
    const int side = sideOf(*aircraft);
    if (side == kNoSide || aircraft.get() == &player() || !flies(aircraft)) continue;
    const auto unit = aircraft->get<SimDamagablePart>();
    if (unit && unit->unitType != UnitType::AIR) continue;
    // A gunner turns to meet any that comes at him, before he can tell its side; once he can, he
    // lets a friend go by.
    const std::optional<Glimpse> seen = glimpse(aircraft, eyes);
    const float range = seen ? seen->range * (aircraft.get() == followed ? kStaysWith : 1) : 0;
    if (!seen || range >= least) continue;
    if (seen->known && side == Global::playerSide) continue;
    least = range;
    nearest = {aircraft, seen->known};
  }
  return nearest;
}

void Newcomer::attack(TestPilot& pilot, Object& enemy) {
  constexpr float kBestRange = 200, kLongestShot = 700;  // m
  constexpr float kChaseRange = 900;                     // m
  constexpr float kLongestBurst = 1.5f;                  // s
  // m that he takes for their size. A single-engined bomber spans little more than a fighter:
  // taken for a big one, it is fired at from four to seven degrees off, where his rounds all miss.
  constexpr float kSpan = 9, kBomberSpan = 15;
  // Degrees off the lead within which he fires at one too far off to fill it. Firing from three
  // degrees off, he fired half his rounds from beyond 400 m, where they did a quarter of his
  // damage.
  constexpr float kRing = 2;
  constexpr float kClimbingPace = 1.7f;  // times the stall speed
  constexpr float kSlowPace = 1.4f;      // times the stall speed
  constexpr float kHeadOnClosing = 120;  // m/s, nose to nose
  constexpr float kHeadOnShot = 650;     // m
  constexpr float kHeadOnCone = 6;       // degrees
  const SimAircraft& state = pilot.state();
  const bool person = hands_ == Hands::Kind::Clumsy || hands_ == Hands::Kind::Mouse;
  // A person knows its range and its motion by what he has seen of it; precise hands exactly.
  if (person) pilot.watch(&enemy);
  const Sighting& seen = pilot.sighting();
  // Until the picture has shown it to him, he knows nothing of it to go by.
  doing_ = "not seen";
  if (person && !seen.seen()) return fire(pilot, false);
  const Vec3 way = (person ? seen.position() : enemy.position()) - player().position();
  const float range = length(way);
  const float itsSpeed = person ? judgedSpeed(pilot) : enemy.get<Body>()->speed();
  const float pace = pilot.equivalentSpeed() / state.stallSpeed;
  const float speed = std::max(itsSpeed + 0.15f * (range - kBestRange), 1.8f * state.stallSpeed);
  const float heading = atan2Deg(way.x, way.z);
  const bool close = range < kLongestShot && angleBetween(way, player().forward()) < 30;
  const bool bomber = !enemy.allBelow<GunTurretAIController>(Search::All).empty();
  if (person && bomber) {
    doing_ = "bomber";
    if (!passAt(pilot, enemy)) return fire(pilot, false);
  } else if (way.y > kBestRange && !(person && close)) {
    doing_ = "climbs to it";
    // Far below him, he climbs at his best climbing speed and lets the nose find it.
    pilot.hold({.heading = heading, .speed = kClimbingPace * state.stallSpeed});
  } else if (person && range > kChaseRange) {
    doing_ = "closes";
    // Lead means little so far off, and a late hand swings the wings after it: he points at where
    // he sees the enemy and closes in.
    pilot.hold({.height = pilot.readAltitude() + way.y, .heading = heading, .speed = speed});
  } else if (pace < kSlowPace && !close) {
    doing_ = "gains speed";
    // Too slow to turn with him: he lowers the nose until he has the speed to fight again.
    pilot.hold({.heading = heading, .speed = 1.8f * state.stallSpeed});
  } else {
    doing_ = "aims";
    pilot.aimAt(enemy, speed);
  }

  // A person fires once the sight sits on where the enemy will be, as he saw it a moment ago:
  // close in, on the span that it covers; farther off, within the ring. He sees where his tracers
  // go.
  const float span = person && bomber ? kBomberSpan : kSpan;
  const float cone = person ? std::max(kRing, atan2Deg(span, range)) : atan2Deg(span, range);
  // Looking behind him, he sees nothing of his sight.
  float reach = range < kLongestShot && looking_.ahead() ? cone : 0;
  // Nose to nose the chance is over in two seconds: he fires as it comes into the sight, and
  // walks his tracers onto it. He sees it so by how fast its range falls.
  if (person && seen.closing() > kHeadOnClosing && range < kHeadOnShot) {
    reach = std::max(reach, kHeadOnCone);
  }
  const double now = Clock::now();
  bool onTarget =
      person ? finger_.look(now, {&enemy, pilot.aimOffset(), reach}) : pilot.aimError() < reach;
  // A person fires in bursts, and lets go for a moment between them.
  if (person && firing_ && now - burstSince_ > kLongestBurst) {
    onTarget = false;
    burstSince_ = now + Hands::kReaction;
  }
  if (onTarget && now < burstSince_) onTarget = false;
  fire(pilot, onTarget);
}

void Newcomer::fire(TestPilot& pilot, bool on) {
  if (firing_ == on) return;
  // A person's finger stays down a moment, however short the chance.
  const bool person = hands_ == Hands::Kind::Clumsy || hands_ == Hands::Kind::Mouse;
  if (!on && person && Clock::now() - pressedAt_ < Hands::kShortest) return;
  firing_ = on;
  if (on) burstSince_ = pressedAt_ = Clock::now();
  pilot.fire(on);
  for (const char* button : {"Fire Button", "Cannon Button"}) pilot.hands().hold(button, on);
}

namespace {

/// Whether the enemy that he watches is near him, as he sees it: then he keeps his eye on it.
bool closeBy(const TestPilot& pilot, const Object& enemy) {
  constexpr float kWithin = 1000;  // m
  const Sighting& seen = pilot.sighting();
  return seen.aircraft() == &enemy && seen.inSight() && seen.range() < kWithin;
}

}  // namespace

void Newcomer::glance(bool seesNone, bool busy) {
  constexpr double kLooksRoundEvery = 5;  // s
  constexpr double kLooksFor = 1;         // s that he takes in the view behind him
  // Degrees round at which he lifts his finger; short of it, once he has held the key as long as a
  // person holds one, he lets go and presses it again.
  constexpr float kLetsGoAt = 150;
  const double wait = seesNone ? kLooksFor : kLooksRoundEvery;
  looking_.step(player(), looking_.since() >= wait && !busy, kLetsGoAt, kLooksFor);
}

void Newcomer::lookAhead() { looking_.lookAhead(); }

bool Newcomer::passAt(TestPilot& pilot, Object& bomber) {
  constexpr float kTurnInRange = 1800;   // m
  constexpr float kTailCone = 50;        // degrees off its tail, from where he turns in
  constexpr float kInSight = 25;         // degrees off his nose, where it must be as he turns in
  constexpr float kLost = 60;            // degrees off his nose, where he has gone past it
  constexpr float kSitsAt = 150;         // m behind it: his rounds hit it about this close
  constexpr float kSettleRange = 500;    // m, within which he lays his sight on it
  constexpr float kOnItsTail = 15;       // degrees
  constexpr float kTooClose = 60;        // m
  constexpr float kClosing = 0.1f;       // m/s faster than it, for each m he is further off
  constexpr float kFastestClosing = 25;  // m/s
  constexpr float kEasesOff = 8;         // m/s slower than it, when too close
  constexpr float kBelow = 100;          // m under it, from where he climbs rather than chases
  constexpr float kAbeam = 300;          // m off its track, where he lets it draw ahead
  constexpr float kSideStep = 30;        // degrees off its course, as he makes for there
  constexpr float kFallsBack = 15;       // m/s slower than it, as he lets it draw ahead
  constexpr float kNear = 700;           // m, within which he lets it draw ahead
  constexpr float kOvertake = 25;        // m/s faster than it, on his way behind it
  constexpr float kHaste = 0.01f;        // m/s faster still, for each m he has to go
  constexpr float kCutOffRange = 4000;   // m
  constexpr float kClimbingPace = 1.7f;  // times the stall speed
  const SimAircraft& state = pilot.state();
  const Sighting& seen = pilot.sighting();
  const float itsSpeed = judgedSpeed(pilot);
  const Vec3 way = seen.position() - player().position();
  const float range = length(way);
  // Which way it goes he sees by which way it points.
  const Vec3 course = seen.course();
  const float itsHeading = atan2Deg(course.x, course.z);
  const Vec3 fromTail = horizontal(player().position() - seen.position());
  const float offTail = angleBetween(fromTail, -course);
  const float offNose = angleBetween(way, player().forward());
  // He makes for its track a little short of it, rather than chase his nose after a target that
  // crosses it.
  if (!perch_) perch_ = &Scene::create("Perch");
  perch_->setPosition(seen.position() - course * std::max(kSitsAt, 0.6f * range));
  const float offLineUp =
      angleBetween(perch_->position() - player().position(), player().forward());
  if (std::exchange(chased_, &bomber).get() != &bomber) passing_ = settled_ = false;
  if (passing_) {
    passing_ =
        range > kTooClose && range < kTurnInRange && (settled_ ? offNose : offLineUp) < kLost;
  } else if (way.y < kBelow) {
    passing_ = offTail < kTailCone && range > 2 * kTooClose && range < kTurnInRange &&
               offLineUp < kInSight;
  }
  if (!passing_) {
    settled_ = false;
  } else if (settled_) {
    settled_ = offNose < kLost / 2 && range < 1.4f * kSettleRange;
  } else {
    settled_ = range < kSettleRange && offTail < kOnItsTail && offNose < kOnItsTail;
  }
  if (passing_) {
    const float closing = clamp(kClosing * (range - kSitsAt), -kEasesOff, kFastestClosing);
    // Settled in behind it, he closes in slowly and then matches its speed, so that it sits in
    // his sight for seconds rather than crossing it.
    if (settled_) {
      pilot.aimAt(bomber, itsSpeed + closing);
    } else {
      pilot.flyTo(perch_, itsSpeed + closing);
    }
    return true;
  }
  if (way.y > kBelow) {
    // Below it he climbs: far off towards where it will be when he gets there, and near it along
    // its course, so that it does not pass over him before he has the height.
    float heading = itsHeading;
    if (range > kCutOffRange) {
      const float speed = kClimbingPace * state.stallSpeed;
      const Vec3 meeting = seen.position() + course * itsSpeed * (range / speed);
      const Vec3 to = meeting - player().position();
      heading = atan2Deg(to.x, to.z);
    }
    pilot.hold({.heading = heading, .speed = kClimbingPace * state.stallSpeed});
    return false;
  }
  const bool alongside = angleBetween(horizontal(player().forward()), course) < kLost;
  if (alongside && range < kNear) {
    // Too near to turn in, or having gone past, he throttles back and lets it draw ahead, rather
    // than turn about, which would take him the wrong way. He keeps out to its side as it goes by:
    // beneath it, its belly guns had him in their reach for half a minute.
    const float abeam = dot(fromTail, cross(kUp, course));  // m right of its track
    const float away = std::abs(abeam) < kAbeam ? kSideStep * sign(abeam) : 0;
    pilot.hold({.height = pilot.readAltitude() + way.y,
                .heading = itsHeading + away,
                .speed = itsSpeed - kFallsBack});
    return false;
  }
  // Far off, he makes haste; but not so fast that he cannot turn in behind it when he gets there.
  const float toPerch = distance(perch_->position(), player().position());
  pilot.flyTo(perch_, itsSpeed + kOvertake + std::min(kHaste * toPerch, kOvertake));
  return false;
}

void Newcomer::fightUntil(const std::function<bool()>& done, float seconds,
                          const std::string& what) {
  constexpr float kPullOutTime = 4;  // s: a dive after the enemy ends while there is room to level
  constexpr float kLooksOn = 3;      // s
  const double deadline = Clock::precise() + seconds;
  while (!done()) {
    // Out of time, he stops firing and looks on a moment before he gives up: the rounds already
    // on their way may yet bring it down.
    if (Clock::precise() > deadline) {
      const double lookedOn = Clock::precise() + kLooksOn;
      while (!done() && Clock::precise() < lookedOn) {
        const Ref<Object> aircraft = Scene::findTagged("Player");
        const Ref<TestPilot> pilot = flies(aircraft) ? aircraft->get<TestPilot>() : nullptr;
        if (pilot) fire(*pilot, false);  // as soon as his finger may lift
        Scene::runFrame();
      }
      if (done()) break;
      if (fightLog) fightLog->write("lost");
      throw DriveError(what);
    }
    // He starts again with his aircraft whole when he reads that his rounds are gone.
    if (fightLog && flies(Scene::findTagged("Player")) && !readyToFight()) {
      fightLog->runsDry();
    }
    TestPilot* const fitted = fitAircraftUnless(done);
    if (!fitted) break;
    TestPilot& pilot = *fitted;
    const bool person = hands_ == Hands::Kind::Clumsy || hands_ == Hands::Kind::Mouse;
    const Ref<Object> enemy = easiestEnemy(followed_.get(), person);
    followed_ = enemy;
    const float height = heightOverGround(pilot);
    if (person && height >= 30) glance(!enemy, enemy && closeBy(pilot, *enemy));
    // The keys that turn his view take a frame, in which his aircraft may be lost.
    if (!flies(Scene::findTagged("Player"))) continue;
    doing_ = enemy ? "" : "looks for one";
    if (height < 30) {
      doing_ = "takes off";
      if (person) ground_ = pilot.readAltitude();
      pilot.takeOff({.height = pilot.readAltitude() + 2 * kLowest});
      const auto lost = [] { return !flies(Scene::findTagged("Player")); };
      waitUntil([&] { return done() || lost() || heightOverGround(pilot) > 40; }, 90,
                "it did not take off");
      if (lost()) continue;
      pilot.hands().tap("Gear Button");
    } else if (height < floor_ + kPullOutTime * std::max(-pilot.seenClimb(), 0.f)) {
      // How fast he sinks he reads off the climb dial at a glance, late, and feels in his seat.
      doing_ = "too low";
      // He pulls out with his wings level; once he no longer sinks, he climbs back turning
      // towards where he last saw the enemy, rather than fly away from it.
      const Sighting& seen = pilot.sighting();
      const bool knows = enemy && (person ? seen.aircraft() == enemy.get() && seen.seen() : true);
      const Vec3 way =
          knows ? (person ? seen.position() : enemy->position()) - player().position() : Vec3();
      if (knows && pilot.seenClimb() > 0) {
        pilot.hold({.height = pilot.readAltitude() + kLowest, .heading = atan2Deg(way.x, way.z)});
      } else {
        pilot.hold({.height = pilot.readAltitude() + kLowest, .bank = 0});
      }
    } else if (enemy) {
      attack(pilot, *enemy);
    } else if (lastSeenOn_) {
      doing_ = "turns after it";
      // Having lost it, he turns the way that he last saw it, and looks for it there.
      pilot.hold({.height = pilot.readAltitude(), .heading = *lastSeenOn_});
      if (std::abs(deltaAngle(pilot.readHeading(), *lastSeenOn_)) < 10) lastSeenOn_.reset();
    } else {
      pilot.hold({.height = pilot.readAltitude(), .bank = 15});
    }
    if (enemy && person) {
      const Sighting& seen = pilot.sighting();
      if (seen.aircraft() == enemy.get() && seen.seen()) {
        const Vec3 way = seen.position() - player().position();
        lastSeenOn_ = atan2Deg(way.x, way.z);
      }
    }
    if (fightLog) fightLog->step(doing_, enemy, &pilot, firing_, looking_.ahead());
    wait(0.05f);
  }
  if (fightLog) fightLog->write("won");
  run("key Space up\nkey C up");
  firing_ = false;
  lookAhead();
  if (const Ref<Object> aircraft = Scene::findTagged("Player"))
    if (const auto pilot = aircraft->get<TestPilot>()) pilot->fire(false);
}

float Newcomer::heightOverGround(TestPilot& pilot) const {
  const bool person = hands_ == Hands::Kind::Clumsy || hands_ == Hands::Kind::Mouse;
  if (!person) return pilot.state().altitudeAGL;
  // On the ground he stands at the height that the altimeter reads there.
  if (pilot.onGround()) ground_ = pilot.readAltitude();
  return pilot.readAltitude() - ground_;
}

void Newcomer::endBattle() {
  run("key Escape\ntap \"End battle\" within 1");
  awaitMenu(5);
}

void Newcomer::awaitMenu(float seconds) {
  waitUntil([] { return Scene::name() == "MainUI"; }, seconds, "the menu did not come back");
  wait(0.5f);
}

testing::AssertionResult Newcomer::restartAnd(const std::string& script) const {
  Device::closeDataFolder();
  const Outcome run = runProgram("skyrend-drive --data " + path(), kToTheMenu + script);
  return testing::AssertionResult(run.status == 0) << run.output;
}

int Newcomer::xp() { return CorvaCloud::GetInt("player_silverMedal_amount"); }

}  // namespace skyrend
