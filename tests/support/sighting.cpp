#include "support/sighting.h"

#include "engine/loop/seen_line.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_of_sight.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/core/layers.h"
#include "game/core/sea_level.h"

namespace skyrend {
namespace {

// s over which an error goes from one draw to the next. A misjudged range that changed faster
// would show him the enemy speeding up and slowing down, and turning where it flies straight.
constexpr double kWanders = 8;
// Degrees, typically, by which he misjudges which way it points from how its wings and fuselage
// lie: close in, a few; as it shrinks with the range, more and more, until a speck shows him
// hardly more than where it is.
constexpr float kAspectError = 3, kAspectErrorPerKm = 15, kMostAspectError = 45;
constexpr double kTakesInTheScreen = 0.25;  // s of game time between his glances over it

// Pixels that an aircraft's picture spans against the sky: from the most he always makes it out,
// below the least never, and in between at some glances, the more often the larger it is. A dark
// aircraft stands out less against the land or the sea: there it must span more.
constexpr float kAlwaysMadeOut = 3, kNeverMadeOut = 1;
constexpr float kStandsOutOverLand = 0.5f;  // of how it stands out against the sky
// m beyond the thing within which he takes hills to stand behind it, above the horizon.
constexpr float kHillsBehind = 30000;

/// Widens the box, in the frame's own units, to take in the part's mesh.
void enclose(Bounds& box, const Object& frame, const MeshRenderer& part) {
  const Bounds& mesh = part.mesh->bounds();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at((corner & 1 ? mesh.high : mesh.low).x, (corner & 2 ? mesh.high : mesh.low).y,
                  (corner & 4 ? mesh.high : mesh.low).z);
    const Vec3 own = frame.pointToLocal(part.object().pointToWorld(at));
    box.low = glm::min(box.low, own);
    box.high = glm::max(box.high, own);
  }
}

}  // namespace

float Wander::at(double now, float typical, std::mt19937& luck) {
  std::normal_distribution<float> draw(0, typical);
  if (now - drawnAt > 2 * kWanders) {
    from = draw(luck);
    to = draw(luck);
    drawnAt = now;
  }
  while (now - drawnAt > kWanders) {
    from = std::exchange(to, draw(luck));
    drawnAt += kWanders;
  }
  const auto part = static_cast<float>((now - drawnAt) / kWanders);
  return blend(from, to, part * part * (3 - 2 * part));  // with no sudden change of pace
}

Vec3 MarkReading::seen(Vec3 way, double now, std::mt19937& luck) {
  constexpr float kBearingOff = 1;       // degrees, typically
  constexpr float kElevationOff = 0.5f;  // degrees, typically: against the horizon
  constexpr float kRangeOff = 0.05f;     // of the range, typically
  const float bearingSeen = atan2Deg(way.x, way.z) + bearing.at(now, kBearingOff, luck);
  const float elevationSeen =
      atan2Deg(way.y, glm::length(horizontal(way))) + elevation.at(now, kElevationOff, luck);
  const float rangeSeen = glm::length(way) * (1 + range.at(now, kRangeOff, luck));
  const float level = rangeSeen * cosDeg(elevationSeen);
  return {level * sinDeg(bearingSeen), rangeSeen * sinDeg(elevationSeen),
          level * cosDeg(bearingSeen)};
}

bool Sighting::showsAt(Vec3 point) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return false;
  const Vec3 place = camera->worldToViewport(point);
  const bool inView = place.z > 0 && place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1;
  return inView && LineOfSight::clear(camera->object().position(), point);
}

bool Sighting::makesOut(Vec3 point, float across) {
  constexpr float kLeastPixels = 2;
  const Ref<Camera> camera = Camera::main();
  if (!camera || !showsAt(point)) return false;
  const float range = std::max(distance(camera->object().position(), point), 1.f);
  const float pixelsPerRadian = camera->pixelRect().height / (2 * tanDeg(camera->fieldOfView / 2));
  return across / range * pixelsPerRadian >= kLeastPixels;
}

