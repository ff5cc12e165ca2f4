#include "support/test_pilot.h"

#include "engine/loop/seen_line.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "game/cockpit/gauges/text_stall_controller.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/combat/guns/sim_bullet_lead_calc.h"
#include "game/core/global.h"
#include "game/core/marked_spot.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kDt = Clock::kStep;

// Times the stall speed.
constexpr float kLiftOffSpeed = 1.2f;
constexpr float kSafeSpeed = 1.5f;
constexpr float kApproachSpeed = 1.35f;

constexpr float kGlideSlope = 4;  // degrees
// Of the runway's length: how far off he reads, on the map, where along it he is to touch down.
constexpr float kMisreadShare = 0.02f;
// m past the runway's near end where he means to touch down where nothing marks the spot: some
// way in, as a person aims, so that coming in a little low still puts his wheels on the runway,
// and far enough from its far end that a long float leaves him room to stop.
constexpr float kPastTheEnd = 300;
// Of that, how far he misjudges it, typically, and the least he makes of it.
constexpr float kMisjudgedPast = 0.3f, kLeastPast = 0.4f;
// A ship's motion he reads from how its deck moves against the sea and its wake over some
// seconds. Where it lies he sees closely, how far off only by its size; but it steams a steady
// course, so that a long look averages his misjudged range out.
constexpr Judging kReadsTheDeck{
    .over = 5, .least = 2, .rangeError = 0.03f, .sizeError = 0.03f, .ship = true};
/// Degrees off the nose within which a person settles into the turn of the enemy he follows.
constexpr float kSettleCone = 30;

// kg/m³ of the air's density that the airspeed dial's pitot does not feel: it reads true at sea
// level, and lower the higher he flies.
constexpr float kDialLoses = 0.225f;

// rad/s that he guesses the nose to settle at, turning, for each full stick he holds, in any type
// until he has seen it answer; of that he is himself off by a part, typically, and at the least and
// the most: at some 135 mph, slower than which he takes it that the stick gives less, the slower he
// goes.
constexpr float kGuessedNoseRate = 0.45f;
constexpr float kMisguessedFeel = 0.2f, kFeelsLeast = 0.7f, kFeelsMost = 1.3f;
constexpr float kStickSoftBelow = 60;  // m/s
// As he learns how the nose answers, he takes it for no less and no more than a part of his guess.
constexpr float kLearntLeast = 0.5f, kLearntMost = 2;

constexpr float kClimbLags = 2;            // s: the climb dial's needle follows the climb so late
constexpr float kLongestGlanceGap = 2.5f;  // s between his glances at the dials, at the most
// Of how late he takes it to follow, as a part of that, typically.
constexpr float kMisguessedLag = 0.15f;

constexpr float kLiftPerDegree = 0.108f / 1.47f;  // of the most lift
constexpr float kZeroLiftAlpha = -1.6f;           // degrees

float headingOf(Vec3 direction) { return atan2Deg(direction.x, direction.z); }

}  // namespace

COMPONENT(TestPilot, ORDER(SimAircraft::kOrder + 1));

TestPilot& TestPilot::board(Object& aircraft, Hands::Kind hands, std::uint32_t seed) {
  TestPilot& pilot = aircraft.add<TestPilot>();
  pilot.hands_ = Hands(hands, seed);
  pilot.clumsy_ = hands == Hands::Kind::Clumsy || hands == Hands::Kind::Mouse;
  pilot.luck_.seed(seed);
  pilot.eye_.seed(seed + 2);
  pilot.dials_.seed(seed + 3);
  pilot.sway_.seed(seed + 5);
  pilot.senses_.seed(seed + 7);
  pilot.flow_.seed(seed + 13);
  pilot.glances_.seed(seed + 23);
  pilot.map_.seed(seed + 29);
  pilot.picture_.seed(seed + 31);
  pilot.roll_.seed(seed + 37);
  // How much stick gives how much nose he has from the lesson only roughly.
  pilot.noseRate_ =
      kGuessedNoseRate * clamp(std::normal_distribution<float>(1, kMisguessedFeel)(pilot.senses_),
                               kFeelsLeast, kFeelsMost);
  // How late the climb needle follows the climb he knows from the lesson, roughly.
  std::mt19937 lesson(seed + 17);
  pilot.needleLags_ =
      kClimbLags * clamp(std::normal_distribution<float>(1, kMisguessedLag)(lesson), 0.7f, 1.3f);
  pilot.sighting_ = Sighting(seed);
  pilot.deck_ = Sighting(seed + 1, kReadsTheDeck);
  pilot.runway_ = RunwaySighting(seed + 7);
  pilot.deckLine_ = RunwaySighting(seed + 19);
  pilot.state_ = aircraft.getBelow<SimAircraft>();
  pilot.control_ = aircraft.getBelow<SimAircraftControl>();
  return pilot;
}

void TestPilot::fire(bool on) {
  if (on == firingSince_.has_value()) return;
  firingSince_ = on ? std::optional(Clock::stepCount()) : std::nullopt;
}

void TestPilot::hold(const Course& course) {
  task_ = Task::Hold;
  course_ = course;
}

void TestPilot::takeOff(const Course& course) {
  hold(course);
  task_ = Task::TakeOff;
  runwayHeading_ = object().euler().y;
  // The runway he takes off from he knows again when he comes back to it.
  constexpr float kOnTheRunway = 100;  // m
  if (const Ref<SeenLine> runway = RunwaySighting::nearest(object().position(), kOnTheRunway)) {
    runway_.remember(*runway);
    // A person rolls along the runway as it runs, however the nose was set on it; one that
    // crosses the way the nose points is not the one he rolls along.
    constexpr float kAlong = 10;  // degrees off the nose, at the most
    Vec3 way = horizontal(runway->object().pointToWorld(runway->to) -
                          runway->object().pointToWorld(runway->from));
    if (dot(way, object().forward()) < 0) way = -way;
    if (clumsy_ && length(way) > 0 && angleBetween(way, horizontal(object().forward())) < kAlong)
      runwayHeading_ = headingOf(way);
  }
  // Where the altimeter stands on the runway he reads before he rolls.
  if (clumsy_) groundAltitude_ = readAltitude();
}

void TestPilot::flyTo(Ref<Object> target, float speed) {
  hold({.speed = speed});
  task_ = Task::FlyTo;
  target_ = target;
}

void TestPilot::watch(Ref<Object> aircraft) {
  if (aircraft.get() == watched_.get()) return;
  watched_ = aircraft;
  sighting_.forget();
  if (watched_) sighting_.look(Clock::precise(), *watched_, object().position(), going_);
}

void TestPilot::aimAt(Ref<Object> target, float speed) {
  flyTo(target, speed);
  task_ = Task::Aim;
  leads_ = true;
  if (target && target->getAbove<Body>()) watch(target);
}

void TestPilot::sightAt(Ref<Object> target, float speed) {
  aimAt(target, speed);
  leads_ = false;
}

void TestPilot::diveOn(Ref<Object> point, float speed) {
  sightAt(point, speed);
  task_ = Task::Dive;
  rolledIn_ = false;
}

void TestPilot::land(Ref<Object> spot, std::optional<float> heading) {
  hold({});
  task_ = Task::Land;
  target_ = spot;
  landingHeading_ = heading;
  touchedDown_ = false;
  deck_.forget();
  deckLine_.forget();
  deckHeading_.reset();
  deckHeights_.clear();
  runway_.forget();
  // The runway that the spot lies on, which way he lands on it and how far along it he means to
  // touch down, as the map shows them to him: the share a few hundredths of its length off. Where
  // nothing marks the spot, the map shows him nothing of it: he picks his own, a way past the
  // runway's near end that he misjudges by some tens of metres.
  constexpr float kOnTheRunway = 100;  // m
  landingOn_ = RunwaySighting::nearest(spot->position(), kOnTheRunway);
  if (landingOn_) {
    landingWay_ = fromEuler(0, mapHeading(*spot), 0) * kForward;
    touchDownAt_ = RunwaySighting::shareAlong(*landingOn_, landingWay_, spot->position());
    if (clumsy_ && spot->get<MarkedSpot>()) {
      touchDownAt_ += std::normal_distribution<float>(0, kMisreadShare)(map_);
    } else if (clumsy_) {
      meansPast_ =
          kPastTheEnd *
          std::max(1 + std::normal_distribution<float>(0, kMisjudgedPast)(map_), kLeastPast);
    }
    mapShare_ = touchDownAt_;
  }
}

void TestPilot::chooseTouchDown() {
  // The way past the near end that he means he judges against the runway's length as the picture
  // shows it, or as he remembers it from his take-off.
  const float runway = std::max(distance(runway_.along(0), runway_.along(1)), 1.f);
  touchDownAt_ = meansPast_ / runway;
}

