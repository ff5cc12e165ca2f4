/*
 * Turns the sheet of a wing, tailplane or fin into ribs and points on its skin. The constructor
 * first fills in a missing thickness and kink chord, which the later sums rely on. A straight,
 * tapered rib is worked out for a distance from the root, then shrunk where the tip or heel is
 * rounded, and points are laid on the result.
 */
#include "builders/aircraft/surface_shape.h"

namespace skyrend {
namespace {

constexpr float kWingThickness = 0.15f;  // of the chord
constexpr float kTailThickness = 0.09f;
constexpr float kTipThinning = 0.65f;
constexpr float kWingCamber = 0.018f;
constexpr float kClosestRibs = 0.002f;  // m

/// Half the thickness of a four-digit NACA section that is 1 thick.
float halfThickness(float x) {
  // The factors cancel at x = 1 (0.2969 - 0.2969), so the trailing edge closes to a point. x must
  // not be negative, because of the root.
  return 5 * (0.2969f * std::sqrt(x) - x * (0.126f + x * (0.3516f - x * (0.2843f - x * 0.1036f))));
}

}  // namespace

SurfaceShape::SurfaceShape(const SurfaceSheet& sheet, Kind kind, float nose)
    : sheet_(sheet),
      kind_(kind),
      nose_(nose),
      reach_(kind == Kind::Fin ? sheet.span : sheet.span / 2) {
  if (sheet_.thickness == 0)
    sheet_.thickness = kind == Kind::Wing ? kWingThickness : kTailThickness;
  // Without a kink the outer panel starts at the root, so it has to taper from the root's chord.
  if (sheet_.kink.x == 0 || sheet_.kink.chord == 0) sheet_.kink.chord = sheet_.rootChord;
}

SurfaceShape::Rib SurfaceShape::straightRib(float out) const {
  const KinkSheet& kink = sheet_.kink;
  // Each panel adds its own sweep and dihedral: with the kink at 2 m, a rib at 3 m has 2 m of the
  // inner angles and 1 m of the outer.
  const float inner = std::min(out, kink.x);
  const float outer = out - inner;
  const float chord = out < kink.x
                          ? blend(sheet_.rootChord, kink.chord, out / kink.x)
                          : blend(kink.chord, sheet_.tipChord, fractionOf(kink.x, reach_, out));
  const float back = inner * tanDeg(kink.sweep) + outer * tanDeg(sheet_.sweep);
  const float rise = inner * tanDeg(kink.dihedral) + outer * tanDeg(sheet_.dihedral);
  const Vec3 root{sheet_.x, sheet_.height, nose_ - sheet_.at};
  return {root + (kind_ == Kind::Fin ? Vec3(rise, out, -back) : Vec3(out, rise, -back)), chord,
          chord * sheet_.thickness * blend(1.f, kTipThinning, out / reach_)};
}

SurfaceShape::Rib SurfaceShape::rib(float out) const {
  const float intoTip = fractionOf(reach_ * (1 - sheet_.tip), reach_, out);
  const float intoHeel = fractionOf(reach_ * sheet_.heel, 0, out);
  // A quarter ellipse: halfway into the rounding 0.87 of the chord is left, at its end nothing.
  const float kept = std::sqrt(1 - square(std::max(intoTip, intoHeel)));
  Rib cut = straightRib(out);
  // Needs the chord before it is cut. A pivot of 0 holds the leading edge in place, 1 the trailing
  // edge.
  cut.leadingEdge.z -= cut.chord * (1 - kept) * sheet_.tipPivot;
  cut.chord *= kept;
  cut.thickness *= kept;
  return cut;
}

Vec3 SurfaceShape::point(const Rib& rib, float aft, float face) const {
  const float camber = kind_ == Kind::Wing ? 4 * kWingCamber * rib.chord * aft * (1 - aft) : 0;
  const Vec3 normal = kind_ == Kind::Fin ? -kRight : kUp;
  return rib.leadingEdge - kForward * (rib.chord * aft) +
         normal * (camber + face * rib.thickness * halfThickness(aft));
}

std::vector<float> SurfaceShape::stations(float from, float to, int perCurve) const {
  std::vector<float> places{sheet_.kink.x};
  for (int step = 0; step < perCurve; ++step) {
    const float along = sinDeg(90.f * static_cast<float>(step) / static_cast<float>(perCurve));
    places.push_back(reach_ * (1 - sheet_.tip * (1 - along)));
    places.push_back(reach_ * sheet_.heel * (1 - along));
  }
  // Places too near an end go before the exact ends are added, so that the thinning below cannot
  // drop `to` for a close neighbour.
  std::erase_if(places,
                [&](float out) { return out < from + kClosestRibs || out > to - kClosestRibs; });
  places.insert(places.end(), {from, to});
  std::ranges::sort(places);
  const auto close = [](float a, float b) { return b - a < kClosestRibs; };
  places.erase(std::unique(places.begin(), places.end(), close), places.end());
  return places;
}

}  // namespace skyrend