float Sighting::pixelsAcross(const Object& thing) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return 0;
  const Vec3 eye = camera->object().position();
  // The box, in the thing's own frame, of the parts that the picture draws at this distance.
  Bounds box;
  for (const Ref<MeshRenderer> part : thing.allBelow<MeshRenderer>()) {
    if (!part->mesh || !part->enabled() || !part->object().active() || !camera->sees(*part))
      continue;
    const float away = distance(eye, part->object().position());
    if (away < part->minDistance || away > part->maxDistance) continue;
    enclose(box, thing, *part);
  }
  if (!(box.low.x <= box.high.x)) return 0;
  const Vec3 middle = (box.low + box.high) / 2.f;
  if (!showsAt(thing.pointToWorld(middle))) return 0;
  // Its span, its length and its height, each across its middle, as the picture draws them.
  float widest = 0;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 half(0);
    half[axis] = (box.high[axis] - box.low[axis]) / 2;
    const Vec3 from = camera->worldToScreen(thing.pointToWorld(middle - half));
    const Vec3 to = camera->worldToScreen(thing.pointToWorld(middle + half));
    if (from.z > 0 && to.z > 0) widest = std::max(widest, distance(Vec2(from), Vec2(to)));
  }
  return widest;
}

bool Sighting::againstTheSky(Vec3 point) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return true;
  const Vec3 way = normalized(point - camera->object().position());
  // Below the horizon lies the land or the sea; above it, the sky, unless hills rise behind.
  if (way.y < 0) return false;
  return !Physics::raycast(point, way, kHillsBehind, layers::kGroundMask);
}

bool Sighting::picks(const Object& aircraft, double now) {
  std::erase_if(picked_, [](const Picked& picked) { return !picked.aircraft; });
  auto found = std::ranges::find(picked_, &aircraft,
                                 [](const Picked& picked) { return picked.aircraft.get(); });
  if (found == picked_.end()) {
    found = picked_.insert(picked_.end(), Picked{&aircraft});
  }
  // A new game's clock starts again from nought.
  if (now - found->at >= kTakesInTheScreen || now < found->at) {
    // A point on a vehicle, such as the one he dives on, he sees by the vehicle's picture.
    const Ref<Body> body = aircraft.getAbove<Body>();
    const float pixels = pixelsAcross(body ? body->object() : aircraft);
    const float standsOut =
        pixels * (pixels > 0 && againstTheSky(aircraft.position()) ? 1 : kStandsOutOverLand);
    const float chance = clamp01((standsOut - kNeverMadeOut) / (kAlwaysMadeOut - kNeverMadeOut));
    found->seen = std::uniform_real_distribution<float>(0, 1)(specks_) < chance;
    found->at = now;
  }
  // What he made out at his glance he follows until the next, while the picture still has it.
  return found->seen && showsAt(aircraft.position());
}

bool MarkGlances::marks(const Object& unit) {
  const double now = Clock::now();
  // A new game's clock starts again from nought.
  if (now - last_.at >= kTakesInTheScreen || now < last_.at) {
    Overlay::labels();
    // What he saw before he looked away for longer than between two glances he no longer sees.
    const bool lookedAway = !(now - last_.at < 2 * kTakesInTheScreen && now >= last_.at);
    before_ = lookedAway ? Glance{} : std::move(last_);
    last_ = {now, HUDHightLightScript::markedInThisPicture()};
  }
  const auto showed = [&](const Glance& glance) {
    return std::ranges::count(glance.marked, &unit) > 0;
  };
  return showed(last_) || showed(before_);
}

std::array<Vec3, 2> Sighting::shipsEnds(const Object& ship, Vec3 landingWay) {
  Bounds box = Bounds::between({}, {});  // m, from its middle; its keel runs along z
  for (const Ref<MeshRenderer> part : ship.allBelow<MeshRenderer>()) {
    if (part->mesh) enclose(box, ship, *part);
  }
  std::array ends{ship.pointToWorld(kForward * box.low.z),
                  ship.pointToWorld(kForward * box.high.z)};
  if (glm::dot(ends[1] - ends[0], landingWay) < 0) std::swap(ends[0], ends[1]);
  return ends;
}

bool Sighting::showsShip(const Object& ship, MarkGlances& glances) {
  // Its marker the HUD draws over his own aircraft, which from behind hides the ship ahead.
  if (glances.marks(ship)) return true;
  const auto [stern, bow] = shipsEnds(ship);
  return showsAt(stern) || showsAt(bow) || showsAt((stern + bow) / 2.f);
}

