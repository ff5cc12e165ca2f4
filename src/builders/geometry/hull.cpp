/*
 * Turns a short list of cross-sections into a continuous body that can be measured at any z. A
 * query finds the span around z, interpolates width, top and bottom separately with slopes that
 * neighbouring spans share, and then bends the result into a superelliptic outline for a given
 * angle. The two angle functions invert that outline, so they must change together with it.
 * Throughout, z falls from the first section to the last.
 */
#include "builders/geometry/hull.h"

namespace skyrend {
namespace {

constexpr float kClosestRings = 0.004f;  // m

// A negative base with a fractional exponent would give NaN, so the power is taken of the
// magnitude and the sign put back.
float signedPower(float x, float exponent) {
  return std::copysign(std::pow(std::abs(x), exponent), x);
}

/// A quarter of an ellipse, from its tip (0) to its widest (1).
float dome(float fraction) { return std::sqrt(1 - square(1 - clamp01(fraction))); }

}  // namespace

Hull::Hull(std::vector<HullSection> sections, float boxiness, float x)
    : sections_(std::move(sections)), boxiness_(boxiness), x_(x) {
  if (sections_.size() < 2) throw ContentError("a hull needs at least two sections");
  // Equal z is refused as well, since slope divides by the distance between neighbours.
  if (std::ranges::adjacent_find(sections_, std::less_equal(), &HullSection::z) !=
      sections_.end()) {
    throw ContentError("a hull's sections must run from front to back");
  }
}

HullSection Hull::at(float z) const {
  std::size_t span = 0;
  while (span + 2 < sections_.size() && z < sections_[span + 1].z) ++span;
  const float fraction = fractionOf(sections_[span].z, sections_[span + 1].z, z);
  return {clamp(z, back(), front()), faired(&HullSection::halfWidth, span, fraction),
          faired(&HullSection::top, span, fraction), faired(&HullSection::bottom, span, fraction)};
}

float Hull::faired(float HullSection::*measure, std::size_t span, float fraction) const {
  const HullSection& a = sections_[span];
  const HullSection& b = sections_[span + 1];
  const float rise = b.*measure - a.*measure;
  const float run = a.z - b.z;
  // Next to a rounded end the curve leaves the tip at a right angle to the axis.
  if (a.halfWidth == 0) {
    // The dome arrives level and the straight line arrives at the span's mean slope, so mixing in
    // a share of `lean` matches the next section's slope. The cap of 0.5 keeps the tip mostly
    // dome.
    const float lean = std::min(slope(measure, span + 1) * run / (rise == 0 ? 1 : rise), 0.5f);
    return a.*measure + rise * blend(dome(fraction), fraction, lean);
  }
  if (b.halfWidth == 0) {
    const float lean = std::min(slope(measure, span) * run / (rise == 0 ? 1 : rise), 0.5f);
    return b.*measure - rise * blend(dome(1 - fraction), 1 - fraction, lean);
  }
  const float rest = 1 - fraction;
  // The second term vanishes at both sections, so it bends the curve to their slopes without
  // moving their measures.
  return a.*measure + rise * smoothFraction(0, 1, fraction) +
         run * fraction * rest *
             (slope(measure, span) * rest - slope(measure, span + 1) * fraction);
}

float Hull::slope(float HullSection::*measure, std::size_t index) const {
  const auto secant = [&](std::size_t i) {
    return (sections_[i + 1].*measure - sections_[i].*measure) /
           (sections_[i].z - sections_[i + 1].z);
  };
  if (index == 0) return secant(0);
  if (index + 1 == sections_.size()) return secant(index - 1);
  const float before = secant(index - 1);
  const float after = secant(index);
  // The harmonic mean: slopes of 1 and 3 give 1.5. At a peak, a dip or a level stretch the slope
  // is 0, which keeps the curve from overshooting.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vec3 Hull::point(const HullSection& section, float angle) const {
  const float exponent = 2 / boxiness_;
  return {x_ + section.halfWidth * signedPower(sinDeg(angle), exponent),
          section.middle() + section.halfHeight() * signedPower(cosDeg(angle), exponent),
          section.z};
}

float Hull::angleAtOffset(float z, float offset) const {
  // Undoes the sine in point: at boxiness 4, halfway out gives asin(0.25), about 14.5 degrees.
  return std::asin(std::pow(fractionOf(0, at(z).halfWidth, offset), boxiness_ / 2)) * kRadToDeg;
}

float Hull::angleAtRise(float rise) const {
  return std::acos(signedPower(clamp(rise, -1, 1), boxiness_ / 2)) * kRadToDeg;
}

std::vector<float> Hull::stations(float from, float to, float spacing) const {
  std::vector<float> places{from, to};
  for (std::size_t span = 0; span + 1 < sections_.size(); ++span) {
    const HullSection& a = sections_[span];
    const HullSection& b = sections_[span + 1];
    const bool rounded = a.halfWidth == 0 || b.halfWidth == 0;
    const int steps = std::max(rounded ? 5 : 1, roundToInt((a.z - b.z) / spacing + 0.5f));
    for (int step = 0; step < steps; ++step) {
      float fraction = static_cast<float>(step) / static_cast<float>(steps);
      // Squaring crowds the rings towards the tip: five steps start at 0, 0.04, 0.16, 0.36 and
      // 0.64 of the span.
      if (rounded) fraction = a.halfWidth == 0 ? square(fraction) : 1 - square(1 - fraction);
      const float z = blend(a.z, b.z, fraction);
      // Both limits are in the list already, and a ring within 4 mm of one would only add a
      // sliver.
      if (z < from - kClosestRings && z > to + kClosestRings) places.push_back(z);
    }
  }
  std::ranges::sort(places, std::greater());
  return places;
}

}  // namespace skyrend