void TestPilot::seeTouchDown() {
  // Where the spot is marked, he sees the mark against the runway once the picture shows it: a
  // fraction of a degree off along the runway's picture, which, looking down it from far off and
  // low, is a long way along it. He takes that and the map's reading together, the picture's the
  // more the closer and the steeper he looks down at it.
  constexpr float kPictureOff = 0.3f;  // degrees, typically
  if (!Sighting::showsAt(target_->position())) return;
  const float runway = std::max(distance(runway_.along(0), runway_.along(1)), 1.f);
  const Vec3 way = target_->position() - object().position();
  const float range = std::max(length(way), 1.f);
  const float lookingDown = std::max(-way.y / range, 0.02f);                   // the sine of it
  const float off = kPictureOff * kDegToRad * range / (lookingDown * runway);  // of the share
  const float seen = RunwaySighting::shareAlong(*landingOn_, landingWay_, target_->position()) +
                     off * shareInThePicture_.at(Clock::precise(), 1, picture_);
  const float byMap = 1 / square(kMisreadShare), byPicture = 1 / square(off);
  touchDownAt_ = (mapShare_ * byMap + seen * byPicture) / (byMap + byPicture);
}

void TestPilot::taxiTo(Ref<Object> spot) {
  task_ = Task::Taxi;
  target_ = spot;
}

void TestPilot::holdStick(Stick position) {
  task_ = Task::Stick;
  stick_ = position;
}

bool TestPilot::onGround() const {
  if (state_->altitudeAGL > 40) return false;
  return std::ranges::any_of(object().allBelow<WheelCollider>(),
                             [](Ref<WheelCollider> wheel) { return wheel->grounded(); });
}

float TestPilot::track() const { return headingOf(state_->vFuseGndSpeed); }

void TestPilot::watchTheNose(std::int64_t now) {
  constexpr float kMisjudged = 0.2f;  // of the rate, typically
  constexpr auto kOver = static_cast<std::int64_t>(Hands::kReaction / kDt);
  attitudes_.emplace_back(now, object().rotation());
  while (attitudes_.size() > 1 && attitudes_[1].first <= now - kOver) attitudes_.pop_front();
  if (now % kOver == 0) {
    const float off = std::normal_distribution<float>(0, kMisjudged)(sway_);
    misjudgedTurning_ = clamp(1 + off, 0.5f, 1.5f);
  }
}

Vec3 TestPilot::seenTurning() const {
  if (!clumsy_) return state_->vFuseAngularLocal;
  if (attitudes_.size() < 2) return {};
  const auto& [then, before] = attitudes_.front();
  // What he misreads of the horizon or the card stays put over so short a while and drops out of
  // the difference: he is off in how fast he sees the nose go. The turn is small, and half the
  // quaternion's vector part is its angle.
  const Quat turned = glm::conjugate(before) * object().rotation();
  const Vec3 half = Vec3(turned.x, turned.y, turned.z) * (turned.w < 0 ? -1.f : 1.f);
  const float seconds = static_cast<float>(Clock::stepCount() - then) * kDt;
  return 2.f * half / seconds * misjudgedTurning_;
}

Vec3 TestPilot::judgedPath() const {
  if (!clumsy_) return normalized(state_->vFuseGndSpeed);
  const float alpha = feltAlpha();
  return object().directionToWorld(Vec3(0, -sinDeg(alpha), cosDeg(alpha)));
}

float TestPilot::readHeading() const {
  if (!clumsy_) return track();
  return heading_.value_or(object().euler().y + misread_);
}

float TestPilot::readAltitude() {
  if (!clumsy_) return state_->altitude;
  if (!altitude_) glanceAtTheHeights();
  return *altitude_;
}

void TestPilot::glanceAtTheHeights() {
  // He reads the altimeter's needle some metres off. The compass shows where the nose points, and
  // he reads it a degree or two off; how a slip or the wind carries him off that he cannot read
  // there.
  constexpr float kMisread = 10;  // m, typically
  altitude_ = state_->altitude + altimeter_.at(Clock::precise(), kMisread, dials_);
  heading_ = object().euler().y + misread_;
}

void TestPilot::reckonTheHeights() {
  // Between glances he goes by the last readings, and by what he sees since: the ground or the sea
  // streaming past tells him how he climbs or sinks, and the nose swinging along the horizon, and
  // the bank that he sees turn him at the speed he reckons, how far he has turned. Going by the
  // climb as he reckoned it, late as the needle is, he took himself to be higher than he was as he
  // dived.
  if (!altitude_ || !heading_) return glanceAtTheHeights();
  *altitude_ += seenGoing().y * kDt;
  *heading_ = signedAngle(*heading_ + seenHeadingRate() * kDt);
}

float TestPilot::seenHeadingRate() const {
  // The nose he sees swing a reaction time late and some tenths off in pace; the bank holds the
  // turn steadily, but rolling on the ground, or pulling far more or less than a level turn asks,
  // it tells him little. He takes the two together.
  constexpr float kSteepest = 60;  // degrees of bank: beyond it he makes no more of it
  const float bySwing = (object().rotation() * seenTurning()).y * kRadToDeg;
  if (onGround()) return bySwing;
  const float speed = std::max(seenAirspeed(), state_->stallSpeed);
  const float bank = clamp(-seenBank(), -kSteepest, kSteepest);  // to the right
  const float byBank = kGravity * tanDeg(bank) / speed * kRadToDeg;
  return (bySwing + byBank) / 2;
}

Vec3 TestPilot::seenWay(const Object& target) {
  const Vec3 way = target.position() - object().position();
  if (!clumsy_) return way;
  return mark_.seen(way, Clock::precise(), dials_);
}

float TestPilot::mapHeading(const Object& spot) {
  constexpr float kMisread = 3;        // degrees, typically
  constexpr float kOnTheRunway = 100;  // m
  float heading = spot.euler().y;
  if (const Ref<SeenLine> line = RunwaySighting::nearest(spot.position(), kOnTheRunway)) {
    Vec3 way =
        horizontal(line->object().pointToWorld(line->to) - line->object().pointToWorld(line->from));
    if (dot(way, spot.forward()) < 0) way = -way;
    heading = headingOf(way);
  }
  if (!clumsy_) return heading;
  if (std::exchange(mapSpot_, &spot) != &spot) {
    mapMisread_ = std::normal_distribution<float>(0, kMisread)(map_);
  }
  return heading + mapMisread_;
}

float TestPilot::equivalentSpeed() const {
  if (clumsy_) return equivalent_;
  return state_->fwdAirspeed * std::sqrt(state_->atm->density / Air::at(0).density);
}

float TestPilot::seenAirspeed() const {
  if (!clumsy_) return state_->fwdAirspeed;
  return airspeed_;
}

float TestPilot::seenClimb() const { return clumsy_ ? climb_ : state_->verticalSpeed; }

Vec3 TestPilot::seenGoing() {
  constexpr float kPaceOff = 0.04f;  // of his speed, typically
  constexpr float kWayOff = 2;       // degrees, typically
  const Vec3 going = state_->vFuseGndSpeed;
  if (!clumsy_) return going;
  const double now = Clock::precise();
  const Quat off = fromEuler(0, flowWay_.at(now, kWayOff, flow_), 0);
  return off * going * (1 + flowPace_.at(now, kPaceOff, flow_));
}

float TestPilot::seenBank() const { return state_->bankAngle + misreadBank_; }

float TestPilot::seenPitch() const { return state_->pitchAngle + misreadPitch_; }

void TestPilot::readTheDials() {
  constexpr float kMisread = 1.5f;       // m/s, typically: a few mph
  constexpr float kMisreadClimb = 0.7f;  // m/s, typically
  if (!clumsy_) return;
  const std::int64_t step = Clock::stepCount();
  climbNeedle_ += (state_->verticalSpeed - climbNeedle_) / kClimbLags * kDt;
  feelNeedleSwing();
  // His eyes are outside, and he checks the airspeed, climb and height dials and the heading
  // readout only at a glance now and then; in between he goes by what they showed him last, the
  // climb by how he has felt it change since.
  if (step < nextGlance_) {
    climb_ = reckonedClimb_ += needleSwing_ * kDt;
    reckonTheHeights();
    reckonTheSpeed();
    return;
  }
  const double now = Clock::precise();
  glanceAtTheHeights();
  // The dial reads low at height; the lesson's table, by the altimeter, tells him how much.
  const float dial =
      std::max(state_->fwdIndicatedAirspeed + dialSpeed_.at(now, kMisread, senses_), 0.f);
  const float density = Air::at(*altitude_).density;
  const float airspeed = dial / std::max(density - kDialLoses, 0.1f);
  const float climb = climbNeedle_ + dialClimb_.at(now, kMisreadClimb, senses_);
  // How the speed and the climb go he sees by how far the needles have moved since his last
  // glance; a glance long ago tells him nothing of that.
  const float since = static_cast<float>(step - glancedAt_) * kDt;
  const bool recent = glancedAt_ > 0 && since > 0 && since < 2 * kLongestGlanceGap;
  speedTrend_ = recent ? (airspeed - glancedAirspeed_) / since : 0;
  if (recent) judgeNeedleSwing((climb - glancedClimb_) / since, since);
  airspeed_ = glancedAirspeed_ = airspeed;
  equivalentPart_ = std::sqrt(density / Air::at(0).density);
  equivalent_ = airspeed_ * equivalentPart_;
  glancedPitch_ = seenPitch();
  climb_ = reckonedClimb_ = glancedClimb_ = climb;
  seatSwingSince_ = 0;
  glancedAt_ = step;
  const auto [after, before] = glanceGap();
  const float gap = std::uniform_real_distribution<float>(after, before)(glances_);
  nextGlance_ = step + std::max<std::int64_t>(static_cast<std::int64_t>(gap / kDt), 1);
}

