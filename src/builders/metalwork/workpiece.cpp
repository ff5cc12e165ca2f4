/*
 * Collects the geometry of one rigid part in two meshes and turns them into renderers on a single
 * object. Painted geometry takes the coat given to mount(), while bare geometry carries its
 * colours in the mesh and shares a plain material.
 */
#include "builders/metalwork/workpiece.h"

#include "builders/geometry/paint_scheme.h"
#include "engine/render/mesh_renderer.h"

namespace skyrend {

void Workpiece::paint(const Mesh& mesh, float shade) {
  painted_.append(mesh, Mat4(1), colors::kWhite.scaled(shade));
}

void Workpiece::add(const Workpiece& other, Vec3 offset, Quat rotation) {
  painted_.append(placed(other.painted_, offset, rotation));
  bare_.append(placed(other.bare_, offset, rotation));
}

// The image is added to what is already there, so a shape on the centreline is doubled, and so is
// everything if it is called twice.
void Workpiece::mirror() {
  painted_.append(mirrored(painted_));
  bare_.append(mirrored(bare_));
}

Object& Workpiece::mount(Object& parent, const std::string& name, Vec3 position,
                         const std::shared_ptr<Material>& coat, float range) const {
  Object& part = parent.addChild(name, position);
  const auto draw = [&](Mesh mesh, std::shared_ptr<Material> material) {
    // Nothing is drawn for an empty mesh, so a piece that was never painted can be mounted with a
    // null coat.
    if (mesh.indices.empty()) return;
    MeshRenderer::addTo(part, std::make_shared<Mesh>(std::move(mesh)), std::move(material))
        .maxDistance = range;
  };
  draw(boxMapped(painted_, 1), coat);
  draw(bare_, Library<Material>::get("materials/Plain"));
  return part;
}

std::shared_ptr<Material> coatOfPaint(const std::string& scheme, float tileSize) {
  const PaintScheme& colours = PaintScheme::named(scheme);
  const auto coat = Material::lit({}, colours.gloss);
  coat->setTexture("_MainTex", colours.camouflage);
  // A tile size of 4 m gives a scale of 0.25; the grime below repeats twice in that distance.
  coat->setTextureScale("_MainTex", Vec2(1 / tileSize));
  coat->setTexture("_DecalTex", grimeTexture());
  coat->setTextureScale("_DecalTex", Vec2(2 / tileSize));
  return coat;
}

}  // namespace skyrend
