#pragma once

#include <vector>

namespace skyrend {

/// Observed things in the order of their joining, which keeps a run repeatable. Joining and leaving
/// take constant time; `T` keeps an `int rosterSlot` for that.
template <class T>
class Roster {
 public:
  void add(T& member) {
    member.rosterSlot = static_cast<int>(members_.size());
    members_.push_back(&member);
  }

  void remove(T& member) {
    members_[member.rosterSlot] = nullptr;
    hasGaps_ = true;
  }

  /// Good until the next one joins or leaves.
  const std::vector<T*>& all() {
    if (hasGaps_) closeGaps();
    return members_;
  }

 private:
  void closeGaps() {
    std::erase(members_, nullptr);
    int slot = 0;
    for (T* member : members_) member->rosterSlot = slot++;
    hasGaps_ = false;
  }

  std::vector<T*> members_;
  bool hasGaps_ = false;
};

}  // namespace skyrend
