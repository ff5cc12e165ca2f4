// The torn plates that an exploding vehicle or ship throws about.

#include "game/combat/wrecks/debris.h"

#include "builders/geometry/mesh_shapes.h"
#include "builders/weapons/fittings.h"
#include "engine/physics/physics.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

constexpr int kPlates = 6;
constexpr float kMass = 20;      // kg
constexpr float kLifetime = 12;  // s
constexpr Color kCharred = Color::hex(0x24211e);

/// `size` is that of the largest plate, in metres; they start at three times that height.
void buildDebris(Object& root, float size, float speed) {
  RandomStream random;
  for (int i = 0; i < kPlates; ++i) {
    const Quat way = fromEuler(random.range(15, 45), 360.f / kPlates * static_cast<float>(i), 0);
    Object& plate = root.addChild("Plate", way * kUp * size + kUp * (2 * size), way);
    const Vec3 extent = Vec3(random.range(0.5f, 1), 0.1f, random.range(0.5f, 1)) * size;
    addPainted(plate, tinted(box({}, extent), kCharred));
    plate.add<BoxCollider>().size = extent;
    auto& body = plate.add<Body>();
    body.mass = kMass;
    body.centerOfMass = kUp * (extent.y / 2);  // the blast pushes from its origin towards this
    auto& blast = plate.add<ExplosionOnStart>();
    blast.maxExplosionForce = kMass * speed * random.range(0.7f, 1) / Clock::kStep;
    blast.maxExplosionTorque = 400 * square(size);
    plate.add<FragmentScript>().waterSplash = effect("impact_water");
  }
  root.setLayerBelow(layers::kWheelsAndDebris);
  root.add<TimedDestroy>().timeOut = kLifetime;
}

}  // namespace

RESOURCES(debris) {
  Template::define("wrecks/vehicle_debris", [](Object& root) { buildDebris(root, 0.9f, 16); });
  Template::define("wrecks/ship_debris", [](Object& root) { buildDebris(root, 4, 32); });
}

}  // namespace skyrend
