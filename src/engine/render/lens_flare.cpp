/*
 * Keeps the list of running flares: enabling adds one, disabling removes it, and either may
 * invalidate a span from all().
 */
#include "engine/render/lens_flare.h"

#include "engine/content/registration.h"

namespace skyrend {
namespace {

std::vector<LensFlare*> flares;

}  // namespace

COMPONENT(LensFlare, FIELDS(color, brightness, directional), ORDER(-1000));

std::span<LensFlare* const> LensFlare::all() { return flares; }

void LensFlare::onEnable() { flares.push_back(this); }

void LensFlare::onDisable() { std::erase(flares, this); }

}  // namespace skyrend
