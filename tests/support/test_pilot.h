#pragma once

#include <deque>

#include "support/hands.h"
#include "support/sighting.h"

namespace skyrend {

class SimAircraft;
class SimAircraftControl;
class SeenLine;

/// Flies the player's aeroplane as a person would: it watches the flight state and moves nothing
/// but the stick, the pedals and the throttle. Give it an order and let the scene run.
///
///     TestPilot& pilot = TestPilot::board(aircraft);
///     pilot.takeOff({.height = 300, .heading = 90});
///     runUntil([&] { return pilot.state().altitude > 290; }, 120);
///
/// Its hands either override the control panel's values or work the panel as a player's do. The
/// gear, the flaps, the guns and the autopilot are the test's to switch.
///
/// Of his type he knows what the hangar's card of it told him: the speed it "stalls at", which is
/// the flight state's `stallSpeed`, its top speed, and the rate at which it "Rolls". How far the
/// stick moves the nose he guesses the same of every type, a part off, and learns as he flies from
/// how he sees the nose swing as his hand moves the stick; that the stick grows heavier with the
/// speed, to half at the top speed, and softer below some 135 mph, is one rule of thumb for every
/// type, about the shape of the control law's own; how far the wing must bite for a load he takes
/// by a rule of thumb from the speed it stalls at. Diving on a point and behind an enemy he lays
/// the nose by where he sees the point or the lead in the windscreen and holds the stick where he
/// remembers it kept the nose there. Where along the runway to touch down he reads off the map
/// where the spot is marked, and otherwise chooses himself, some way past the near end. Rolling on
/// the ground he steers by the runway or the deck as the picture shows it run ahead of the nose,
/// and lifting off he judges his height by how the ground looks until the altimeter tells him more.
/// Between his glances at the dials he reckons the airspeed, the climb, the height and the heading
/// on by what he sees and feels. An aircraft he sees where the HUD marks it, or where the picture
/// shows it large enough to make out: a speck of a pixel or two now and then, against the land or
/// the sea more rarely than against the sky. What he still reads that a person could not see:
/// taxiing, he keeps his pace by his exact speed over the ground.
class TestPilot final : public Component {
 public:
  /// What is left out is not held.
  struct Course {
    std::optional<float> height;   ///< m above the sea
    std::optional<float> heading;  ///< degrees
    std::optional<float> speed;    ///< m/s: by the throttle, or by the pitch if no height is given
    std::optional<float> bank;     ///< degrees to the right, in place of a heading
    float throttle = 1;            ///< unless it holds the speed
    float mostAlpha = 12;          ///< degrees; the wing stalls at 15
  };

  /// After the aircraft was made; it needs a frame before it answers.
  /// Clumsy hands and the mouse also misjudge the bank and the aim by a few degrees, feel the g a
  /// few tenths off, read the dials a little off and the climb late, and know how much stick
  /// gives how much nose only roughly, as the seed has it.
  static TestPilot& board(Object& aircraft, Hands::Kind hands = Hands::Kind::Direct,
                          std::uint32_t seed = 1);

  void hold(const Course& course);
  /// Rolls straight ahead at full power, lifts off, and then holds the course.
  void takeOff(const Course& course);
  /// Steers for the object, wherever it moves.
  void flyTo(Ref<Object> target, float speed);
  /// Keeps his eye on the aircraft, whatever he steers for: what he makes of it is `sighting`.
  void watch(Ref<Object> aircraft);
  /// Chases the object and points the guns at it, with lead if it has a body, and then watches
  /// it. See `aimError`.
  void aimAt(Ref<Object> target, float speed);
  /// Likewise, but lays the nose itself on the object, as for a camera in the nose that shows where
  /// a guided weapon will go: nothing that flies out of the guns is allowed for.
  void sightAt(Ref<Object> target, float speed);
  /// Dives on a point on the ground or the sea, as one taught to dive-bomb does: rolls over and
  /// pulls the nose down to it, and then holds the dive with the wings about level, banking a
  /// little to the side of the windscreen where it lies and laying the nose on it by the elevator.
  void diveOn(Ref<Object> point, float speed);
  /// Comes down the object's forward axis, touches down near it, and stops. It begins best some
  /// kilometres before the spot, roughly lined up. On a ship's deck, until the picture shows him
  /// the ship, a person turns onto `heading` degrees, the way he lands as he last saw it lie.
  void land(Ref<Object> spot, std::optional<float> heading = {});
  /// Rolls over the ground to the object at a running pace, and stops there.
  void taxiTo(Ref<Object> spot);
  /// Keeps the controls there.
  void holdStick(Stick position);
  /// Lets go of the stick and the pedals, and leaves the throttle.
  void letGo() { holdStick({.throttle = stick_.throttle}); }

