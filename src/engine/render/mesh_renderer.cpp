/*
 * Hands a mesh, its material and its place in the world to the draw list, with bounds measured in
 * the object's space and then transformed, for a single copy or a whole set of instances.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/registration.h"
#include "engine/render/draw_list.h"

namespace skyrend {

COMPONENT(MeshRenderer, BASE(Renderer), FIELDS(mesh, instances, castShadows));

MeshRenderer& MeshRenderer::addTo(Object& object, std::shared_ptr<Mesh> mesh,
                                  std::shared_ptr<Material> material) {
  // A mesh is complete by now; what its building reserved beyond it would stay for good.
  if (mesh) {
    mesh->vertices.shrink_to_fit();
    mesh->indices.shrink_to_fit();
  }
  auto& renderer = object.add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return renderer;
}

const Bounds& MeshRenderer::localBounds() const {
  if (!instances) return mesh->bounds();
  // Kept after the first call, so later frames skip the measuring; this holds because a set of
  // instances is fixed once drawn.
  if (!instanceBounds_) instanceBounds_ = instances->boundsWith(*mesh);
  return *instanceBounds_;
}

Bounds MeshRenderer::bounds() const {
  return mesh ? localBounds().transformed(object().matrix()) : Bounds();
}

void MeshRenderer::submit(DrawList& list) {
  if (!mesh) return;
  const Mat4 model = object().matrix();
  list.add({mesh.get(), &shownMaterial(), model, localBounds().transformed(model), instances.get(),
            castShadows});
}

}  // namespace skyrend
