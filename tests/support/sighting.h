#pragma once

#include <array>
#include <deque>
#include <random>

#include "engine/core.h"

namespace skyrend {

class SeenLine;

/// The HUD's marks as a person takes them in, glancing at the screen a few times a second: a mark
/// that his last glance or the one before showed him he sees, as the HUD itself counts a mark over
/// two pictures; a glance from before he last looked away counts for nothing. The marks are laid
/// out as for a picture, with or without a display to draw them on. Each pilot has his own glances.
class MarkGlances {
 public:
  /// Whether he sees a mark over the unit, glancing at the screen afresh if it is time to.
  bool marks(const Object& unit);

 private:
  struct Glance {
    double at = -kInfinity;  ///< s of game time
    std::vector<const Object*> marked;
  };
  Glance last_, before_;
};

/// A person's error of judgement, which wanders from one draw to the next over a few seconds
/// rather than jump from one look to the next.
struct Wander {
  float from = 0, to = 0;
  double drawnAt = -kInfinity;  ///< s of game time at which `to` was drawn

  /// As it stands at `now` s of game time, typically `typical` either way.
  float at(double now, float typical, std::mt19937& luck);
};

/// How a person reads an aircraft's or a place's marker: its bearing where its arrow points, or
/// where it stands in the picture, a degree or so off; its elevation against the horizon, half
/// that; and its range by its label or its size, a few hundredths off.
struct MarkReading {
  Wander bearing, elevation, range;

  /// m to the marked thing, as he reads the mark of what lies `way` m from him.
  Vec3 seen(Vec3 way, double now, std::mt19937& luck);
};

/// How a pilot judges what he watches.
struct Judging {
  double over = 0.75;        ///< s of looks from which he judges its motion
  double least = 0.3;        ///< s: over less, he cannot yet tell how it moves
  float rangeError = 0.05f;  ///< of the range, typically, as its marker's label tells it
  /// Of the range, typically, as its size in the picture tells it: a little better than at a glance
  /// as he watches it; his tracers show him more.
  float sizeError = 0.2f;
  /// Whether it is a spot on a ship, which he sees wherever the picture shows him any of the ship's
  /// bulk, though his own aircraft may hide the spot itself; and whose steady course lets a long
  /// look average out how he misjudges its range.
  bool ship = false;
};

/// What a pilot makes of an aircraft that he keeps his eye on, from nothing but what the screen
/// draws of it: where it lies from its picture's place in the view; how far off from its marker's
/// range label, a few hundredths off, or where no mark shows from how large it looks, a fifth or
/// so off until his tracers show him; which way it heads from which way its picture points, a few
/// degrees off close in and ever more as it shrinks with the range; and how fast and which way it
/// goes from how its place moved over the last moments (see `Judging`), as the range falls and the
/// picture crosses the view. His errors wander over seconds, not from one look to the next. What
/// the picture does not show him, off the view, behind the land or a cloud, and unmarked, he does
/// not see, nor one too small in the picture to make out (see `picks`): he goes by where he saw it
/// last, and for a few seconds by which way it went.
///
///     sighting.look(Clock::precise(), enemy, eye, velocity);
///     if (const std::optional<Vec3> velocity = sighting.velocity()) lead = *velocity * time;
class Sighting {
 public:
  explicit Sighting(std::uint32_t seed = 1, Judging judging = {})
      : luck_(seed), specks_(seed + 41), judging_(judging) {}

  /// Whether the picture shows the point to him: in the view, and not behind the land or a cloud.
  static bool showsAt(Vec3 point);
  /// Whether it shows him there a thing `across` m wide large enough to make out, a few pixels.
  static bool makesOut(Vec3 point, float across);
  /// Pixels of the picture that the thing's picture spans, its widest way as it lies in the view:
  /// none where the picture draws none of it, off the view, beyond the distance out to which its
  /// parts are drawn, or behind the land or a cloud.
  static float pixelsAcross(const Object& thing);
  /// Whether the sky lies behind the point as the camera sees it, not the land or the sea.
  static bool againstTheSky(Vec3 point);
  /// Whether the picture shows him the aircraft, as his glances over it take it in: one that
  /// covers a few pixels or more always, a speck of a pixel or two only now and then, and one of
  /// a given size more rarely against the land or the sea than against the sky.
  /// `now` is s of game time.
  bool picks(const Object& aircraft, double now);
  /// Whether the HUD marks the unit, as he sees it at his glances at the screen.
  bool marks(const Object& unit) { return glances_.marks(unit); }
  /// m, in the world: where the ship's bulk ends along its keel, first the end that he comes in
  /// over as he lands on its deck along `landingWay`: its stern.
  static std::array<Vec3, 2> shipsEnds(const Object& ship, Vec3 landingWay = kForward);
  /// Whether the picture shows him any of the ship, its bow, its middle or its stern, or the HUD
  /// its mark, as his glances take it in.
  static bool showsShip(const Object& ship, MarkGlances& glances);

  /// Takes a look, at `now` s of game time, from where his eye is and as he flies at `velocity`
  /// m/s. Another aircraft than the last one is seen afresh.
  void look(double now, const Object& aircraft, Vec3 eye, Vec3 velocity);
  /// He sees for `seconds` s where his tracers go by it, and so learns how far off it is.
  void seeTracers(float seconds);
  /// Of what he saw, nothing counts any longer.
  void forget();
  /// The one he last looked at; none if he forgot it.
  const Object* aircraft() const { return aircraft_; }
  /// Whether he has seen it since he began to look at it: until then he knows nothing of it.
  bool seen() const { return !seen_.empty(); }
  /// Whether the picture showed it, or its mark, to him at the last look.
  bool inSight() const { return inSight_; }
  /// s of game time since the picture last showed it to him.
  double unseenFor() const { return seen_.empty() ? kInfinity : lookedAt_ - seen_.back().at; }

