#pragma once

#include "builders/geometry/mesh_shapes.h"
#include "engine/render/material.h"

namespace skyrend {

namespace finish {
inline constexpr Color kGunMetal = Color::hex(0x2c2e30);
inline constexpr Color kRubber = Color::hex(0x242424);
inline constexpr Color kShadow = Color::hex(0x101112);
inline constexpr Color kGlass = Color::hex(0x1c2830);
inline constexpr Color kRust = Color::hex(0x5b3f2e);
inline constexpr Color kCanvas = Color::hex(0x8a7f5c);
inline constexpr Color kWood = Color::hex(0x7d5f3c);
inline constexpr Color kLens = Color::hex(0xd8d6c4);
}  // namespace finish

/// One rigid part of a tank, a gun or a ship in the making. It becomes two meshes: what wears the
/// vehicle's paint, and what has colours of its own.
class Workpiece {
 public:
  /// `shade` darkens the paint, to set a detail off from the plate behind it.
  void paint(const Mesh& mesh, float shade = 1);
  void fit(const Mesh& mesh, Color color) { bare_.append(mesh, Mat4(1), color); }
  void add(const Workpiece& other, Vec3 offset = {}, Quat rotation = {});
  /// Adds its own image, left for right.
  void mirror();

  /// A new child that draws it as far as `range`.
  Object& mount(Object& parent, const std::string& name, Vec3 position,
                const std::shared_ptr<Material>& coat, float range = kInfinity) const;

 private:
  Mesh painted_;
  Mesh bare_;
};

/// A scheme of content/vehicles/paint_schemes.yaml, weathered. One tile of its pattern covers
/// `tileSize` metres.
std::shared_ptr<Material> coatOfPaint(const std::string& scheme, float tileSize);

}  // namespace skyrend