  const SimAircraft& state() const { return *state_; }
  const Stick& stick() const { return stick_; }
  Hands& hands() { return hands_; }
  /// What he has seen of the aircraft that he watches, this step.
  const Sighting& sighting() const { return sighting_; }
  Sighting& sighting() { return sighting_; }
  /// Tells him that his guns fire, or no longer do: a clumsy pilot who sees his tracers corrects
  /// his aim by them. The buttons are the test's to press.
  void fire(bool on);
  /// Degrees between the guns and where they should point.
  float aimError() const;
  /// What he last asked of the wing behind an enemy that he follows, for the test's log; all
  /// nought while he does not follow one.
  struct Pull {
    float asked = 0;  ///< g, along his up
    float turn = 0;   ///< g of that for the enemy's turn, as he judges it
    float swing = 0;  ///< g of it for swinging the sight onto the lead
    float felt = 0;   ///< g that he felt in his seat
    float alpha = 0;  ///< degrees of alpha that he asked
  };
  const Pull& lastPull() const { return lastPull_; }
  /// Degrees that where the guns should point lies right of and above them, as he judges it: where
  /// his eye sees the sight lie off the target.
  Vec2 aimOffset() const;
  /// m above the sea, as the altimeter showed it to him at his last glance, a little off, and as
  /// he has seen himself climb or sink since.
  float readAltitude();
  /// Degrees: the heading that he steers by when no runway lies in front of him. A person reads
  /// it off the compass at his glances at the dials, a little off, and has seen the nose swing
  /// since; precise hands know the track.
  float readHeading() const;
  /// m from him to the object, as he makes it out: a person by where it stands in the picture, or
  /// where its marker's arrow points from the picture's edge, a degree or two off, and how far by
  /// its range label or its size, a few hundredths off. Precise eyes see it as it is.
  Vec3 seenWay(const Object& target);
  /// Degrees: which way the runway that the spot lies on runs, landed on the way that the lesson
  /// or the circuit gives the spot, as a person reads it off the map: a few degrees off, and read
  /// once for each spot. Where the spot lies on no runway, as on a deck, the spot's own way, read
  /// likewise. Precise eyes read it as it is.
  float mapHeading(const Object& spot);
  bool onGround() const;
  /// Of its way over the ground, degrees.
  float track() const;
  /// The airspeed at which the wing would lift as much at sea level.
  float equivalentSpeed() const;
  /// m/s: the airspeed as he made it out from the dial at his last glance at it, a few mph off,
  /// and as he has reckoned it since by how it went and the nose against the horizon.
  /// Precise eyes read these exactly, at all times.
  float seenAirspeed() const;
  /// m/s: the climb as the dial showed it at his last glance, late and a little off, and as his
  /// seat has told him of it since.
  float seenClimb() const;
  /// m/s over the sea or the ground, as he sees it stream past below him: a few hundredths off in
  /// pace, and a degree or two in its way. Precise eyes see it as it is.
  Vec3 seenGoing();
  /// Degrees, the left wing down, and the nose up: as he reads them off the horizon.
  float seenBank() const;
  float seenPitch() const;

 private:
  enum class Task { Stick, Hold, TakeOff, FlyTo, Aim, Dive, Land, Taxi };