void Sighting::look(double now, const Object& aircraft, Vec3 eye, Vec3 velocity) {
  const auto since = static_cast<float>(now - lookedAt_);
  if (std::exchange(aircraft_, &aircraft) != &aircraft) {
    seen_.clear();
    travelled_ = {};
    walkedOn_ = 0;
  } else {
    travelled_ += velocity * since;
    // What his tracers showed him of its range he loses again as it wanders off.
    walkedOn_ *= std::exp(-since / static_cast<float>(kWanders));
  }
  lookedAt_ = now;
  eye_ = eye;
  // Its mark the HUD draws where the picture does not show it, through a cloud, or at the edge
  // of the view for one beyond it; the mark tells him where it is, but not which way it points.
  const bool marked = marks(aircraft);
  const Ref<Body> ship = judging_.ship ? aircraft.getAbove<Body>() : nullptr;
  const bool pictured = ship ? showsAt(aircraft.position()) || showsShip(ship->object(), glances_)
                             : picks(aircraft, now);
  inSight_ = pictured || marked;
  if (!inSight_) return;
  // Lost from sight for longer than he judges its motion over, he must watch it afresh to tell
  // how it moves now.
  if (!seen_.empty() && now - seen_.back().at > judging_.over) seen_.clear();
  // The marker's label gives the range; without one, he has only its size to go by, until his
  // tracers show him better.
  const float error = marked ? rangeError_.at(now, judging_.rangeError, luck_)
                             : sizeError_.at(now, judging_.sizeError, luck_);
  seen_.push_back({now, aircraft.position() - eye, travelled_, error, !marked});
  while (seen_.size() > 1 && now - seen_[1].at >= judging_.over) seen_.pop_front();
  if (!pictured) return;
  const float range = length(seen_.back().way) / 1000;
  const float aspect = std::min(kAspectError + kAspectErrorPerKm * range, kMostAspectError);
  // Drawn of unit size, so that the error follows the range as it changes.
  const float heading = aspect * headingError_.at(now, 1, luck_);
  const float pitch = aspect * pitchError_.at(now, 1, luck_);
  pointing_ = aircraft.directionToWorld(fromEuler(pitch, heading, 0) * kForward);
}

void Sighting::seeTracers(float seconds) {
  constexpr float kWalksThemOnIn = 1;  // s
  walkedOn_ += (1 - walkedOn_) * (1 - std::exp(-seconds / kWalksThemOnIn));
}

void Sighting::forget() {
  aircraft_ = nullptr;
  seen_.clear();
  inSight_ = false;
}

Vec3 Sighting::scaled(const Seen& seen) const {
  // A ship's steady course lets a long look average his misjudged range out. An aircraft he
  // takes to be as far off as he judges it now, and so were all his looks at it: a misjudged
  // range, or what his tracers show him of it, then shows him no motion of its own.
  const Seen& judged = judging_.ship ? seen : seen_.back();
  return seen.way * (1 + judged.error * (judged.bySize ? 1 - walkedOn_ : 1));
}

Vec3 Sighting::reckoned(const Seen& seen) const { return seen.travelled + scaled(seen); }

Vec3 Sighting::position() const {
  // Lost from sight, it goes on as he saw it go, for as long as he can picture that.
  constexpr double kPictures = 3;  // s
  if (seen_.empty()) return eye_;
  const Vec3 last = eye_ + reckoned(seen_.back()) - travelled_;
  const std::optional<Vec3> going = inSight_ ? std::nullopt : velocity();
  if (!going) return last;
  return last + *going * static_cast<float>(std::min(unseenFor(), kPictures));
}

float Sighting::range() const { return distance(position(), eye_); }

Vec3 Sighting::course() const {
  const Vec3 level = horizontal(pointing_);
  return length(level) > 0 ? normalized(level) : kForward;
}

std::optional<std::pair<const Sighting::Seen*, const Sighting::Seen*>> Sighting::span() const {
  if (seen_.empty() || seen_.back().at - seen_.front().at < judging_.least) return std::nullopt;
  return std::pair(&seen_.front(), &seen_.back());
}

std::optional<Vec3> Sighting::velocity() const {
  const auto looks = span();
  if (!looks) return std::nullopt;
  const auto [first, last] = *looks;
  return (reckoned(*last) - reckoned(*first)) / static_cast<float>(last->at - first->at);
}