void TestPilot::reckonTheSpeed() {
  // Between glances he knows that the speed goes on as it went between his last two, and that it
  // grows as he lowers the nose and falls as he raises it, as the horizon shows him, about as
  // fast as a falling stone's does for the slope. Held at the last reading, the dial told him of
  // none of that until his next glance. The throttle he leaves out: the engine answers it over
  // seconds, and a reckoning that he moved at once with each change of it held the carrier
  // fighter's approach too slow or too fast (landed at 26 of seeds 1-32 within three tries,
  // against 29 without).
  const float slope = sinDeg(seenPitch()) - sinDeg(glancedPitch_);
  const float change = clamp(speedTrend_ - kGravity * slope, -kGravity, kGravity);
  airspeed_ = std::max(airspeed_ + change * kDt, 0.f);
  equivalent_ = airspeed_ * equivalentPart_;
}

std::pair<float, float> TestPilot::glanceGap() const {
  // s between his glances at the dials, at the least and the most. With nothing else to watch he
  // glances often; taking off and landing his eyes are on the runway or the deck, and in a fight
  // or a dive on the enemy or the target.
  const bool busy = task_ == Task::Aim || task_ == Task::Dive || watched_;
  if (busy) return {1, kLongestGlanceGap};
  if (task_ == Task::Land || task_ == Task::TakeOff) return {0.5f, 1.5f};
  return {0.3f, 0.8f};
}

void TestPilot::feelNeedleSwing() {
  // The needle swings as the climb changes, and comes to rest as it catches up: its pace is how
  // hard he has pulled or pushed over the last seconds, let die away as the needle lags. That he
  // feels in his seat at once, though his seat misleads him. The seat tells him of the pull along
  // his own up; of that, what lifts him he takes by how the horizon tilts.
  const float upright = cosDeg(seenPitch()) * cosDeg(seenBank());
  const float rising = (feltLoad_ * upright - 1) * kGravity;  // m/s², as he feels it
  seatSwing_ += (rising - seatSwing_) * (kDt / needleLags_);
  seatSwingSince_ += seatSwing_ * kDt;
  needleSwing_ = seatSwing_ + seatMisleads_;
}

void TestPilot::judgeNeedleSwing(float read, float since) {
  // How far his seat misleads him he sees by how far the needle itself has moved between his
  // glances, against how far his seat told him it would, over some seconds. Going by the needle's
  // readings alone, he saw its swing too late to tell of the pull that had caused it.
  constexpr float kTrustsTheNeedle = 3;  // s
  const float misled = read - seatSwingSince_ / since;
  seatMisleads_ += (misled - seatMisleads_) * std::min(since / kTrustsTheNeedle, 1.f);
}

void TestPilot::judgeAcceleration() {
  // A person sees the airspeed needle creep between his glances at it, and how fast it goes he
  // judges from where it stood at the last.
  if (clumsy_) {
    acceleration_ = speedTrend_;
    return;
  }
  const float speed = length(state_->vFuseAirSpeed);
  acceleration_ = (speed - std::exchange(lastSpeed_, speed)) / kDt;
}

void TestPilot::onStep() {
  constexpr float kJudgedFor = 4;      // s
  constexpr float kMisjudged = 3;      // degrees, typically
  constexpr float kMisread = 1.5f;     // degrees, typically: of a readout or a card
  constexpr float kEyeSettles = 1;     // s over which he comes to misjudge the horizon otherwise
  constexpr float kWalksThemOnIn = 1;  // s
  const std::int64_t now = Clock::stepCount();
  const bool seesTracers =
      firingSince_ && static_cast<float>(now - *firingSince_) * kDt > Hands::kReaction;
  if (seesTracers) {
    // Once he sees where his tracers go, he walks them onto the target.
    misjudged_ *= std::exp(-kDt / kWalksThemOnIn);
    sighting_.seeTracers(kDt);
    judgedAt_ = now + static_cast<std::int64_t>(kJudgedFor / kDt);
  } else if (clumsy_ && now >= judgedAt_) {
    misjudged_ = std::normal_distribution<float>(0, kMisjudged)(luck_);
    misread_ = std::normal_distribution<float>(0, kMisread)(luck_);
    misreadPitchTo_ = std::normal_distribution<float>(0, kMisread)(eye_);
    misreadBankTo_ = std::normal_distribution<float>(0, kMisread)(senses_);
    judgedAt_ = now + static_cast<std::int64_t>(kJudgedFor / kDt);
  }
  if (clumsy_) watchTheNose(now);
  readTheDials();
  judgeAcceleration();
  feelLoad();
  misreadPitch_ += (misreadPitchTo_ - misreadPitch_) * (kDt / kEyeSettles);
  misreadBank_ += (misreadBankTo_ - misreadBank_) * (kDt / kEyeSettles);
  // How the one he watches moves he makes out from how it moves in the picture and how he goes
  // himself: as fast as the airspeed dial shows, along the nose less the pull that he feels.
  going_ = clumsy_ ? judgedPath() * seenAirspeed() : state_->vFuseGndSpeed;
  if (watched_) {
    sighting_.look(Clock::precise(), *watched_, object().position(), going_);
  } else if (sighting_.aircraft()) {
    sighting_.forget();
  }
  // An aircraft that he watches he aims at as he sees it; any other, as its mark shows it.
  const bool byMark = task_ == Task::FlyTo ||
                      (task_ == Task::Aim && clumsy_ && target_ && target_->getAbove<Body>() &&
                       !(sighting_.aircraft() == target_.get() && sighting_.seen()));
  if (byMark && target_) markWay_ = seenWay(*target_);
  if (task_ == Task::FlyTo && target_) {
    course_.heading = headingOf(markWay_);
    course_.height = readAltitude() + markWay_.y;
  }
  switch (task_) {
    case Task::Stick: break;
    case Task::Hold:
    case Task::FlyTo: flyCourse(); break;
    case Task::Aim: target_ ? aim() : flyCourse(); break;
    case Task::Dive: target_ ? dive() : flyCourse(); break;
    case Task::TakeOff: rollAndClimb(); break;
    case Task::Land: approach(); break;
    case Task::Taxi: taxi(); break;
  }
  hands_.move(stick_);
}

void TestPilot::flyCourse() {
  const SimAircraft& now = *state_;
  stick_.rudder = 0;
  stick_.throttle = course_.throttle;
  // What speed there is to spare may be spent on turning and climbing.
  const float spare = equivalentSpeed() / now.stallSpeed - kSafeSpeed;
  if (course_.heading) {
    turnTo(*course_.heading, clamp(20 + 60 * spare, 10, 50), readHeading());
  } else {
    bankTo(course_.bank.value_or(0));
  }

  if (course_.height) {
    const float steepest = 0.2f * seenAirspeed();
    const float wanted = (*course_.height - readAltitude()) / 5;
    climbAt(clamp(wanted, -steepest, steepest * clamp(spare + 0.2f, 0.05f, 1)));
    if (course_.speed) keepSpeed(*course_.speed);
  } else if (course_.speed) {
    // Whatever acceleration is not wanted goes into climbing.
    const float wanted = clamp((*course_.speed - seenAirspeed()) / 5, -4, 2);
    climbAt(seenClimb() + (acceleration_ - wanted) * seenAirspeed() / kGravity);
  } else {
    climbAt(0);
  }
}

