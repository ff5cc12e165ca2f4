/*
 * Registers one mesh, a torus whose tube is bent round the unit circle: `around` follows the hoop
 * and `across` the tube, so radii run from 0.955 to 1.045.
 */
#include "builders/geometry/mesh_shapes.h"
#include "engine/core.h"

namespace skyrend {

// A hoop of radius 1 around the z axis.
RESOURCES(waypointRing) {
  Library<Mesh>::add("meshes/waypointRing", [] {
    constexpr float kThickness = 0.045f;
    return std::make_shared<Mesh>(
        patch(evenly(0, 360, 48), evenly(0, 360, 8), [](float around, float across) {
          const float radius = 1 + kThickness * cosDeg(across);
          return Vec3(radius * cosDeg(around), radius * sinDeg(around),
                      kThickness * sinDeg(across));
        }));
  });
}

}  // namespace skyrend
