/*
 * Chooses the lights that serve one camera and fills the block of values that the shaders read.
 * The constructor does all of this in order: it sorts the lights into a sun and lamps, ranks and
 * cuts the lamps, then writes them to the block by index. lampsReach() therefore tests only the
 * lamps that were kept.
 */
#include "engine/render/gl/view_lighting.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/clock.h"

namespace skyrend::gl {
namespace {

constexpr float kHazeHeight = 2600;   // m, as in the shaders
constexpr double kTimePeriod = 3600;  // s; keeps the shaders' clock precise

Vec3 lightOf(const Light& light) { return toLinear(light.color) * light.intensity; }

}  // namespace

ViewLighting::ViewLighting(const Camera& camera) {
  for (const Light* light : Light::all()) {
    if (light->intensity <= 0 || !(light->layers & camera.layers)) continue;
    if (light->kind != Light::Kind::Sun) {
      lamps.push_back(light);
    } else if (!sun || length(lightOf(*light)) > length(lightOf(*sun))) {
      sun = light;
    }
  }
  const Vec3 eye = camera.object().position();
  std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
    // Distance is measured in ranges: a lamp 50 m away that reaches 100 m (0.5) comes before one
    // 10 m away that reaches 10 m (1).
    return distance(eye, lamp->object().position()) / lamp->range;
  });
  if (lamps.size() > ViewBlock::kLamps) lamps.resize(ViewBlock::kLamps);

  const Ambience& ambience = RenderSettings::ambience();
  block.eye = {eye - RenderSettings::worldZero(), std::fmod(Clock::precise(), kTimePeriod)};
  block.ambientLight = {toLinear(ambience.ambient), 0};
  block.skyLight = {toLinear(ambience.skyColor), 0};
  // Fog thins with height, to about 37% at 2600 m. The clamp keeps it from growing denser below
  // zero height.
  block.fogLight = {toLinear(ambience.fogColor),
                    ambience.fogDensity * std::exp(-clamp(block.eye.y / kHazeHeight, 0, 12))};
  if (sun) {
    block.toSun = {-sun->object().forward(), 1};
    block.sunLight = {lightOf(*sun), 0};
  }
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    const Light& lamp = *lamps[i];
    block.lampPlace[i] = {lamp.object().position() - eye, 1 / square(lamp.range)};
    block.lampLight[i] = {lightOf(lamp), 0};
    // Holds the cosine of half the cone: 60 degrees in all gives about 0.866. A point lamp's -1 is
    // the lowest cosine there is, so it leaves out no direction.
    block.lampCone[i] = lamp.kind == Light::Kind::Spot
                            ? Vec4(lamp.object().forward(), cosDeg(lamp.spotAngle / 2))
                            : Vec4(0, 0, 0, -1);
  }
}

bool ViewLighting::lampsReach(const Bounds& bounds) const {
  return std::ranges::any_of(lamps, [&](const Light* lamp) {
    return bounds.distanceTo(lamp->object().position()) < lamp->range;
  });
}

}  // namespace skyrend::gl