std::optional<Vec3> TestPilot::leadCircle() const {
  const auto lead = object().getBelow<SimBulletLeadCalc>(Search::All);
  if (!lead || !lead->object().active() || !lead->tAimPoint || !lead->tAimPoint->active())
    return std::nullopt;
  const Vec3 circle = lead->tAimPoint->position();
  // Which aircraft the sight draws it for, the screen does not say: he takes it for the lead of
  // the one he aims at where it stands within a lead's reach of it, as he sees that one.
  constexpr float kLeadsBy = 15;  // degrees
  const bool watching = sighting_.aircraft() == target_.get() && sighting_.seen();
  const Vec3 seen = watching ? sighting_.position() - object().position() : markWay_;
  if (length(seen) == 0 || angleBetween(circle - object().position(), seen) > kLeadsBy)
    return std::nullopt;
  return circle;
}

Vec3 TestPilot::aimPoint() const {
  // The circle that the gunsight draws he lays the sight on, and misjudges by less than a lead
  // of his own reckoning.
  constexpr float kReadsTheCircle = 3;  // times less misjudged
  if (const std::optional<Vec3> circle = leads_ && clumsy_ ? leadCircle() : std::nullopt) {
    const Vec3 point = object().directionToLocal(*circle - object().position());
    const float off = misjudged_ / kReadsTheCircle;
    return off == 0 ? point : fromEuler(off / 3, off / 2, 0) * point;
  }
  Vec3 way = target_->position() - object().position();
  const Ref<Body> body = target_->getAbove<Body>();
  Vec3 itsVelocity = body ? body->velocity : Vec3();
  // The lead allows for how it moves across the picture, which is its motion less his own.
  const Vec3 going = clumsy_ ? going_ : state_->vFuseGndSpeed;
  if (clumsy_ && body) {
    // With no circle drawn he leads it by the range and the motion that he has seen; until he
    // can tell how it moves, or of one he does not watch, he aims at it as its mark stands.
    const bool watching = sighting_.aircraft() == target_.get() && sighting_.seen();
    way = watching ? sighting_.position() - object().position() : markWay_;
    itsVelocity = watching ? sighting_.velocity().value_or(going) : going;
  }
  const Vec3 closing = itsVelocity - going;
  const float flightTime = leads_ ? length(way) / Global::bulletVelocity : 0;
  const Vec3 point = object().directionToLocal(way + closing * flightTime);
  return misjudged_ == 0 ? point : fromEuler(misjudged_ / 3, misjudged_ / 2, 0) * point;
}

float TestPilot::aimError() const { return target_ ? angleBetween(aimPoint(), kForward) : 180; }

Vec2 TestPilot::aimOffset() const {
  if (!target_) return {180, 180};
  const Vec3 point = aimPoint();
  return {atan2Deg(point.x, point.z), atan2Deg(point.y, point.z)};
}

void TestPilot::aim() {
  constexpr float kFineAim = 5;  // degrees, within which the rudder helps
  const Vec3 point = aimPoint();
  const Vec3 way = object().directionToWorld(point);
  const float sideways = deltaAngle(object().euler().y, headingOf(way));
  const float spare = equivalentSpeed() / state_->stallSpeed - kSafeSpeed;
  const float steepest = clamp(30 + 60 * spare, 15, 72);
  keepSpeed(*course_.speed);
  const Ref<Body> quarry = target_->getAbove<Body>();
  const bool watching = clumsy_ && quarry && sighting_.aircraft() == target_.get();
  lastPull_ = {};
  if (watching) {
    judgeTurn();
    if (angleBetween(point, kForward) < kSettleCone && spare > 0) return followTurn(point);
  }
  // Far off the nose, he rolls until the target stands above his head and pulls towards it.
  if (angleBetween(point, kForward) > 2 * kFineAim && spare > 0) {
    const float roll = atan2Deg(point.x, point.y) + misjudged_;
    stick_.aileron = rollGain() * roll;
    stick_.rudder = 0;
    return pullTo(std::abs(roll) < 30 ? course_.mostAlpha : 3, 0);
  }
  // Behind a turning target it holds the bank that the same turn needs.
  const bool behind = quarry && std::abs(sideways) < 4 * kFineAim;
  // How one that he does not watch turns, a person cannot tell.
  const float exactTurn = clumsy_ || !quarry ? 0 : quarry->angularVelocity.y;
  const float turn = !behind ? 0 : watching ? judgedTurnRate() : exactTurn;
  const float steady = atan2Deg(turn * seenAirspeed(), kGravity);
  bankTo(clamp(steady + sideways * 6, -steepest, steepest));

  const float yaw = atan2Deg(point.x, point.z);
  stick_.rudder = std::abs(yaw) < kFineAim ? 0.25f * yaw - 3 * seenTurning().y : 0;
  if (std::abs(sideways) > 4 * kFineAim) {
    const float steepestClimb = 0.3f * seenAirspeed();
    return climbAt(clamp(way.y / 5, -steepestClimb, steepestClimb * clamp01(spare)));
  }
  const float sight = pitchGain() * atan2Deg(point.y, point.z);
  if (clumsy_) {
    // As diving on a point, a person lays the nose on the enemy by where he sees it in the
    // windscreen and holds the stick where he remembers it keeps it there. Holding the pull he
    // felt at each moment, and more for where the enemy sat, his hand followed each swing of the
    // nose that it had made itself.
    return pullTo(clamp(kZeroLiftAlpha + sight, -6, course_.mostAlpha), 0, kZeroLiftAlpha);
  }
  const float alphaNow = judgedAlpha();
  pullTo(clamp(alphaNow + sight, -6, course_.mostAlpha), 0, alphaNow);
}

void TestPilot::dive() {
  constexpr float kOnThePoint = 10;    // degrees off the nose within which the dive is on its point
  constexpr float kBankPerDegree = 3;  // of bank, for each degree that the point lies aside
  constexpr float kSteepestBank = 20;  // degrees: more would turn the dive into a spiral
  constexpr float kPullPerDegree = 0.25f;  // of alpha, for each degree that the nose has to go
  keepSpeed(*course_.speed);
  const Vec3 point = aimPoint();
  const float off = point.z > 0 ? angleBetween(point, kForward) : 180;
  rolledIn_ = rolledIn_ || off < kOnThePoint;
  if (!rolledIn_) {
    // He rolls until the point stands above his head, and pulls the nose down to it, easing the
    // pull as it comes.
    const float roll = atan2Deg(point.x, point.y) + misjudged_;
    stick_.aileron = rollGain() * roll;
    stick_.rudder = 0;
    const float pull = clamp(kPullPerDegree * off, 2, course_.mostAlpha);
    return pullTo(std::abs(roll) < 30 ? pull : 0, 0);
  }
  const float aside = atan2Deg(point.x, point.z);
  bankTo(clamp(kBankPerDegree * aside, -kSteepestBank, kSteepestBank));
  stick_.rudder = 0.25f * aside - 3 * seenTurning().y;
  // A firm hand kept the roll-in's pull in its memory of the stick and carried the nose up past the
  // point and down again, wider each time.
  const float alphaNow = judgedAlpha();
  const float sight = pitchGain() * atan2Deg(point.y, point.z);
  if (!clumsy_) {
    pullTo(clamp(alphaNow + sight, -6, course_.mostAlpha), 0, alphaNow, Grip::Gentle);
    return;
  }
  // A person lays the nose on the point by where he sees it in the windscreen, and holds the stick
  // where he remembers it keeps it there: looking down at the water, he cannot gauge the wing's
  // pull so steadily. Holding the pull he felt at each moment, and more for the point, his hand
  // followed each swing that it had made itself, and the nose swung ever wider about the ship.
  pullTo(clamp(kZeroLiftAlpha + sight, -6, course_.mostAlpha), 0, kZeroLiftAlpha, Grip::Gentle);
}

void TestPilot::judgeTurn() {
  // s: he keeps to the enemy's turn of the last few seconds. A hand that followed each jink would
  // come in a reaction time after it, pulling as the enemy eases and pushing as it pulls again:
  // behind a rookie who weaves, the sight swung ten to twenty degrees about him.
  constexpr float kJudgedOver = 2.5f;
  const Object* const quarry = sighting_.aircraft();
  if (std::exchange(judged_, quarry) != quarry) {
    quarryVelocity_.reset();
    quarryTurn_ = {};
  }
  // Its turn he sees by how his sight line to it swings over a reaction time, as far as he has
  // seen it go: how its picture points tells him too little of that, and beyond a few hundred
  // metres next to nothing.
  const std::optional<Vec3> seen = sighting_.velocity();
  if (!seen) return;
  if (!quarryVelocity_) {
    quarryVelocity_ = seen;
    velocitySince_ = 0;
    return;
  }
  velocitySince_ += kDt;
  if (velocitySince_ < Hands::kReaction) return;
  const Vec3 change = (*seen - *std::exchange(quarryVelocity_, seen)) / velocitySince_;
  quarryTurn_ += (change - quarryTurn_) * std::min(velocitySince_ / kJudgedOver, 1.f);
  velocitySince_ = 0;
}

