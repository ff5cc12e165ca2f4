#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace skyrend {

/// Observed things in the order of their joining, which keeps a run repeatable. Joining takes
/// constant time and leaving a binary search; `T` keeps a `std::uint64_t rosterNumber` for that.
///
/// A leaver's place is closed at the next look at all: of the thousands of rounds in a battle,
/// some leave in every step, and each that stays keeps its number, so that closing the places
/// reads the roster alone and not every member.
template <class T>
class Roster {
 public:
  void add(T& member) {
    member.rosterNumber = ++joined_;
    members_.push_back(&member);
    numbers_.push_back(member.rosterNumber);
  }

  void remove(T& member) {
    const auto place = std::ranges::lower_bound(numbers_, member.rosterNumber);
    if (place == numbers_.end() || *place != member.rosterNumber) return;
    members_[static_cast<std::size_t>(place - numbers_.begin())] = nullptr;
    hasGaps_ = true;
  }

  /// Good until the next one joins or leaves.
  const std::vector<T*>& all() {
    if (hasGaps_) closeGaps();
    return members_;
  }

 private:
  void closeGaps() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (!members_[i]) continue;
      members_[kept] = members_[i];
      numbers_[kept++] = numbers_[i];
    }
    members_.resize(kept);
    numbers_.resize(kept);
    hasGaps_ = false;
  }

  std::vector<T*> members_;
  std::vector<std::uint64_t> numbers_;  ///< each member's, in the same order, and so rising
  std::uint64_t joined_ = 0;
  bool hasGaps_ = false;
};

}  // namespace skyrend
