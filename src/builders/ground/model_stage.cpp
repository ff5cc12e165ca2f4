/*
 * Builds what is seen of a ground vehicle and fills the parts that the later stages and buildRuin
 * work on. modelStage passes one hull workpiece through the tracks and the axles before it is
 * mounted as an object, then mounts the turret. The markings follow the hull, because their single
 * mesh hangs on it.
 */
#include "builders/geometry/insignia.h"
#include "builders/ground/running_gear.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr float kCamouflageTile = 4;  // m
constexpr float kMarkingRange = 200;  // m

/// Wide enough for the bars beside a star.
std::shared_ptr<Material> markingMaterial(Nation nation) {
  const auto material = Material::lit({}, 0.15f);
  material->blend = Blend::Cutout;
  material->depthBias = 1;
  material->setTexture("_MainTex", Texture::painted(256, 128, [nation](Painter& painter) {
                         paintInsignia(painter, nation, painter.size() / 2.f, 60);
                       }));
  return material;
}

void addMarkings(GroundBuild& build) {
  if (build.sheet.markings.empty()) return;
  const auto decals = std::make_shared<Mesh>();
  const Mesh& quad = *Library<Mesh>::get("meshes/quad");
  for (const MarkingSheet& marking : build.sheet.markings) {
    for (const Vec3 side : {Vec3(1), Vec3(-1, 1, 1)}) {
      // Mirroring leaves a marking that faces straight ahead, back or up facing the same way, so
      // it is laid once. One at x 1.1 facing right gets a twin at -1.1 facing left.
      if (side.x < 0 && marking.facing.x == 0) continue;
      const Vec3 out = normalized(marking.facing * side);
      // The quad is twice as wide as high, like the 256 by 128 picture, and stands 5 mm off the
      // plate so that the two surfaces do not flicker.
      decals->append(placed(scaled(quad, Vec3(2, 1, 1) * marking.size),
                            marking.at * side + out * 0.005f, lookRotation(-out)));
    }
  }
  MeshRenderer& renderer =
      MeshRenderer::addTo(*build.parts.hull, decals, markingMaterial(build.sheet.nation));
  renderer.maxDistance = kMarkingRange;
  renderer.castShadows = false;
}

}  // namespace

void modelStage(GroundBuild& build) {
  const GroundSheet& sheet = build.sheet;
  GroundParts& parts = build.parts;
  const auto coat = coatOfPaint(sheet.paint, kCamouflageTile);
  parts.model =
      build.root.addChild("Model", build.isDisplay() ? Vec3() : -kUp * GroundBuild::kRootHeight);

  Workpiece hull = sheet.hull.draw();
  if (sheet.tracks) mountTracks(build, hull, coat);
  mountAxles(build, hull, coat);
  parts.hull = hull.mount(*parts.model, "Hull", {}, coat);
  parts.turret = mountTurret(*parts.model, sheet.turret, coat);
  addMarkings(build);
  if (build.isDisplay() && sheet.isAntiAircraft()) parts.turret.pitch->setLocalEuler({-25, 0, 0});
}

}  // namespace skyrend
