/*
 * Turns the canopy's sheet values into one hump whose surface can be asked for at a z and an
 * angle. z falls towards the tail, so a stretch runs from a larger z to a smaller one. A point
 * blends between the sill, where the hump's half width meets the hull, and the crown height above
 * it; the mesh samples such points on rings spaced by stations().
 */
#include "builders/aircraft/model/canopy_shape.h"

namespace skyrend {
namespace {

constexpr float kHoodLength = 0.85f;  // m
constexpr float kWidest = 0.93f;      // of the fuselage

}  // namespace

CanopyShape::CanopyShape(const Airframe& frame)
    : front(frame.z(frame.sheet.canopy.at)),
      screenEnd(front - frame.sheet.canopy.screen),
      back(front - frame.sheet.canopy.length),
      spineEnd(std::min(back, frame.z(frame.sheet.canopy.spine))),
      fuselage_(frame.fuselage),
      sheet_(frame.sheet.canopy) {
  // Set here because it needs `back`, which is declared, and so initialised, after it.
  hoodEnd = sheet_.style == CanopyStyle::Framed ? std::max(back, screenEnd - kHoodLength) : back;
}

float CanopyShape::halfWidth(float z) const {
  const float intoScreen = fractionOf(front, screenEnd, z);
  const float intoTaper = fractionOf(back + sheet_.taper, back, z);
  float width = sheet_.halfWidth * blend(0.5f, 1.f, 1 - square(1 - intoScreen)) *
                blend(1.f, 0.3f, square(intoTaper));
  if (sheet_.style == CanopyStyle::Open)
    width *= blend(1.f, 0.7f, fractionOf(back + 0.2f, back, z));
  // Kept inside the hull's own half width, so that sill() can find an angle for this offset.
  return std::min(width, kWidest * fuselage_.at(z).halfWidth);
}

float CanopyShape::crown(float z) const {
  const float skin = fuselage_.at(z).top;
  float top = sheet_.top;
  if (z > screenEnd) {
    const float up = fractionOf(front, screenEnd, z);
    // Ends 0.03 below the full height at `up` = 1, where the next branch starts, so the two meet
    // without a step.
    top = blend(fuselage_.at(front).top, top - 0.03f, up * (1.25f - 0.25f * up));
  } else if (z >= back) {
    top -= 0.03f * square(fractionOf(screenEnd - 0.4f, screenEnd, z));
    const float down = fractionOf(back + sheet_.taper, back, z);
    top = blend(top, fuselage_.at(back).top, down * down * (1.6f - 0.6f * down));
  } else {
    const float down = fractionOf(back, spineEnd, z);
    top = blend(top, fuselage_.at(spineEnd).top, down * (0.6f + 0.4f * down));
  }
  return std::max(top, skin);
}

std::vector<float> CanopyShape::stations(float from, float to) const {
  const float spacing = from > back ? 0.2f : 0.5f;
  return evenly(from, to, std::max(2, roundToInt((from - to) / spacing)));
}

Mesh CanopyShape::skin(float from, float to, const std::vector<float>& angles) const {
  if (from <= to) return {};
  return patch(angles, stations(from, to),
               [&](float angle, float z) { return point(clamp(z, to, from), angle); });
}

Vec3 CanopyShape::sill(float z) const {
  return fuselage_.point(z, fuselage_.angleAtOffset(z, halfWidth(z)));
}

Vec3 CanopyShape::point(float z, float angle) const {
  const Vec3 foot = sill(z);
  // The fairing grows pointed towards the tail, so that its flanks run into the fuselage's.
  const float pointed = sheet_.style == CanopyStyle::Open ? 0 : fractionOf(back, back - 1.2f, z);
  // Boxiness 2 gives exponent 1, a plain ellipse; 4 gives 0.5, which lifts the share at 45 degrees
  // from 0.71 to 0.84.
  const float exponent = 2 / blend(sheet_.boxiness, 1.8f, pointed);
  const float across = std::pow(std::abs(sinDeg(angle)), exponent);
  const float up = std::pow(std::max(cosDeg(angle), 0.f), exponent);
  return {std::copysign(foot.x * across, angle), blend(foot.y, crown(z), up), z};
}

}  // namespace skyrend