  void onStep() override;
  void onDestroy() override { hands_.letGo(); }
  void feelLoad();
  /// Glances at the airspeed and climb dials when it is time, and reckons from the one and the
  /// altimeter the true and the equivalent airspeed; between glances reckons the climb by his seat.
  void readTheDials();
  /// Reads the altimeter and the compass, a little off.
  void glanceAtTheHeights();
  /// Between glances, moves those readings on by how he sees himself climb or sink, and turn.
  void reckonTheHeights();
  /// Degrees a second to the right that he sees the nose swing round, as the horizon shows him.
  float seenHeadingRate() const;
  /// Between glances, moves the airspeed he read on by how it went, and by how he has since moved
  /// the nose against the horizon.
  void reckonTheSpeed();
  /// s between his glances at the dials, at the least and the most, as busy as his eyes are.
  std::pair<float, float> glanceGap() const;
  /// m/s² that the airspeed grows by, as he judges it.
  void judgeAcceleration();
  /// Feels how fast the climb needle swings, by his seat, as he has learnt it to mislead him.
  void feelNeedleSwing();
  /// Learns how his seat misleads him, by the needle's pace, `read` m/s², between two glances at
  /// it `since` s apart.
  void judgeNeedleSwing(float read, float since);
  /// Judges his climb over a deck from his height above it as he sees it, `height` m, this step.
  void seeDeckRise(float height);
  /// The way from the ship's stern to its bow, as he sees it by its wake, or until he has, as he
  /// comes in `going`.
  Vec3 sternToBow(const Object& ship, Vec3 going);
  /// Degrees to the right of the runway or deck, which runs `runway` degrees, that he goes, as the
  /// spot he makes for, `fromSpot` m from him in the world, slides across the picture while he
  /// closes on it at `closing` m/s; `streaming` is that as the ground or the sea streaming past
  /// shows it.
  float seeSlide(Vec3 fromSpot, float runway, float closing, float streaming);
  /// Keeps in mind how the aircraft lay over the last reaction time, and misjudges anew, at each
  /// look, how fast it turns.
  void watchTheNose(std::int64_t now);
  Vec3 aimPoint() const;
  /// Where the gunsight draws the lead for this target, if it draws it: for a person, where it
  /// draws a lead near enough to where he sees the target to be its lead.
  std::optional<Vec3> leadCircle() const;
  void aim();
  void dive();
  /// Reads how the enemy he follows turns, as an eye does: smoothed, and a moment late.
  void judgeTurn();
  /// Radians a second to the right that the enemy he follows turns, as he judges it.
  float judgedTurnRate() const;
  /// The angle of attack that the g he feels tells him of, by his reckoning of the wing.
  float feltAlpha() const;
  /// Degrees of alpha that the horizon tells him of: how far the nose stands above the way he
  /// goes, as he reads the two; while the climb dial's needle swings, what the seat tells him.
  float attitudeAlpha() const;
  /// The angle of attack, for which he has no gauge: by the horizon where the wings are about
  /// level, by the g that he feels in a steep bank. Precise hands know it.
  float judgedAlpha() const;
  /// Close behind it: turns as it turns, and brings the sight onto the lead.
  void followTurn(Vec3 point);
  /// Learns how far his seat misleads him from where the sight hangs off the enemy at `point`.
  void learnSeat(Vec3 point);
  void flyCourse();
  /// Degrees: which way the runway or the deck that he rolls along runs, as he sees it against the
  /// nose. Precise hands know the nose's heading as it was set.
  float seenRunwayHeading();
  /// m above the ground, as he judges it taking off: by how the ground looks, and higher by the
  /// altimeter. Precise eyes know it.
  float seenHeightOverGround();
  void rollAndClimb();
  void approach();
  /// Judges anew where along the runway he is to touch down, by the spot's mark as the picture
  /// shows it against the runway.
  void seeTouchDown();
  /// Where nothing marks the spot: judges anew where along the runway lies the touchdown that he
  /// chose, by the runway as he sees it.
  void chooseTouchDown();
  void taxi();
  void steerOnGround(float heading);
  /// Banks towards the heading, as far as `from`, the heading that he goes by, lies off it.
  void turnTo(float heading, float steepestBank, float from);
  /// rad/s about his own axes that the aircraft turns, as he sees the nose move against the
  /// horizon: over the last reaction time, and a little off. Precise hands know it.
  Vec3 seenTurning() const;
  /// Which way he flies: for a person, where the nose points less the angle of attack that the
  /// g he feels tells him of. Precise hands know the path.
  Vec3 judgedPath() const;
  void bankTo(float degrees);
  /// Of the aileron, for each degree of bank to go.
  float rollGain() const;
  /// Of the angle of attack, for each degree that the target stands above the nose.
  float pitchGain() const;
  /// Of the angle of attack, for each g that the wing must bear at this speed.
  float degreesPerG() const;
  void climbAt(float rate);
  /// How the hand corrects what it sees of the angle: a firm one, or a gentle one that leans on
  /// where it remembers the stick sat.
  enum class Grip { Firm, Gentle };
  /// Holds the angle of attack as he judges it, by default as `judgedAlpha` does.
  void pullTo(float alpha, float pitchRate, std::optional<float> judged = {},
              Grip grip = Grip::Firm);
  void keepSpeed(float speed);
  /// Of what the stick gives at some 135 mph, what he takes it to give at `speed` m/s.
  float stickFirmness(float speed) const;
  /// rad/s that he takes the nose to settle at, turning, for each full stick, at `speed` m/s.
  float noseRate(float speed) const;
  /// Learns how far the nose answers the stick from how he sees it swing as his hand moves it;
  /// `speed` is the airspeed, m/s, as he reckons it.
  void seeTheNoseAnswer(float speed);

