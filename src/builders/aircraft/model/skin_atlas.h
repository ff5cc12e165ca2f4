#pragma once

#include "builders/aircraft/airframe.h"

namespace skyrend {

class Painter;

/// A part of the aircraft laid out flat, in metres. Plans have the nose at the top, and side views
/// have it on the left.
enum class Chart {
  WingUpper,
  WingLower,
  TailUpper,
  TailLower,
  LeftSide,
  RightSide,
  Fin,
  Nacelle,  ///< in shares: of the length across, and from top to bottom down
};

/// Where each chart lies in an aircraft's one texture.
class SkinAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 1280;
  /// A white spot, for what is coloured by its vertices.
  static constexpr Vec2 kBlank{0.98f, 0.98f};

  explicit SkinAtlas(const Airframe& frame);

  /// Where a point of the aircraft lies on a chart.
  Vec2 flatten(Chart chart, Vec3 point) const;
  Vec2 uv(Chart chart, Vec2 flat) const;
  /// All of the chart, with its margin.
  Rect extent(Chart chart) const { return extents_[static_cast<std::size_t>(chart)]; }
  /// Has the painter work on the chart in its units, until its next `restore`.
  void enter(Painter& painter, Chart chart) const;

 private:
  void fit(Chart chart, const std::vector<Vec3>& points);

  const Airframe& frame_;
  std::array<Rect, 8> extents_;
};

}  // namespace skyrend
