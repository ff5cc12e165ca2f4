/*
 * Keeps the list of enabled projectors: enabling appends and disabling erases, which keeps the
 * others in order, so a span from all() must not be held across either.
 */
#include "engine/render/projector.h"

#include "engine/content/registration.h"

namespace skyrend {
namespace {

std::vector<Projector*> projectors;

}  // namespace

COMPONENT(Projector, FIELDS(material, size, range, ignoreLayers), ORDER(-1000));

std::span<Projector* const> Projector::all() { return projectors; }

void Projector::onEnable() { projectors.push_back(this); }

void Projector::onDisable() { std::erase(projectors, this); }

}  // namespace skyrend