  /// Where he takes it to be: where he last saw it, as he has come on since, and, for a few
  /// seconds after he lost it from sight, as far on as he saw it go.
  Vec3 position() const;
  /// m, as he takes it.
  float range() const;
  /// Of unit length: which way its picture points.
  Vec3 pointing() const { return pointing_; }
  /// Level, and of unit length: which way it heads as its picture points.
  Vec3 course() const;
  /// m/s; none until he has watched it for a moment.
  std::optional<Vec3> velocity() const;
  /// m/s at which the range falls; 0 until he has watched it for a moment.
  float closing() const;

 private:
  /// What one look told him. He reckons its motion by where it lay from him and how far he has
  /// come himself, which the world's shifts about the camera leave alone.
  struct Seen {
    double at;       ///< s of game time
    Vec3 way;        ///< m from his eye to it
    Vec3 travelled;  ///< m that he had flown since he began to watch it
    float error;     ///< of the range, as he misjudged it
    bool bySize;     ///< whether he judged the range by its size, with no label to read
  };

  /// m from his eye to where he took it to lie.
  Vec3 scaled(const Seen& seen) const;
  /// m: that, and how far he had flown since he began to watch it.
  Vec3 reckoned(const Seen& seen) const;
  /// The first and the last look of those over which he judges its motion, if they are far
  /// enough apart to tell.
  std::optional<std::pair<const Seen*, const Seen*>> span() const;

  /// Whether his last glance over the picture made the aircraft out, and when that was.
  struct Picked {
    Ref<const Object> aircraft;
    double at = -kInfinity;  ///< s of game time
    bool seen = false;
  };

  std::mt19937 luck_;
  std::mt19937 specks_;  ///< whether he makes a speck out at a glance
  Judging judging_;
  MarkGlances glances_;
  std::vector<Picked> picked_;
  const Object* aircraft_ = nullptr;
  std::deque<Seen> seen_;  ///< oldest first
  Vec3 eye_;
  Vec3 travelled_;       ///< m since he began to watch it
  double lookedAt_ = 0;  ///< s of game time of the last look
  float walkedOn_ = 0;   ///< of his error by its size that his tracers have shown him
  bool inSight_ = false;
  Vec3 pointing_ = kForward;
  Wander rangeError_, sizeError_, headingError_, pitchError_;
};

/// What a pilot makes of a runway that he comes in to land on, from nothing but its picture: its
/// two ends where the screen draws them, a fraction of a degree off, and so how steeply he looks
/// down at them, and how far off it lies by its size, a few hundredths off. Where an end is off
/// the view or hidden, he goes by where he saw it last. The runway stays put, so what he misjudged
/// of it then he misjudges still.
///
///     runway.look(Clock::precise(), line, landingWay, eye);
///     const Vec3 spot = runway.along(0.2f);
class RunwaySighting {
 public:
  explicit RunwaySighting(std::uint32_t seed = 1) : luck_(seed) {}

  /// The runway's centre line, landed on along `landingWay` (of the two ways it runs): he looks
  /// at it from his eye. Another runway than the last one is seen afresh.
  void look(double now, const SeenLine& runway, Vec3 landingWay, Vec3 eye);
  /// The deck of a ship, which he lines up on by its stern and bow as the picture shows them, and
  /// lands on over the stern. Where they are hidden, he goes by where he saw them last, though the
  /// ship steams on.
  void lookAtDeck(double now, const Object& ship, Vec3 landingWay, Vec3 eye);
  /// He took off from this runway, and so knows roughly where it lies before he sees it again.
  void remember(const SeenLine& runway) { remembered_ = &runway; }
  /// Of what he saw, nothing counts any longer; where he took off he still knows.
  void forget();
  /// Whether the picture has shown him any of it since he began to look.
  bool seen() const { return seen_; }
  /// Whether he has any idea where it lies: he has seen it, or took off from it. Until then, as
  /// after an air start, he must find it by a marker.
  bool known() const { return seen_ || (runway_ && runway_ == remembered_); }
  /// m: where he takes the point that lies that share of the way along the runway, from the end
  /// he comes in over, to be.
  Vec3 along(float share) const;
  /// Degrees: which way the runway runs, as he lands on it.
  float heading() const;
  /// The share of the way along the runway from the end he comes in over at which the point lies,
  /// by its own ends: where on it he means to touch down.
  static float shareAlong(const SeenLine& runway, Vec3 landingWay, Vec3 point);
  /// The runway nearest the point, if one runs within `reach` m of it.
  static Ref<SeenLine> nearest(Vec3 point, float reach);

 private:
  /// m, in the world: the end he comes in over first, and the other.
  static std::array<Vec3, 2> ends(const SeenLine& runway, Vec3 landingWay);

  /// Looks at what runs between the two ends, landed on from the first; a ship as a `whole`.
  void lookAt(double now, const void* what, std::array<Vec3, 2> points, Vec3 eye, bool whole);

  std::mt19937 luck_;
  MarkGlances glances_;
  const void* runway_ = nullptr;      ///< the runway's line, or the ship
  const void* remembered_ = nullptr;  ///< the runway that he took off from
  /// m from the sea's origin, which the world's shifts carry along: where each end was at his last
  /// look at it.
  std::array<Vec3, 2> ends_;
  bool seen_ = false;
  Wander range_;
  std::array<Wander, 2> bearing_, elevation_;
};

}  // namespace skyrend
