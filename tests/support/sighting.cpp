#include "support/sighting.h"

namespace skyrend {
namespace {

// s over which an error goes from one draw to the next. A misjudged range that changed faster
// would show him the enemy speeding up and slowing down, and turning where it flies straight.
constexpr double kWanders = 8;
constexpr float kHeadingError = 3;  // degrees, typically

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

void Sighting::look(double now, const Object& aircraft, Vec3 eye, Vec3 velocity) {
  if (std::exchange(aircraft_, &aircraft) != &aircraft) seen_.clear();
  travelled_ =
      seen_.empty() ? Vec3() : travelled_ + velocity * static_cast<float>(now - seen_.back().at);
  eye_ = eye;
  const Vec3 way =
      (aircraft.position() - eye) * (1 + rangeError_.at(now, judging_.rangeError, luck_));
  seen_.push_back({now, way, travelled_ + way});
  while (seen_.size() > 1 && now - seen_[1].at >= judging_.over) seen_.pop_front();
  pointing_ = fromEuler(0, headingError_.at(now, kHeadingError, luck_), 0) * aircraft.forward();
}

void Sighting::forget() {
  aircraft_ = nullptr;
  seen_.clear();
}

Vec3 Sighting::position() const { return eye_ + (seen_.empty() ? Vec3() : seen_.back().way); }

float Sighting::range() const { return seen_.empty() ? 0 : length(seen_.back().way); }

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
  return (last->reckoned - first->reckoned) / static_cast<float>(last->at - first->at);
}

float Sighting::closing() const {
  const auto looks = span();
  if (!looks) return 0;
  const auto [first, last] = *looks;
  const float fallen = length(first->way) - length(last->way);
  return fallen / static_cast<float>(last->at - first->at);
}

}  // namespace skyrend
