/*
 * Gathers the touching pairs of a step and, in announce(), compares them with those of the step
 * before to tell listeners what is new, what goes on and which overlaps have ended. Pairs are
 * matched by a key of two fixture ids, through binary searches that need both lists sorted by it.
 * Contacts are told first, then overlaps, then projectile hits, and last the overlaps that ended.
 * Hits are remembered as overlaps, so a later step treats them alike.
 */
#include "engine/physics/world/touches.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/world/cluster.h"

namespace skyrend {
namespace {

constexpr auto kKey = [](const auto& pair) { return pair.key; };

/// An earlier listener may have hidden or destroyed it.
bool stillThere(Ref<Collider> collider) {
  return collider && collider->running() && !collider->doomed();
}

template <class Listener, class Tell>
void tellAbout(Collider& collider, const Tell& tell) {
  // The body is looked up before anyone is told, since a listener may change what the collider
  // belongs to. A body on the collider's own object is not told twice.
  const Ref<Body> body = collider.body();
  collider.object().notify<Listener>(tell);
  if (body && &body->object() != &collider.object()) body->object().notify<Listener>(tell);
}

void tellBoth(Collider& a, Collider& b, void (TriggerListener::*event)(Collider&)) {
  tellAbout<TriggerListener>(a, [&](TriggerListener& listener) { (listener.*event)(b); });
  tellAbout<TriggerListener>(b, [&](TriggerListener& listener) { (listener.*event)(a); });
}

void tellCollision(const Collision& collision, bool begins) {
  const auto event =
      begins ? &CollisionListener::onCollisionEnter : &CollisionListener::onCollisionStay;
  tellAbout<CollisionListener>(collision.own,
                               [&](CollisionListener& listener) { (listener.*event)(collision); });
}

}  // namespace

// Ids 7 and 3 give the key (3, 7) in either order.
Touches::Pair::Pair(const Fixture& a, const Fixture& b)
    : key(std::minmax(a.id, b.id)), a(a.collider), b(b.collider) {}

// Puts the lower id first and turns the normal to match, so that all points of a pair, which
// announceContacts() merges, have normals of one sense.
void Touches::addContact(const Fixture& a, const Fixture& b, const ContactPoint& point) {
  if (a.id > b.id) return addContact(b, a, {point.position, -point.normal});
  const Vec3 relativeVelocity =
      b.cluster->velocityAt(point.position) - a.cluster->velocityAt(point.position);
  contacts_.push_back({{a, b}, point, relativeVelocity});
}

void Touches::addOverlap(const Fixture& a, const Fixture& b) { overlaps_.emplace_back(a, b); }

void Touches::addHit(const Fixture& projectile, const Fixture& other, Vec3 place) {
  hits_.push_back({{projectile, other}, place});
}

void Touches::announce() {
  announceContacts();

  std::ranges::sort(overlaps_, {}, kKey);
  for (const Pair& pair : overlaps_) {
    if (stillThere(pair.a) && stillThere(pair.b)) announceOverlap(pair);
  }
  for (auto first = hits_.begin(); first != hits_.end();) {
    // A run of hits with the same projectile is one group; this relies on addHit() having received
    // them together.
    const auto last =
        std::find_if(first, hits_.end(), [&](const Hit& hit) { return hit.a != first->a; });
    announceHits({first, last});
    first = last;
  }
  // Only the Pair part of each hit is kept. This comes before announceLeaving(), which would
  // otherwise report every hit that continues as ended.
  overlaps_.insert(overlaps_.end(), hits_.begin(), hits_.end());
  std::ranges::sort(overlaps_, {}, kKey);
  announceLeaving();

  std::swap(contacts_, earlierContacts_);
  std::swap(overlaps_, earlierOverlaps_);
  contacts_.clear();
  overlaps_.clear();
  hits_.clear();
}

void Touches::announceContacts() {
  std::ranges::stable_sort(contacts_, {}, kKey);
  std::vector<ContactPoint> points;
  for (auto next = contacts_.begin(); next != contacts_.end();) {
    const Contact& first = *next;
    points.clear();
    // Gathers all points of one pair into one collision: keys (3, 7), (3, 7), (5, 9) give a
    // collision with two points and one with a single point. `next` moves past the group even if
    // the pair is then skipped.
    for (; next != contacts_.end() && next->key == first.key; ++next) points.push_back(next->point);
    if (!stillThere(first.a) || !stillThere(first.b)) continue;

    const bool begins = !std::ranges::binary_search(earlierContacts_, first.key, {}, kKey);
    tellCollision({*first.a, *first.b, first.relativeVelocity, points}, begins);
    // The second collider hears of the same collision from its own side, so normals and relative
    // velocity are reversed.
    for (ContactPoint& point : points) point.normal = -point.normal;
    tellCollision({*first.b, *first.a, -first.relativeVelocity, points}, begins);
  }
}

void Touches::announceOverlap(const Pair& pair) {
  const bool begins = !std::ranges::binary_search(earlierOverlaps_, pair.key, {}, kKey);
  tellBoth(*pair.a, *pair.b,
           begins ? &TriggerListener::onTriggerEnter : &TriggerListener::onTriggerStay);
}

// Moves the projectile back to each new hit while its listeners are told, then on to the end of
// its way. The body moves if there is one: with the body at z = 10, the projectile at 12 and a hit
// at 5, the offset is -2 and the body is put at 3. A projectile that a hit uses up stays at that
// hit, and further hits are dropped.
void Touches::announceHits(std::span<const Hit> hits) {
  Collider& projectile = *hits.front().a;
  const Ref<Body> body = projectile.body();
  Object& mover = body ? body->object() : projectile.object();
  const Vec3 offset = mover.position() - projectile.object().position();
  const Vec3 end = mover.position();
  const auto spent = [&] { return !stillThere(projectile) || (body && body->doomed()); };

  for (const Hit& hit : hits) {
    if (spent()) return;
    if (!stillThere(hit.b)) continue;
    const bool begins = !std::ranges::binary_search(earlierOverlaps_, hit.key, {}, kKey);
    if (begins) mover.setPosition(hit.place + offset);
    // Read back from the object, so that rounding in setPosition() is not mistaken for a
    // listener's move.
    const Vec3 placed = mover.position();
    announceOverlap(hit);
    if (mover.position() != placed) return;  // a listener has put it somewhere else
    if (!spent()) mover.setPosition(end);
  }
}

void Touches::announceLeaving() {
  for (const Pair& pair : earlierOverlaps_) {
    if (std::ranges::binary_search(overlaps_, pair.key, {}, kKey)) continue;
    // Unlike stillThere(), this does not ask whether the colliders run: one that was merely
    // disabled still gets its leave event.
    if (pair.a && pair.b && !pair.a->doomed() && !pair.b->doomed()) {
      tellBoth(*pair.a, *pair.b, &TriggerListener::onTriggerLeave);
    }
  }
}

}  // namespace skyrend
