/*
 * Plants a line of ten trees beside an airfield, each with a drawn crown, a solid trunk and the
 * script that lets it fall. The trees share one mesh and one cutout material, so they differ only
 * in height, turn and a sideways stray of up to 3 m. The line is laid out in the airfield's axes
 * and turns with it.
 */
#include "builders/maps/shelter_belt.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/wrecks/damagable_tree.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

constexpr int kTrees = 10;
constexpr Vec3 kFirst{312, 0, 220};  // m, in the airfield's axes
constexpr float kSpacing = 15;       // m
constexpr float kSeenFrom = 1500;    // m

void addTree(Object& tree, float height, const std::shared_ptr<Mesh>& cards,
             const std::shared_ptr<Material>& leaves) {
  Object& crown = tree.addChild("Crown");
  // Only the crown is scaled, so the trunk's collider on the tree itself keeps its sizes in
  // metres: a 10 m tree has a capsule 8 m high, centred at 4 m.
  crown.setLocalScale(Vec3(height));
  MeshRenderer::addTo(crown, cards, leaves).maxDistance = kSeenFrom;

  auto& trunk = tree.add<CapsuleCollider>();
  trunk.radius = 0.5f;
  trunk.height = 0.8f * height;
  trunk.center = kUp * (trunk.height / 2);
  tree.add<DamagableTree>().tCG = tree.addChild("Lean", {1.5f, height / 2, 0});
}

}  // namespace

void addShelterBelt(Object& map, const AirfieldSite& site, const SceneryKit& trees) {
  const auto cards = std::make_shared<Mesh>(trees.mesh);
  const auto leaves = Material::lit(colors::kWhite, 0);  // the woods' own cannot be tilted
  leaves->setTexture("_MainTex", trees.material.texture("_MainTex"));
  leaves->blend = Blend::Cutout;
  leaves->doubleSided = true;

  RandomStream random;
  Object& belt = map.addChild("ShelterBelt", site.toMap(kFirst), site.rotation);
  for (int i = 0; i < kTrees; ++i) {
    const Vec3 place(random.range(-3, 3), 0, kSpacing * static_cast<float>(i));
    Object& tree = belt.addChild("Tree", place, fromEuler(0, random.range(0, 360), 0));
    addTree(tree, random.range(10, 16), cards, leaves);
  }
  belt.setLayerBelow(layers::kMiddle);
}

}  // namespace skyrend
