/*
 * Keeps the list of running lights, in the order they were enabled, from which ViewLighting picks
 * those for a camera.
 */
#include "engine/render/light.h"

#include "engine/content/registration.h"

namespace skyrend {
namespace {

std::vector<Light*> lights;

}  // namespace

COMPONENT(Light, FIELDS(kind, color, intensity, range, spotAngle, shadows, layers), ORDER(-1000));

std::span<Light* const> Light::all() { return lights; }

void Light::onEnable() { lights.push_back(this); }

void Light::onDisable() { std::erase(lights, this); }

}  // namespace skyrend