  Ref<SimAircraft> state_;
  Ref<SimAircraftControl> control_;
  Task task_ = Task::Stick;
  Course course_;
  Ref<Object> target_;
  bool leads_ = true;      ///< whether he aims for the guns' rounds or lays the nose on the target
  bool rolledIn_ = false;  ///< whether his dive is on its point
  float runwayHeading_ = 0;
  std::optional<float> landingHeading_;  ///< degrees, as he last saw the way he lands lie
  bool touchedDown_ = false;
  Stick stick_;
  Hands hands_;
  float lastSpeed_ = 0, acceleration_ = 0;
  /// Steps, and m that he sees himself above the deck he lands on, over the last half second.
  std::deque<std::pair<std::int64_t, float>> deckHeights_;
  /// Steps, and m in the world that he sees himself from the spot he lands on, over the last
  /// second: oldest first.
  std::deque<std::pair<std::int64_t, Vec3>> fromSpot_;
  std::optional<Vec3> lastVelocity_;  ///< m/s over the ground, a step ago
  Vec3 going_;                        ///< m/s through the air, as he took himself to go this step
  float feltLoad_ = 1;                ///< g that he feels in his seat, along the aircraft's up
  float seatBias_ = 0;                ///< g that he has learnt his seat to tell him too much
  Ref<Object> watched_;
  Vec3 markWay_;  ///< m to the target he steers for, as its mark shows it
  Sighting sighting_;
  Sighting deck_;                     ///< of the ship on which he lands
  RunwaySighting runway_;             ///< on land, of the runway on which he lands
  RunwaySighting deckLine_;           ///< at sea, of the deck on which he lands: its stern and bow
  std::optional<float> deckHeading_;  ///< degrees: which way he takes that deck to run
  std::optional<Vec3> sternToBow_;    ///< from that deck's stern to its bow, as its wake shows it
  Ref<SeenLine> landingOn_;           ///< that runway, if the spot lies on one
  Vec3 landingWay_ = kForward;        ///< which way along it he lands, as the map shows it
  float touchDownAt_ = 0;             ///< of the way along it, where he means to touch down
  float mapShare_ = 0;                ///< that, as he read it off the map
  float meansPast_ = 0;       ///< m past the runway's near end, where he chose to touch down
  Wander shareInThePicture_;  ///< how he misjudges that where the picture shows its mark
  bool clumsy_ = false;
  std::mt19937 luck_;
  std::mt19937 eye_;      ///< how he misreads the horizon
  std::mt19937 dials_;    ///< how he misreads the altimeter and the marks
  std::mt19937 sway_;     ///< how he misjudges how fast the nose moves
  std::mt19937 senses_;   ///< how he misfeels the g and misreads the speed, climb and bank
  std::mt19937 flow_;     ///< how he misjudges the ground or the sea streaming past
  std::mt19937 glances_;  ///< when he glances at the dials
  std::mt19937 map_;      ///< how he misreads the map
  std::mt19937 picture_;  ///< how he misjudges where a mark lies along the runway
  std::mt19937 roll_;     ///< how he misjudges the runway and his height as he takes off
  Wander runwayOff_, heightOff_;
  float groundAltitude_ = 0;         ///< m, as the altimeter showed it on the runway
  const Object* mapSpot_ = nullptr;  ///< the spot whose runway he last read off the map
  float mapMisread_ = 0;             ///< degrees that he misread its heading by
  Wander seatOff_, seatPart_, dialSpeed_, dialClimb_, flowPace_, flowWay_;
  float climbNeedle_ = 0;     ///< m/s: where the climb dial's needle stands
  float needleSwing_ = 0;     ///< m/s²: how fast he takes it to move
  float needleLags_ = 2;      ///< s: how late he takes it to follow the climb
  float seatSwing_ = 0;       ///< m/s²: its pace, as his seat alone tells it
  float seatSwingSince_ = 0;  ///< m/s: how far his seat tells him it has swung since his glance
  float seatMisleads_ = 0;    ///< m/s² of its pace that his glances show him more
  float climb_ = 0;           ///< m/s, as he takes it to be
  float glancedClimb_ = 0;    ///< m/s, as he read it at his last glance at the dial
  float reckonedClimb_ = 0;   ///< m/s: that, and what his seat has told him since
  /// m/s, as he reckoned them from the dial at his last glance at it, and since.
  float airspeed_ = 0, equivalent_ = 0;
  float glancedAirspeed_ = 0;    ///< m/s: the first, as he read it at that glance
  float equivalentPart_ = 1;     ///< of the first that the second is, as the altimeter showed it
  float glancedPitch_ = 0;       ///< degrees, nose up, as he saw it at that glance
  std::int64_t nextGlance_ = 0;  ///< the step of his next glance at the dials
  std::int64_t glancedAt_ = 0;   ///< the step of his last glance at them
  float speedTrend_ = 0;         ///< m/s², as his last two glances show him the speed change
  /// How the aircraft lay, at which step, over the last reaction time: oldest first.
  std::deque<std::pair<std::int64_t, Quat>> attitudes_;
  float misjudgedTurning_ = 1;  ///< times the rate that he sees
  Wander altimeter_;
  MarkReading mark_;               ///< of the target he steers for
  std::optional<float> altitude_;  ///< m, as he last read the altimeter, and reckoned since
  std::optional<float> heading_;   ///< degrees, as he last read the compass, and reckoned since
  float misjudged_ = 0;            ///< degrees
  float misread_ = 0;              ///< degrees that he misreads the heading by
  float misreadPitch_ = 0, misreadPitchTo_ = 0;  ///< degrees, and where that goes: of the horizon
  float misreadBank_ = 0, misreadBankTo_ = 0;    ///< likewise
  float meantBank_ = 0;  ///< degrees to the right: the bank he last set out to hold
  std::int64_t judgedAt_ = 0;
  const Object* judged_ = nullptr;      ///< whose turn he reads
  std::optional<Vec3> quarryVelocity_;  ///< m/s, as he judges it
  float velocitySince_ = 0;             ///< s since he last judged that
  Vec3 quarryTurn_;                     ///< its change, in m/s²
  Pull lastPull_;
  /// Radians that the lead lay right of and above the sight, at which step, over the last reaction
  /// time: oldest first.
  std::deque<std::pair<std::int64_t, Vec2>> sightOffsets_;
  std::optional<std::int64_t> firingSince_;  ///< the step at which the guns began to fire
  // What it has learnt to hold against steady errors.
  float alphaBias_ = 0, elevatorBias_ = 0, aileronBias_ = 0, throttleBias_ = 0.5f;
  /// rad/s that he takes the nose to settle at, turning, for each full stick where the stick is
  /// firm: his guess for every type, and then as he has seen it answer.
  float noseRate_ = 0;
  /// Where his hand reckons it put the stick, as the nose follows it and more slowly, and the
  /// nose's swing as he sees it more slowly; s for which the nose has answered fairly.
  float takenPull_ = 0, slowPull_ = 0, slowNose_ = 0, fairFor_ = 0;
  /// Over his moves of the stick, fading: the square of each, and each times the swing with it.
  float moveSum_ = 0, answerSum_ = 0;
};

}  // namespace skyrend