float TestPilot::judgedTurnRate() const {
  const Vec3 velocity = quarryVelocity_.value_or(Vec3());
  const float level = square(velocity.x) + square(velocity.z);
  return level > 1 ? (velocity.z * quarryTurn_.x - velocity.x * quarryTurn_.z) / level : 0;
}

void TestPilot::feelLoad() {
  // s: his seat tells him of a pull at once, but not of each jolt. A person's seat tells him of
  // it more slowly, and only roughly: a few tenths of a g off, and a part of the load more or less,
  // as his body has it from one moment to the next.
  constexpr float kFeltOver = 0.05f, kFeltSlowly = 0.2f;
  constexpr float kMisfelt = 0.2f;      // g, typically
  constexpr float kMisfeltPart = 0.1f;  // of the load, typically
  const Vec3 velocity = state_->vFuseGndSpeed;
  const std::optional<Vec3> before = std::exchange(lastVelocity_, velocity);
  if (!before) return;
  const Vec3 push = (velocity - *before) / kDt + kUp * kGravity;
  float load = dot(push, object().up()) / kGravity;
  if (clumsy_) {
    const double now = Clock::precise();
    load =
        load * (1 + seatPart_.at(now, kMisfeltPart, senses_)) + seatOff_.at(now, kMisfelt, senses_);
  }
  feltLoad_ += (load - feltLoad_) * (kDt / (clumsy_ ? kFeltSlowly : kFeltOver));
}

float TestPilot::feltAlpha() const {
  return kZeroLiftAlpha + (feltLoad_ - seatBias_) * degreesPerG();
}

float TestPilot::attitudeAlpha() const {
  // The horizon shows him where the nose stands, and the climb and speed dials the way he goes.
  const float speed = std::max(seenAirspeed(), 1.f);
  const float climb = clamp(seenClimb(), -speed, speed);
  const float path = atan2Deg(climb, std::sqrt(square(speed) - square(climb)));
  const float byHorizon = (seenPitch() - path) / std::max(cosDeg(seenBank()), 0.25f);
  // The needle lags the climb: while it swings, the nose has left the path that it shows, and he
  // goes by the pull that he feels until it settles. Taken as it stood, the needle told him of a
  // dive that he was already pulling out of, the nose seemed far above the path, and he pushed.
  // m/s each second of the needle's pace: from the one he begins to go by the seat, from the other
  // by the seat alone.
  constexpr float kSwinging = 2, kSwingingFast = 5;
  return blend(byHorizon, feltAlpha(),
               (std::abs(needleSwing_) - kSwinging) / (kSwingingFast - kSwinging));
}

float TestPilot::judgedAlpha() const {
  if (!clumsy_) return state_->alphaProbe->alpha;
  // In a bank the horizon tells him less and less of the pull, and the seat more; so it does in a
  // steep dive, where he looks down at the water and the horizon has gone from the windscreen.
  constexpr float kByHorizon = 30, kBySeat = 60;  // degrees of bank, or of the nose below it
  const float tilt = std::max(std::abs(seenBank()), -seenPitch());
  return blend(attitudeAlpha(), feltAlpha(), (tilt - kByHorizon) / (kBySeat - kByHorizon));
}

void TestPilot::followTurn(Vec3 point) {
  // He turns as the enemy turns, and on top of that swings the sight onto the lead so that it
  // would get there in about this time: a calm hand, not a snatch at the stick. Behind one that
  // barely turns he takes longer over it, or each late tap carries the sight past it.
  constexpr float kSettling = 1.2f, kSettlingStraight = 2.5f;  // s
  constexpr float kTurning = 0.8f * kGravity;                  // from which he settles as fast
  const float turning = clamp01(length(quarryTurn_) / kTurning);
  const float settling = kSettlingStraight + (kSettling - kSettlingStraight) * turning;
  const Vec3 path = judgedPath();
  // He sees the sight drift towards the lead or away from it, over the last reaction time, and
  // swings it as if it already lay where it drifts to this much later: he eases off before it gets
  // there, and pulls on as it falls away. Swung by where it lay alone, a reaction time late, the
  // sight went about the lead ten degrees either way every two or three seconds.
  constexpr float kAnticipates = 0.25f;  // s
  const std::int64_t now = Clock::stepCount();
  const Vec2 off(std::atan2(point.x, point.z), std::atan2(point.y, point.z));
  if (!sightOffsets_.empty() && sightOffsets_.back().first != now - 1) sightOffsets_.clear();
  sightOffsets_.emplace_back(now, off);
  constexpr auto kOver = static_cast<std::int64_t>(Hands::kReaction / kDt);
  while (sightOffsets_.size() > 1 && sightOffsets_[1].first <= now - kOver)
    sightOffsets_.pop_front();
  const float seconds = static_cast<float>(now - sightOffsets_.front().first) * kDt;
  const Vec2 drift = seconds > 0 ? (off - sightOffsets_.front().second) / seconds : Vec2();
  const Vec2 aimed = off + kAnticipates * drift;
  const Vec3 swing =
      object().directionToWorld(Vec3(aimed.x / settling, aimed.y / kSettling, 0)) * seenAirspeed();
  Vec3 lift = quarryTurn_ + swing + kUp * kGravity;
  // Behind one that flies straight, such as a bomber, he eases the nose down rather than roll
  // over to pull it down.
  constexpr float kStraight = 0.3f * kGravity, kLeastUp = 0.3f * kGravity;
  const bool straight = length(quarryTurn_) < kStraight;
  if (straight) lift.y = std::max(lift.y, kLeastUp);
  lift -= path * dot(lift, path);
  const Vec3 felt = object().directionToLocal(lift);
  // The wings go where the pull must go, and he pulls as hard as the wings face it.
  float roll = atan2Deg(felt.x, felt.y);
  // Nor does he bank far beyond the bank of its turn: behind one that flies nearly straight the
  // wings stay nearly level, and he banks further only as far as the sight lies to the side.
  constexpr float kLevelish = 8, kBankPerG = 90, kBankPerDegreeOff = 2;  // degrees
  const Vec3 right = normalized(cross(kUp, path));
  const float itsBank = atan2Deg(dot(quarryTurn_, right), kGravity);
  const float yaw = atan2Deg(point.x, point.z);
  const float leeway =
      kLevelish + kBankPerDegreeOff * std::abs(yaw) + kBankPerG * length(quarryTurn_) / kGravity;
  const float bank = -seenBank();  // to the right
  roll = clamp(bank + roll, itsBank - leeway, itsBank + leeway) - bank;
  stick_.aileron = rollGain() * roll;
  const float load = std::max(felt.y / kGravity, 0.3f);
  // He reckons the enemy's turn and the swing onto the lead as a load, and that as an angle of
  // the wing by the rule of thumb he has for his type; where the nose sits above his path in
  // level flight, which he has learnt, has nothing to do with it.
  const float alpha = std::min(kZeroLiftAlpha + load * degreesPerG(), course_.mostAlpha);
  learnSeat(point);
  const float swung = object().directionToLocal(swing).y / kGravity;
  lastPull_ = {load, dot(object().directionToLocal(quarryTurn_), kUp) / kGravity, swung, feltLoad_,
               alpha};
  stick_.rudder = std::abs(yaw) < 5 ? 0.25f * yaw - 3 * seenTurning().y : 0;
  // He lays the nose on the lead by where he sees it, and holds the stick where he remembers it
  // kept the nose with the enemy's turn: his memory of the stick takes in only the swing onto
  // the lead, which is where he sees the lead lie off the nose. Holding the pull he felt, 0.2 s
  // late and a few tenths of a g off, and more on top for the lead, his hand chased each swing of
  // the nose that it had made itself, and he won fewer first fights.
  pullTo(alpha, 0, alpha - swung * degreesPerG());
}

void TestPilot::learnSeat(Vec3 point) {
  // Where the sight hangs steadily off the enemy while he pulls the g that he takes to be enough,
  // his seat misleads him, and over some seconds he comes to take it so: behind a bomber, a seat
  // that felt a tenth of a g too much held the sight two degrees under it. Behind one that turns
  // hard, with the mouse, he cannot tell that from the turn.
  constexpr float kNearSight = 5;              // degrees
  constexpr float kTurning = 0.8f * kGravity;  // the enemy's turn
  constexpr float kLearnsSeat = 0.02f;         // g a second, each degree that the sight hangs off
  constexpr float kMostMisfelt = 0.5f;         // g
  if (hands_.kind() == Hands::Kind::Mouse && length(quarryTurn_) >= kTurning) return;
  const float hangs = atan2Deg(point.y, point.z);
  if (std::abs(hangs) < kNearSight) {
    seatBias_ = clamp(seatBias_ + kLearnsSeat * hangs * kDt, -kMostMisfelt, kMostMisfelt);
  }
}

