/*
 * Works out, for one point at a time, how far inland it lies and how high the land or sea bed is
 * there. The constructor smooths the sheet's outlines, then tabulates the slow quantities from
 * them on a coarse grid. at() reads those tables, bends the shore with noise and goes on to
 * landHeight or seaBed. The sheet is held by reference and must outlive the object.
 */
#include "builders/maps/landform.h"

#include "engine/math/noise.h"

namespace skyrend {
namespace {

using Curve = std::vector<Vec2>;

constexpr int kCoarseCells = 160;
constexpr float kFar = 20000;              // m; farther from a shore makes no difference
constexpr float kBeachHeight = 2.5;        // m
constexpr float kOpenSea = 60;             // m deep
constexpr float kSpacingPerHeight = 3.2f;  // higher peaks stand farther apart

/// Cuts every corner, twice.
Curve rounded(const Outline& outline, bool closed) {
  Curve curve(outline.begin(), outline.end());
  // Three corners of a closed outline become 6 points, then 12, and the first is repeated below as
  // the 13th so that walking the segments closes the loop. Open curves keep their two ends where
  // the sheet puts them.
  for (int pass = 0; pass < 2 && curve.size() > 2; ++pass) {
    Curve cut;
    if (!closed) cut.push_back(curve.front());
    for (std::size_t i = 0; i + (closed ? 0 : 1) < curve.size(); ++i) {
      for (const float f : {0.25f, 0.75f})
        cut.push_back(blend(curve[i], curve[(i + 1) % curve.size()], f));
    }
    if (!closed) cut.push_back(curve.back());
    curve = std::move(cut);
  }
  if (closed && !curve.empty()) curve.push_back(curve.front());
  return curve;
}

float distanceTo(const Curve& curve, Vec2 point) {
  float least = square(kFar);
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const Vec2 along = curve[i + 1] - curve[i];
    const Vec2 from = point - curve[i];
    // The 1 keeps a segment of no length from dividing zero by zero.
    const Vec2 off = from - along * clamp01(dot(from, along) / (dot(along, along) + 1));
    least = std::min(least, dot(off, off));
  }
  return std::sqrt(least);
}

/// How far inside the areas a point lies; negative outside.
float depthIn(const std::vector<Curve>& areas, Vec2 point) {
  float deepest = -kFar;
  for (const Curve& area : areas) {
    bool inside = false;
    for (std::size_t i = 0; i + 1 < area.size(); ++i) {
      const Vec2 a = area[i] - point;
      const Vec2 b = area[i + 1] - point;
      // Even-odd test: toggles for an edge that crosses the point's level on its +x side. With a
      // (5, -1) and b (5, 1), 5 > -5 agrees with b.y > 0, so it counts. A vertex at exactly that
      // level belongs to the lower side.
      if ((a.y > 0) != (b.y > 0) && (a.x * b.y > a.y * b.x) == (b.y > 0)) inside = !inside;
    }
    deepest = std::max(deepest, distanceTo(area, point) * (inside ? 1.f : -1.f));
  }
  return deepest;
}

HeightField tabulate(const std::function<float(Vec2)>& valueAt) {
  constexpr int kSide = kCoarseCells + 1;
  HeightField table{kSide, kSide, MapSheet::kSize / kCoarseCells,
                    std::vector<float>(kSide * kSide)};
  // The rows run in parallel, so valueAt may only read shared data.
  parallelFor(kSide, 4, [&](int row) {
    for (int column = 0; column < kSide; ++column) {
      table.heights[row * kSide + column] =
          valueAt(Vec2(column, row) * table.spacing - MapSheet::kSize / 2);
    }
  });
  return table;
}

float lookUp(const HeightField& table, Vec2 point) {
  return table.heightAt(point.x + MapSheet::kSize / 2, point.y + MapSheet::kSize / 2);
}

}  // namespace

Landform::Landform(const MapSheet& sheet) : sheet_(sheet) {
  for (const Outline& outline : sheet.land) land_.push_back(rounded(outline, true));
  for (const Outline& outline : sheet.lakes) lakes_.push_back(rounded(outline, true));
  for (const Outline& outline : sheet.islands) islands_.push_back(rounded(outline, true));
  for (const Outline& outline : sheet.lagoons) lagoons_.push_back(rounded(outline, true));
  for (const auto& river : sheet.rivers) rivers_.push_back(rounded(river.path, false));
  for (const auto& ridge : sheet.ridges) {
    ridges_.push_back(rounded(ridge.path, false));
    // A 1200 m ridge asks for 3840 m; one below about 940 m leaves the default of 3000 m.
    cragSpacing_ = std::max(cragSpacing_, kSpacingPerHeight * ridge.height);
  }
  inland_ = tabulate([&](Vec2 point) { return inlandOf(point); });
  inLagoon_ = tabulate([&](Vec2 point) { return depthIn(lagoons_, point); });
  uplift_ = tabulate([&](Vec2 point) { return upliftOf(point); });
}

