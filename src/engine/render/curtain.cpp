/*
 * Lists the enabled curtains, so that the static queries can tell whether one is down and whether
 * one of them asks for hurry.
 */
#include "engine/render/curtain.h"

#include "engine/core.h"

namespace skyrend {
namespace {

std::vector<const Curtain*> lowered;

}  // namespace

COMPONENT(Curtain, FIELDS(hurry));

bool Curtain::isDown() { return !lowered.empty(); }

bool Curtain::hurries() { return std::ranges::any_of(lowered, &Curtain::hurry); }

void Curtain::onEnable() { lowered.push_back(this); }

void Curtain::onDisable() { std::erase(lowered, this); }

}  // namespace skyrend
