#pragma once

#include <utility>
#include <vector>

#include "engine/physics/listeners.h"
#include "engine/physics/world/fixture.h"

namespace skyrend {

/// Collects the pairs that touch in a step and tells the listeners what began, goes on and ended.
class Touches {
 public:
  /// The normal points out of `b`.
  void addContact(const Fixture& a, const Fixture& b, const ContactPoint& point);
  void addOverlap(const Fixture& a, const Fixture& b);
  /// A projectile's hits come together, the nearest first. `place` is where its object then stood.
  void addHit(const Fixture& projectile, const Fixture& other, Vec3 place);

  /// Listeners may change anything meanwhile.
  void announce();

 private:
  struct Pair {
    Pair(const Fixture& a, const Fixture& b);

    std::pair<std::uint64_t, std::uint64_t> key;  ///< the same whichever comes first
    Ref<Collider> a;
    Ref<Collider> b;
  };
  struct Contact : Pair {
    ContactPoint point;
    Vec3 relativeVelocity;
  };
  struct Hit : Pair {
    Vec3 place;
  };

  void announceContacts();
  void announceOverlap(const Pair& pair);
  void announceHits(std::span<const Hit> hits);
  void announceLeaving();

  std::vector<Contact> contacts_, earlierContacts_;
  std::vector<Pair> overlaps_, earlierOverlaps_;
  std::vector<Hit> hits_;
};

}  // namespace skyrend
