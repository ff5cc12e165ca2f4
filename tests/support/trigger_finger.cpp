#include "support/trigger_finger.h"

#include "support/hands.h"

namespace skyrend {
namespace {

// s: the looks over which he sees which way the sight moves. Shorter, one unsteady frame would
// decide it; longer, he would see a swing that has long since turned.
constexpr double kJudgesMotionOver = 0.15;
// s between looks, after which what he saw before no longer tells him how the sight moves.
constexpr double kLongestGlance = 0.25;
constexpr double kSameMoment = 1e-4;  // s: looks a step apart differ by more, times by less

bool onIt(Vec2 off, float cone) { return length(off) < cone; }

/// Whether the sight, going on from `from` at `motion` degrees a second, comes within the cone
/// between `soonest` and `latest` s from now.
bool comesOn(Vec2 from, Vec2 motion, float soonest, float latest, float cone) {
  const Vec2 first = from + motion * soonest;
  const Vec2 along = motion * (latest - soonest);
  const float travel = dot(along, along);
  const float nearest = travel > 0 ? clamp01(-dot(first, along) / travel) : 0;
  return onIt(first + along * nearest, cone);
}

}  // namespace

bool TriggerFinger::look(double now, const Look& look) {
  if (!looks_.empty() &&
      (looks_.back().second.enemy != look.enemy || now - looks_.back().first > kLongestGlance)) {
    forget();
  }
  looks_.emplace_back(now, look);
  const double seenAt = now - Hands::kReaction + kSameMoment;
  while (looks_.size() > 1 && looks_[1].first <= seenAt - kJudgesMotionOver) looks_.pop_front();
  // The last look old enough for his hand to answer, and one from a moment before it.
  const auto seen = std::ranges::find_if(looks_, [&](const auto& it) { return it.first > seenAt; });
  if (seen == looks_.begin()) return false;
  const auto& [then, sight] = *std::prev(seen);
  if (onIt(sight.off, sight.cone)) return true;
  const auto& [before, earlier] = looks_.front();
  if (then - before < kJudgesMotionOver / 2) return false;
  const Vec2 motion = (sight.off - earlier.off) / static_cast<float>(then - before);
  // Closing on it, he presses so that his shortest burst meets the sight's coming on, which it
  // does once his finger can act.
  return dot(motion, sight.off) < 0 && comesOn(sight.off, motion, Hands::kReaction,
                                               Hands::kReaction + Hands::kShortest, sight.cone);
}

}  // namespace skyrend