float Sighting::closing() const {
  const auto looks = span();
  if (!looks) return 0;
  const auto [first, last] = *looks;
  const float fallen = length(scaled(*first)) - length(scaled(*last));
  return fallen / static_cast<float>(last->at - first->at);
}

std::array<Vec3, 2> RunwaySighting::ends(const SeenLine& runway, Vec3 landingWay) {
  std::array ends{runway.object().pointToWorld(runway.from),
                  runway.object().pointToWorld(runway.to)};
  if (glm::dot(ends[1] - ends[0], landingWay) < 0) std::swap(ends[0], ends[1]);
  return ends;
}

float RunwaySighting::shareAlong(const SeenLine& runway, Vec3 landingWay, Vec3 point) {
  const auto [first, last] = ends(runway, landingWay);
  const Vec3 way = horizontal(last - first);
  const float length = glm::length(way);
  return length > 0 ? glm::dot(horizontal(point - first), way) / (length * length) : 0;
}

Ref<SeenLine> RunwaySighting::nearest(Vec3 point, float reach) {
  Ref<SeenLine> found;
  float best = reach;
  for (const Ref<SeenLine> line : Scene::all<SeenLine>()) {
    if (line->what != "runway") continue;
    const Vec3 from = line->object().pointToWorld(line->from);
    const Vec3 way = line->object().pointToWorld(line->to) - from;
    const float share = clamp01(glm::dot(point - from, way) / std::max(glm::dot(way, way), 1.f));
    const float off = distance(point, from + way * share);
    if (off < best) {
      best = off;
      found = line;
    }
  }
  return found;
}

void RunwaySighting::look(double now, const SeenLine& runway, Vec3 landingWay, Vec3 eye) {
  lookAt(now, &runway, ends(runway, landingWay), eye, false);
}

void RunwaySighting::lookAtDeck(double now, const Object& ship, Vec3 landingWay, Vec3 eye) {
  lookAt(now, &ship, Sighting::shipsEnds(ship, landingWay), eye, true);
}

void RunwaySighting::lookAt(double now, const void* what, std::array<Vec3, 2> points, Vec3 eye,
                            bool whole) {
  // He sees closely where each end lies in the picture, and so how steeply he looks down at it;
  // how far off the whole runway lies he judges by its size.
  constexpr float kBearingOff = 0.3f;    // degrees, typically
  constexpr float kElevationOff = 0.2f;  // degrees, typically: against the horizon
  constexpr float kRangeOff = 0.03f;     // of the range, typically
  if (std::exchange(runway_, what) != what) seen_ = false;
  const float range = range_.at(now, kRangeOff, luck_);
  bool shown[] = {Sighting::showsAt(points[0]), Sighting::showsAt(points[1])};
  // A ship he sees whole or not at all: the two ends of one that steams on, seen at different
  // times, would show him a line that it never ran along.
  if (whole) shown[0] = shown[1] = Sighting::showsShip(*static_cast<const Object*>(what), glances_);
  const bool fresh = !seen_ && (shown[0] || shown[1] || what == remembered_);
  for (std::size_t i = 0; i < 2; ++i) {
    // Until the picture first shows him the runway he knows it only if he took off from it, and
    // goes by where he remembers it; after an air start, not at all.
    if (!fresh && !shown[i]) continue;
    const Vec3 way = points[i] - eye;
    const float bearing = atan2Deg(way.x, way.z) + bearing_[i].at(now, kBearingOff, luck_);
    const float elevation =
        atan2Deg(way.y, glm::length(horizontal(way))) + elevation_[i].at(now, kElevationOff, luck_);
    const float judged = glm::length(way) * (1 + range);
    const float level = judged * cosDeg(elevation);
    const Vec3 misseen =
        Vec3(level * sinDeg(bearing), judged * sinDeg(elevation), level * cosDeg(bearing)) - way;
    ends_[i] = points[i] + misseen - seaLevelOrigin();
  }
  seen_ = seen_ || shown[0] || shown[1];
}

void RunwaySighting::forget() {
  runway_ = nullptr;
  seen_ = false;
}

Vec3 RunwaySighting::along(float share) const {
  return seaLevelOrigin() + ends_[0] + (ends_[1] - ends_[0]) * share;
}

float RunwaySighting::heading() const {
  const Vec3 way = ends_[1] - ends_[0];
  return atan2Deg(way.x, way.z);
}

}  // namespace skyrend