float TestPilot::seenRunwayHeading() {
  // Rolling, he sees the runway's edges and centre line run towards a point ahead, or a deck's
  // towards its bow, and the nose swing against them; he judges where they meet against the nose
  // a fraction of a degree off, and needs no glance at the compass for it. Off a runway he holds
  // the line on which he was set, as the deck's edges show it.
  constexpr float kMisjudged = 0.5f;  // degrees, typically
  if (!clumsy_) return runwayHeading_;
  return runwayHeading_ + runwayOff_.at(Clock::precise(), kMisjudged, roll_);
}

float TestPilot::seenHeightOverGround() {
  // Low over the ground he judges his height by how it looks, by the runway's width and the grass
  // streaming past below: a metre or so off just above it, and the worse the higher he is. Once
  // that tells him less than the altimeter, he reads the altimeter against where it stood on the
  // runway.
  constexpr float kOffLow = 0.5f;        // m, typically
  constexpr float kOffPerMetre = 0.2f;   // of the height, typically
  constexpr float kByTheAltimeter = 50;  // m, as he judges it
  if (!clumsy_) return state_->altitudeAGL;
  const float height = std::max(state_->altitudeAGL, 0.f);
  const float off = (kOffLow + kOffPerMetre * height) * heightOff_.at(Clock::precise(), 1, roll_);
  const float judged = std::max(height + off, 0.f);
  if (judged < kByTheAltimeter) return judged;
  return readAltitude() - groundAltitude_;
}

void TestPilot::rollAndClimb() {
  constexpr float kStaysDown = 5;  // m: just off the ground below the lift-off speed
  constexpr float kClear = 30;     // m, from where he climbs out on his course
  const SimAircraft& now = *state_;
  const float pace = equivalentSpeed() / now.stallSpeed;
  const float height = seenHeightOverGround();
  stick_.throttle = 1;
  steerOnGround(seenRunwayHeading());
  if (pace < kLiftOffSpeed && height < kStaysDown) {
    stick_.elevator = 0;
  } else {
    // Off the ground below the lift-off speed, he lets the speed build before he climbs.
    climbAt(pace < kLiftOffSpeed ? 0.3f : pace < kSafeSpeed ? 2 : 5);
  }
  if (height > kClear && pace > kSafeSpeed) task_ = Task::Hold;
}

void TestPilot::approach() {
  constexpr float kFlareHeight = 12;  // m
  const SimAircraft& now = *state_;
  // Until he sees the runway or the deck, he lines up as the map shows it him.
  float runway = clumsy_ ? mapHeading(*target_) : target_->euler().y;
  // A spot on a ship's deck he sees as he sees an aircraft: which way it lies closely, how far off
  // only roughly, by the ship's size.
  const Ref<Body> deck = target_->getAbove<Body>();
  // How he comes on he sees by the sea or the ground streaming past below him, and how the ship
  // moves by what he sees of it.
  const Vec3 velocity = seenGoing();
  if (clumsy_ && deck) {
    deck_.look(Clock::precise(), *target_, object().position(), velocity);
    // Which way the deck runs he sees by how its stern and bow lie in the picture; the ship's mark
    // tells him only where it is.
    const auto [stern, bow] = Sighting::shipsEnds(deck->object());
    if (Sighting::showsAt(stern) || Sighting::showsAt(bow) ||
        Sighting::showsAt((stern + bow) / 2.f)) {
      deckLine_.lookAtDeck(Clock::precise(), deck->object(), sternToBow(deck->object(), velocity),
                           object().position());
    }
  }
  // Until the picture shows him the ship, he turns onto the way the circuit lined him up for, as
  // he last saw the ship lie, and flies on level by the compass.
  if (clumsy_ && deck && !deck_.seen()) {
    turnTo(landingHeading_.value_or(runway), 20, readHeading());
    keepSpeed(kApproachSpeed * now.stallSpeed);
    climbAt(0);
    return;
  }
  Vec3 spot = clumsy_ && deck ? deck_.position() : target_->position();
  // He lines up on the deck as it runs in the picture, or as the circuit showed it to him. The
  // ship steams a steady course, and he takes it as it has looked over the last seconds: from far
  // off, its stern and bow lie nearly one behind the other, and which way the line between them
  // runs he misjudges by some degrees, which wander.
  constexpr float kAveragesTheDeck = 4;  // s
  if (clumsy_ && deck && deckLine_.seen()) {
    const float seen = deckLine_.heading();
    deckHeading_ = deckHeading_
                       ? *deckHeading_ + deltaAngle(*deckHeading_, seen) * kDt / kAveragesTheDeck
                       : seen;
  }
  if (clumsy_ && deck) runway = deckHeading_.value_or(landingHeading_.value_or(runway));
  // On land he makes for a spot on the runway that he sees, as far along it as he means to touch
  // down, and lines up on the runway as its picture runs.
  // Until he has found the runway, as after an air start, he makes for the spot's marker.
  if (clumsy_ && !deck && landingOn_) {
    runway_.look(Clock::precise(), *landingOn_, landingWay_, object().position());
  }
  const bool byRunway = clumsy_ && !deck && landingOn_ && runway_.known();
  if (byRunway) {
    if (!target_->get<MarkedSpot>()) {
      chooseTouchDown();
    } else if (runway_.seen()) {
      seeTouchDown();
    }
    spot = runway_.along(touchDownAt_);
    runway = runway_.heading();
  } else if (clumsy_ && !deck) {
    spot = object().position() + seenWay(*target_);
  }
  const Vec3 place = clumsy_
                         ? glm::conjugate(fromEuler(0, runway, 0)) * (object().position() - spot)
                         : target_->directionToLocal(object().position() - spot);
  if (clumsy_ && deck) seeDeckRise(place.y);
  touchedDown_ = touchedDown_ || onGround();
  if (touchedDown_) {
    stick_.throttle = stick_.elevator = 0;
    // Down off the centre line, he steers back towards it as he rolls.
    steerOnGround(runway - clamp(atan2Deg(place.x, 80), -10, 10));
    return;
  }

  stick_.rudder = 0;
  // Keys hold no trim: between taps the ailerons are central. An aileron learnt in the last turn
  // would only move the bank error that he lets pass to one side, and each approach drifted the
  // same way off the runway.
  if (clumsy_) aileronBias_ = 0;
  // A late hand lines up over a longer way, or it swings from side to side of the runway; but he
  // means to be on the centre line by the spot, not beyond it, or a drift near the end goes
  // uncorrected and he touches down beside the paving.
  constexpr float kShortestLineUp = 4;  // s of flight
  const float speed = seenAirspeed();
  const float lineUpIn = clamp(-place.z, kShortestLineUp * speed, (clumsy_ ? 15.f : 10.f) * speed);
  const float off = atan2Deg(place.x, lineUpIn);
  // A bank misjudged by a few degrees, or too slight for a tap, holds him off to one side, where
  // the turn back that the distance asks only balances it. Nearly lined up, he sees the runway
  // slide sideways in front of him faster or slower than he means it to, and turns more against
  // the difference, down into the flare.
  constexpr float kTurnsMore = 1.5f;  // degrees, each degree that his track is off the line-up's
  constexpr float kAcross = 30;       // degrees: crossing it more steeply, he is still turning in
  Vec3 deckVelocity = deck ? deck->velocity : Vec3();
  if (clumsy_ && deck) deckVelocity = deck_.velocity().value_or(Vec3());
  const float closing = length(horizontal(velocity - deckVelocity));
  const float streaming = deltaAngle(runway, clumsy_ ? headingOf(velocity) : track());
  // Over a ship he goes by the sea streaming past: the deck slides across the picture also as the
  // ship steams on and as he judges afresh which way it runs, and going by that slide he came down
  // beside the deck more often.
  const float crossing =
      byRunway ? seeSlide(object().position() - spot, runway, closing, streaming) : streaming;
  const float drift = clumsy_ ? (crossing + off) * clamp01(1 - std::abs(crossing) / kAcross) : 0;
  turnTo(runway - clamp(off + kTurnsMore * drift, -40, 40), clamp(place.y, 3, 25),
         runway + crossing);
  keepSpeed(kApproachSpeed * now.stallSpeed);
  const float slope = tanDeg(kGlideSlope);
  // Over a deck he rounds out only once he is nearly over the ship's stern, where the slope to the
  // spot he makes for comes down to the flare's height: short of it there is only the sea, and low
  // there he flies on under power until he meets the slope again. Rounding out wherever he came
  // down to the flare's height, he glided into the water 400 m short; doing so from twice as far
  // out, some 250 m short of the stern, he shut the throttle low over the sea, slowed, and sank
  // into the ship's stern or the water behind it at some two in five of the first tries that
  // failed.
  const bool shortOfTheShip = clumsy_ && deck && -place.z > kFlareHeight / slope;
  const bool flaring = place.y < kFlareHeight && !shortOfTheShip;
  // He closes the throttle as he flares, or he floats far down the runway.
  if (clumsy_ && flaring) stick_.throttle = 0;
  // He glides down the slope as he closes on the spot: on the deck of a ship that steams away
  // from him, more slowly than over the ground, or he sinks below the deck short of its end.
  const float tooHigh = place.y + place.z * slope;
  const float glide = clamp(closing * slope + tooHigh / 5, 0, 0.15f * speed);
  climbAt(flaring ? -std::max(place.y / 4, 1.f) : -glide);
}

