#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/parallel.h"
#include "engine/scene/ref.h"

namespace skyrend {

/// The members of a job system, each with a slot of working values. A slot outlives its member, and
/// the next one to join starts from what was left there.
template <class Member, class Slot>
class JobSlots {
 public:
  void add(Member& member) {
    const auto free = std::ranges::find(entries_, Ref<Member>(), &Entry::member);
    (free != entries_.end() ? *free : entries_.emplace_back()).member = member;
  }

  /// Each function takes a member and its slot. `work` may run on the worker threads and sees the
  /// member as constant; `gather` and `scatter` run before and after it, and may touch the scene.
  template <class Gather, class Work, class Scatter>
  void run(Gather gather, Work work, Scatter scatter) {
    run(
        gather, [] {}, work, scatter);
  }
  /// The same, with `between()` on the main thread once all are gathered.
  template <class Gather, class Between, class Work, class Scatter>
  void run(Gather gather, Between between, Work work, Scatter scatter) {
    constexpr int kBatch = 10;
    // A slot's work is a few hundred instructions: for fewer slots than this, waking the workers
    // and waiting for the last of them costs the main thread more than doing it all itself.
    constexpr int kWorthWaking = 1000;
    for (Entry& entry : entries_) {
      if (entry.member) gather(*entry.member, entry.slot);
    }
    between();
    const int count = static_cast<int>(entries_.size());
    const auto workOn = [this, &work](int i) {
      if (const Member* member = entries_[i].member.get()) work(*member, entries_[i].slot);
    };
    if (count < kWorthWaking) {
      for (int i = 0; i < count; ++i) workOn(i);
    } else {
      parallelFor(count, kBatch, workOn);
    }
    for (const Entry& entry : entries_) {
      if (entry.member) scatter(*entry.member, entry.slot);
    }
  }

 private:
  struct Entry {
    Ref<Member> member;
    Slot slot{};
  };

  std::vector<Entry> entries_;
};

}  // namespace skyrend
