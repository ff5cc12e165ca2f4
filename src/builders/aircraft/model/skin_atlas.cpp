/*
 * Lays the aircraft's surfaces out flat and packs them into one texture. The constructor measures
 * each chart by flattening outline points of its surface and stores the extent with a margin.
 * Afterwards `uv` takes flat points to texture coordinates for meshes, and `enter` sets up the
 * same mapping for a painter, so both must keep using the same places and extents.
 */
#include "builders/aircraft/model/skin_atlas.h"

#include "builders/geometry/mesh_shapes.h"
#include "engine/render/painter.h"

namespace skyrend {
namespace {

/// In pixels, in the order of Chart.
constexpr std::array<Rect, 8> kPlaces{{{0, 0, 1024, 304},
                                       {0, 304, 1024, 208},
                                       {0, 1088, 368, 112},
                                       {0, 1200, 368, 80},
                                       {0, 512, 1024, 288},
                                       {0, 800, 1024, 288},
                                       {368, 1088, 240, 192},
                                       {608, 1088, 352, 192}}};
constexpr float kMargin = 8;     // pixels, against bleeding in the smaller mipmaps
constexpr float kUnroll = 0.6f;  // how far the fuselage's back and belly open out on a side view

Rect placeOf(Chart chart) { return kPlaces[static_cast<std::size_t>(chart)]; }

std::vector<Vec3> outlineOf(const SurfaceShape& surface) {
  std::vector<Vec3> points;
  for (const float out : evenly(0, surface.reach(), 16)) {
    for (const Vec3 point : {surface.point(out, 0), surface.point(out, 1)}) {
      points.insert(points.end(), {point, point * Vec3(-1, 1, 1)});
    }
  }
  return points;
}

std::vector<Vec3> sideViewOf(const Airframe& frame) {
  std::vector<Vec3> points{{0, frame.sheet.canopy.top, frame.eye.z}};
  for (const HullSection& section : frame.fuselage.sections()) {
    points.insert(points.end(), {{0, section.top, section.z}, {0, section.bottom, section.z}});
  }
  for (const PodSheet& pod : frame.sheet.pods) {
    if (pod.x != 0) continue;
    for (const float up : {-0.5f, 0.5f}) {
      points.emplace_back(0, pod.height + up * pod.size.y, frame.z(pod.at));
    }
  }
  return points;
}

}  // namespace

SkinAtlas::SkinAtlas(const Airframe& frame) : frame_(frame) {
  using enum Chart;
  // A helicopter's wing charts are measured from its tailplane, so that they have an extent too.
  const SurfaceShape& wing = frame.sheet.helicopter() ? frame.tailplane : frame.wing;
  for (const Chart chart : {WingUpper, WingLower}) fit(chart, outlineOf(wing));
  for (const Chart chart : {TailUpper, TailLower}) fit(chart, outlineOf(frame.tailplane));
  for (const Chart chart : {LeftSide, RightSide}) fit(chart, sideViewOf(frame));
  fit(Fin, outlineOf(frame.fin));
  fit(Nacelle, {{0, 0, 0}, {1, 1, 0}});
}

void SkinAtlas::fit(Chart chart, const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3 point : points) bounds.include(Vec3(flatten(chart, point), 0));
  // Chosen so that the margin comes to kMargin pixels once scaled. For 10 m across 1024 pixels it
  // is 10 * 8 / 1008 = 0.079 m, and 0.079 of the full 10.159 m is 8 pixels again.
  const Vec2 margin = Vec2(bounds.size()) * kMargin / (placeOf(chart).size() - 2 * kMargin);
  const Vec2 corner = Vec2(bounds.low) - margin;
  const Vec2 size = Vec2(bounds.size()) + 2.f * margin;
  extents_[static_cast<std::size_t>(chart)] = {corner.x, corner.y, size.x, size.y};
}

Vec2 SkinAtlas::flatten(Chart chart, Vec3 point) const {
  if (chart == Chart::Nacelle) return point;
  if (chart == Chart::Fin) return {-point.z, -point.y};
  if (chart != Chart::LeftSide && chart != Chart::RightSide) return {point.x, -point.z};
  const HullSection section = frame_.fuselage.at(point.z);
  // Points on the widest line keep their height, while those nearer the centreline are pushed
  // outwards. With a half-width of 0.5, a point on top at y = 0.8 goes to 0.8 + 0.6 * 0.5 = 1.1,
  // which gives the back some room in a side view.
  const float inset = std::max(section.halfWidth - std::abs(point.x), 0.f);
  const float rise = 2 * fractionOf(section.bottom, section.top, point.y) - 1;
  return {-point.z, -(point.y + kUnroll * inset * rise)};
}

Vec2 SkinAtlas::uv(Chart chart, Vec2 flat) const {
  // The clamp keeps a point beyond the extent from reading a neighbouring chart. The nacelle's
  // share (0, 0) lands 8 pixels in from its place's corner, at pixel (616, 1096).
  const Vec2 share =
      glm::clamp((flat - extent(chart).corner()) / extent(chart).size(), 0.005f, 0.995f);
  return (placeOf(chart).corner() + share * placeOf(chart).size()) / Vec2(kWidth, kHeight);
}

void SkinAtlas::enter(Painter& painter, Chart chart) const {
  painter.save();
  // The clip is set while units are still pixels. The transforms after it take the extent's corner
  // to the place's corner.
  painter.clip(placeOf(chart));
  painter.translate(placeOf(chart).corner());
  painter.scale(placeOf(chart).size() / extent(chart).size());
  painter.translate(-extent(chart).corner());
}

}  // namespace skyrend