float TestPilot::seeSlide(Vec3 fromSpot, float runway, float closing, float streaming) {
  // Which way he goes across the runway or the deck he sees by how the spot that he makes for
  // slides sideways in the picture, against the land or the sea beyond it, over the last second:
  // not against the way he now takes the deck to run, which he judges afresh as he comes on. The
  // pace at which he closes on it he sees by the ground or the sea streaming past. Until he has
  // watched it so long, he goes by that stream alone.
  constexpr float kJudgedOver = 1;  // s
  const std::int64_t now = Clock::stepCount();
  fromSpot_.emplace_back(now, fromSpot);
  const auto over = static_cast<std::int64_t>(kJudgedOver / kDt);
  while (fromSpot_.size() > 1 && fromSpot_[1].first <= now - over) fromSpot_.pop_front();
  const float seconds = static_cast<float>(now - fromSpot_.front().first) * kDt;
  if (seconds < kJudgedOver / 2) return streaming;
  const Vec3 moved = (fromSpot - fromSpot_.front().second) / seconds;
  const float aside = (glm::conjugate(fromEuler(0, runway, 0)) * moved).x;
  return atan2Deg(aside, std::max(closing, 1.f));
}

Vec3 TestPilot::sternToBow(const Object& ship, Vec3 going) {
  // The stern he knows by the foam of the ship's wake, which trails behind it over the sea: the
  // bow lies away from the foam that the picture shows him, as far as he makes its patches out.
  // Until he has seen any, he takes the end he comes in towards.
  const Vec3 middle = ship.position();
  if (const Ref<Object> wake = ship.findDescendant("wake")) {
    if (const Ref<ParticleSystem> foam = wake->get<ParticleSystem>(); foam && foam->worldSpace) {
      Vec3 seen;
      int count = 0;
      for (const Particle& patch : foam->particles()) {
        // As wide as the picture draws it: it spreads as it ages.
        const float across =
            patch.size * blend(foam->growth, 1.f, square(1 - patch.age / patch.lifetime));
        if (!Sighting::makesOut(patch.position, across)) continue;
        seen += patch.position;
        ++count;
      }
      if (count > 0) sternToBow_ = horizontal(middle - seen / static_cast<float>(count));
    }
  }
  return sternToBow_.value_or(horizontal(going));
}

void TestPilot::seeDeckRise(float height) {
  // Over the deck he sees how fast he sinks by how fast it comes up at him in the windscreen; the
  // climb needle lags two seconds behind, and going by it he flew the glide, and the flare above
  // all, ever after a sink that he had already checked, and floated past the wires or fell short.
  // s: judged over a second, or two, he sank on for as long before he saw it; over half a second
  // he landed the carrier fighter at 15 of seeds 1-16, over a second at 14, over two at 11.
  constexpr float kJudgedOver = 0.5f;
  const std::int64_t now = Clock::stepCount();
  deckHeights_.emplace_back(now, height);
  const auto over = static_cast<std::int64_t>(kJudgedOver / kDt);
  while (deckHeights_.size() > 1 && deckHeights_[1].first <= now - over) deckHeights_.pop_front();
  const float seconds = static_cast<float>(now - deckHeights_.front().first) * kDt;
  if (seconds >= kJudgedOver / 2) climb_ = (height - deckHeights_.front().second) / seconds;
}

void TestPilot::taxi() {
  constexpr float kPace = 8;         // m/s
  constexpr float kNearEnough = 25;  // m
  const Vec3 way = horizontal(target_->position() - object().position());
  if (length(way) < kNearEnough) return holdStick({});
  steerOnGround(headingOf(way));
  stick_.throttle = clamp(0.15f + 0.05f * (kPace - state_->fwdGndspeed), 0.1f, 0.6f);
}

void TestPilot::steerOnGround(float heading) {
  bankTo(0);
  // The nose swings over the ground as it yaws about the upright.
  const float yawing = (object().rotation() * seenTurning()).y;
  stick_.rudder = deltaAngle(object().euler().y, heading) * 0.05f - yawing;
}

void TestPilot::turnTo(float heading, float steepestBank, float from) {
  const float wanted = deltaAngle(from, heading) * seenAirspeed() / 50;
  bankTo(clamp(wanted, -steepestBank, steepestBank));
}

void TestPilot::bankTo(float degrees) {
  meantBank_ = degrees;
  const float gain = rollGain();
  const float error = signedAngle(degrees + misjudged_ + seenBank());
  if (std::abs(error) < 5) aileronBias_ = clamp(aileronBias_ + gain * error * kDt / 4, -0.3f, 0.3f);
  stick_.aileron = gain * error + aileronBias_;
}

float TestPilot::pitchGain() const {
  // Pulled as hard after a late look, the nose would rise and dip about the target.
  return clumsy_ ? 0.15f : 0.5f;
}

float TestPilot::rollGain() const {
  // A hand that moves late must move gently, or the wings rock ever wider.
  constexpr float kLateHand = 0.5f;
  // Two over the rate of roll that the hangar's card gives, as the autopilot's gain is made.
  const float gain = state_->get<SimPlaneAutoPilot>()->gainRoll;
  return clumsy_ ? kLateHand * gain : gain;
}

void TestPilot::climbAt(float rate) {
  // A late hand asks less of the climb at once, or the nose bobs ever wider.
  const float kResponse = clumsy_ ? 0.35f : 0.7f;  // per second
  const float upright = std::max(cosDeg(seenBank()), 0.25f);
  const float pull = clamp((rate - seenClimb()) * kResponse / kGravity, -0.8f, 2);  // g
  // In a bank far steeper than he meant, as when a damaged aircraft rolls on against a late hand's
  // ailerons, a pull only tightens the turn and drops the nose into a spiral: he sees the horizon
  // tilt and the nose drop, eases the stick so that the keys can bring the wings level, and pulls
  // once they are. With the mouse, easing it so won him fewer fights: there he keeps it pulled.
  constexpr float kSteep = 45, kOverBanked = 30;  // degrees
  constexpr float kEased = 0.3f;                  // g
  const bool overBanked = hands_.kind() == Hands::Kind::Clumsy && std::abs(seenBank()) > kSteep &&
                          std::abs(signedAngle(meantBank_ + seenBank())) > kOverBanked &&
                          seenClimb() < std::min(rate, 0.f);
  const float load = overBanked ? kEased : (1 + pull) / upright;
  const float perG = degreesPerG();
  if (clumsy_ && !overBanked) {
    // A person holds no angle of attack, for which he has no gauge: he holds the nose where he
    // remembers it sits above the way he goes at this speed and bank, and raises or lowers it as
    // the climb and speed dials show him off the way he means to go. A horizon misread by a degree
    // so costs him a metre or so a second of climb, which the dial shows him; a hand that held the
    // misread angle would bend the path on and on, faster than the climb could bring it back.
    // Rolling and just off the ground he moves the nose more gently, or it bobs about the lift-off
    // speed; so does a heavy aircraft if he moves it much more.
    constexpr float kNosePerPath = 0.6f, kLiftingOff = 0.3f;  // degrees, each degree off the path
    constexpr float kLearns = 8;  // s over which he learns where the nose sits for a level path
    const float speed = std::max(seenAirspeed(), 1.f);
    const float path = clamp((rate - seenClimb()) / speed, -1, 1) * kRadToDeg / upright;
    // Where the sea or the ground comes up at him fast, within a few seconds by the altimeter and
    // by how fast he sees it come, he hauls the stick back as far as he dares, and firmly: pulling
    // out of a dive as gently as he climbs, he flew into the sea.
    // Coming down a glide, or flaring, he sinks far too slowly for that.
    constexpr float kComesUpIn = 8;          // s
    constexpr float kFast = 20;              // m/s of sinking
    constexpr float kGently = 3, kHard = 6;  // g, at the most
    const bool steering = task_ != Task::TakeOff && task_ != Task::Land;
    const float sinking = steering ? -seenGoing().y : 0;
    const bool hauls = sinking > kFast && readAltitude() < kComesUpIn * sinking && rate > -sinking;
    const float off = (task_ == Task::TakeOff ? kLiftingOff : kNosePerPath) * path;
    const float level = kZeroLiftAlpha + perG / upright + alphaBias_;
    const float least = kZeroLiftAlpha + 0.2f * perG / upright;
    const float most =
        std::min(course_.mostAlpha, kZeroLiftAlpha + (hauls ? kHard : kGently) * perG / upright);
    const float asked = clamp(level + off, least, most);
    if (asked == level + off && std::abs(off) < 2) alphaBias_ += off * kDt / kLearns;
    return pullTo(asked, -seenTurning().x, attitudeAlpha(), hauls ? Grip::Firm : Grip::Gentle);
  }
  const float alpha = kZeroLiftAlpha + load * perG + alphaBias_;
  if (alpha < course_.mostAlpha && std::abs(pull) < 0.2f && !overBanked) {
    alphaBias_ += pull * perG * kDt / 6;
  }
  pullTo(std::min(alpha, course_.mostAlpha), -seenTurning().x);
}