float Landform::noise(Vec2 point, float wavelength, int octaves, int salt) const {
  return fractalNoise(point / wavelength, octaves, sheet_.seed * 1000 + salt);
}

float Landform::inlandOf(Vec2 point) const {
  // Land minus lakes and rivers, then islands on top, so an island stands even in a lake. A sheet
  // without land outlines starts as land throughout. In a river 100 m wide, a point 30 m from its
  // middle gets -20.
  float inland = std::min(land_.empty() ? kFar : depthIn(land_, point), -depthIn(lakes_, point));
  for (std::size_t i = 0; i < rivers_.size(); ++i) {
    inland = std::min(inland, distanceTo(rivers_[i], point) - sheet_.rivers[i].width / 2);
  }
  return std::max(inland, depthIn(islands_, point));
}

float Landform::upliftOf(Vec2 point) const {
  const Vec2 strayed = point + 1100.f * Vec2(noise(point, 4500, 2, 1), noise(point, 4500, 2, 2));
  float uplift = 0;
  for (std::size_t i = 0; i < ridges_.size(); ++i) {
    const MapSheet::Ridge& ridge = sheet_.ridges[i];
    const float near = fractionOf(ridge.width / 2, 0, distanceTo(ridges_[i], strayed));
    // Halfway down the slope, near is 0.5 and about 0.53 of the ridge's height remains. The
    // largest value wins, so crossing ridges do not pile up.
    uplift = std::max(uplift, ridge.height * near * (2 - near) * std::sqrt(near));
  }
  return uplift;
}

/// About 0 in the valleys to 1 on the crests. Each octave is sharpest where the last is highest.
float Landform::crags(Vec2 point) const {
  point = (point + 350.f * Vec2(noise(point, 1700, 1, 3), noise(point, 1700, 1, 4))) / cragSpacing_;
  float sum = 0;
  float weight = 0.6f;
  for (int octave = 0; octave < 6; ++octave) {
    const float crest = square(1 - std::abs(smoothNoise(point, sheet_.seed + 50 + octave)));
    sum += weight * crest;
    weight *= 0.3f + 0.22f * crest;
    // Turns the pattern by about 35 degrees and makes it about 2.1 times finer, so that the grids
    // of successive octaves do not line up.
    point = Vec2(1.7f * point.x - 1.2f * point.y, 1.2f * point.x + 1.7f * point.y);
  }
  return sum;
}

float Landform::landHeight(Vec2 point, Vec2 strayed, float inland) const {
  const MapSheet::Relief& relief = sheet_.relief;
  // Each term of the height is 0 at the shore, so the land meets the water without a step.
  float height = kBeachHeight * std::min(inland / 120, 1.f);
  height += relief.plain * smoothFraction(0, 7000, inland);
  height +=
      relief.hills * smoothFraction(60, 1600, inland) * square(0.8f + noise(point, 3000, 4, 5));
  const float uplift = lookUp(uplift_, strayed) * smoothFraction(0, 1400, inland);
  return uplift > 0 ? height + uplift * (0.15f + 0.85f * crags(point)) : height;
}

float Landform::seaBed(Vec2 point, Vec2 strayed, float offshore) const {
  const float inLagoon = lookUp(inLagoon_, strayed);
  if (offshore > 4000 && inLagoon < -2000) return -kOpenSea;
  const float banks = noise(point, 1100, 4, 6);
  const float shelf = offshore * 0.012f * (1 + banks) + square(offshore / 260);
  const float reef = inLagoon < 0 ? 0.4f - inLagoon * 0.02f + square(inLagoon / 150)
                                  : 0.4f + smoothFraction(100, 2200, inLagoon) * (9 + 12 * banks);
  // The shallower of shelf and reef wins. Without noise, the shelf 1000 m out is 12 + 14.8, about
  // 27 m deep. The lower bound keeps the bed up to 0.3 m under water and shrinks to 0 at the
  // shore.
  return -clamp(std::min(shelf, reef + 1.2f * (banks + 0.5f)), std::min(offshore * 0.01f, 0.3f),
                kOpenSea);
}

Landform::Sample Landform::at(Vec2 point) const {
  const float ragged = sheet_.relief.ragged;
  // Open sea skips the noise. The limits are wider than those in seaBed because the point has not
  // strayed yet.
  const bool offshore = lookUp(inland_, point) < -5000 && lookUp(inLagoon_, point) < -3000;
  if (offshore) return {lookUp(inland_, point), -kOpenSea};

  const Vec2 strayed = point + ragged * Vec2(noise(point, 1900, 4, 7), noise(point, 1900, 4, 8));
  float inland = lookUp(inland_, strayed);
  // Within one coarse cell of the shore the table is too blurred to place it, so the distance is
  // worked out exactly there.
  if (std::abs(inland) < inland_.spacing) inland = inlandOf(strayed);
  return {inland,
          inland > 0 ? landHeight(point, strayed, inland) : seaBed(point, strayed, -inland)};
}

}  // namespace skyrend