float TestPilot::degreesPerG() const {
  const float speed = std::max(equivalentSpeed(), state_->stallSpeed);
  return square(state_->stallSpeed / speed) / kLiftPerDegree;
}

void TestPilot::pullTo(float alpha, float pitchRate, std::optional<float> judged, Grip grip) {
  using Law = SimAircraftControl;
  constexpr float kElevatorPerAlpha = 1.25f;
  constexpr float kEasesBy = 1;  // degrees of alpha, at the least, while the stall warning shows
  // The hand holds the angle asked of it as the autopilot's does, by the angle as he judges it;
  // and whatever he asks, he eases the stick while the screen warns him of a stall.
  float error = alpha - judged.value_or(judgedAlpha());
  if (clumsy_ && TextStallController::show) error = std::min(error, -kEasesBy);
  // Holding the nose against a horizon that he misreads anew at each look, he moves the stick
  // gently on what he sees and leaves the rest to his memory of where it sat: a firm hand
  // followed each misreading, and the nose with it.
  const bool gentle = clumsy_ && grip == Grip::Gentle;
  if (std::abs(stick_.elevator) < 1 || error * stick_.elevator > 0) {
    const float learning = gentle ? 0.5f : 2;  // each second
    elevatorBias_ = clamp(elevatorBias_ + learning * error * kDt, -15, 15);
  }
  if (gentle) error /= 2;
  if (!clumsy_) {
    // In a steady turn the damper must be held off; the other half is left to damp.
    const SimAirfoil& wing = *state_->alphaProbe;
    const float degrees = kElevatorPerAlpha * (alpha + wing.alpha_trim) + error + elevatorBias_ +
                          control_->pitchGain * pitchRate / 2;
    const float speed = std::max(length(state_->vFuseAirSpeed), Law::kFullDeflectionSpeed) + 1;
    stick_.elevator =
        degrees * speed /
        (control_->EleInputGain * Law::kElevatorShare * control_->controlSpeedSens_Ele);
    return;
  }
  // A person knows nothing of the wing's setting on the fuselage, which his memory of where the
  // stick sat takes up. How far the stick moves the nose he knows as he has seen it answer: a held
  // pull settles into a turn of the nose, and a turn at that rate bears that many g more at this
  // speed, which is that much more angle of the wing. A late hand moves the stick only a part as
  // far as that reckoning asks, and his memory of where it sat makes up the rest over the next
  // seconds: moved all the way, it swung the nose past the enemy and the ship. What the swing he
  // sees shows him of the stick comes within a few tenths of what a held stick gives, a little
  // under it on the whole; weighed instead against the turn that the nose settles into, it came out
  // at about half. Holding the nose gently while slow, below some 125 mph, he moves the stick only
  // half as far as he reckons, and three quarters again by some 155 mph: three quarters of the way,
  // slow and low over the sea, the nose bobbed, and he came down short of the carrier's deck in
  // more of his first tries; half as far at the speed he runs in on the ship, what he learnt there
  // of the stick sent his dive short of it. Holding besides a part of the stick that would keep the
  // nose swinging as it swings, he flew into the ground short of the runway.
  constexpr float kAtOnceFirmly = 0.75f, kAtOnceGently = 0.5f;
  constexpr float kGentlyBelow = kStickSoftBelow - 5, kFirmlyAbove = kStickSoftBelow + 10;  // m/s
  const float speed = std::max(seenAirspeed(), 1.f);
  const float slow = clamp((kFirmlyAbove - speed) / (kFirmlyAbove - kGentlyBelow), 0, 1);
  const float atOnce =
      gentle ? kAtOnceFirmly + slow * (kAtOnceGently - kAtOnceFirmly) : kAtOnceFirmly;
  const float degrees = kElevatorPerAlpha * alpha + error + elevatorBias_;
  const float alphaPerStick = noseRate(speed) * speed / kGravity * degreesPerG();
  stick_.elevator = -atOnce * degrees / (kElevatorPerAlpha * alphaPerStick);
  seeTheNoseAnswer(speed);
}

float TestPilot::stickFirmness(float speed) const {
  // The faster he flies, the heavier the stick: at the top speed that the hangar's card gives,
  // which the airframe outlasts by three tenths, he takes it to give half what it gives slow.
  // Slower than some 135 mph it gives less, the slower he goes.
  const float top = state_->topSpeed_ms / 1.3f;
  return std::min(speed, kStickSoftBelow) / kStickSoftBelow * (1 + kStickSoftBelow / top) /
         (1 + speed / top);
}

float TestPilot::noseRate(float speed) const { return noseRate_ * stickFirmness(speed); }

void TestPilot::seeTheNoseAnswer(float speed) {
  // How far the nose answers the stick he learns as a person does: he sees it swing against the
  // horizon a moment after his hand has moved the stick, and settle into its turn. He takes in
  // where his hand reckons it put the stick as the nose follows it, over a moment, and weighs
  // each move of the stick against the swing that came with it; the slow drift of both, as the
  // stick he holds for a level path changes with the speed, he leaves out. So weighed, against a
  // swing that the aircraft's damping slows and that a tap of the keys barely starts before it
  // ends, the stick seems to move the wing a part less than a held stick does, most so fast: a
  // hand that holds the pull it feels and more on top, as in laying the nose on a point, sets the
  // nose swinging.
  constexpr float kNoseFollows = 0.45f;  // s: the nose settling, and his look at it
  constexpr float kMoves = 1;            // s: what changes faster than this is a move
  constexpr float kForgets = 20;         // s over which he goes by what he has seen more recently
  constexpr float kSure = 0.03f;         // of the stick: moves smaller than this, he cannot weigh
  constexpr float kSettles = 6;          // s over which his feel follows what he has seen
  const float held = hands_.heldElevator();
  const bool fair = std::abs(held) < 0.95f && !onGround() && !TextStallController::show &&
                    speed > state_->stallSpeed;
  const float pull = -held * stickFirmness(speed);
  const float nose = -seenTurning().x;
  if (!fair || fairFor_ == 0) {
    takenPull_ = slowPull_ = pull;
    slowNose_ = nose;
  }
  fairFor_ = fair ? fairFor_ + kDt : 0;
  takenPull_ += (pull - takenPull_) * kDt / kNoseFollows;
  slowPull_ += (takenPull_ - slowPull_) * kDt / kMoves;
  slowNose_ += (nose - slowNose_) * kDt / kMoves;
  const float fading = kDt / kForgets;
  moveSum_ *= 1 - fading;
  answerSum_ *= 1 - fading;
  if (fairFor_ < kMoves) return;
  const float moved = takenPull_ - slowPull_;
  moveSum_ += square(moved) * fading;
  answerSum_ += moved * (nose - slowNose_) * fading;
  if (moveSum_ < square(kSure) || answerSum_ <= 0) return;
  const float learnt =
      clamp(answerSum_ / moveSum_, kLearntLeast * kGuessedNoseRate, kLearntMost * kGuessedNoseRate);
  noseRate_ += (learnt - noseRate_) * kDt / kSettles;
}

void TestPilot::keepSpeed(float speed) {
  // He sets the throttle by where the speed is going, as his last two glances at the dial show it,
  // not by where it stood: the aircraft answers the throttle over seconds.
  constexpr float kLooksAhead = 2;  // s
  const float ahead = clumsy_ ? kLooksAhead * speedTrend_ : 0;
  const float error = speed - seenAirspeed() - ahead;
  if (std::abs(error) < 5) throttleBias_ = clamp01(throttleBias_ + 0.015f * error * kDt);
  stick_.throttle = clamp01(throttleBias_ + 0.12f * error);
}

}  // namespace skyrend
