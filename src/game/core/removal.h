#pragma once

#include "engine/scene/object.h"

/// Ways for an object to leave the battle.
namespace skyrend::Utils {

/// Lets the part tumble away and vanish. Nothing happens to one that is gone or has a body.
void PartBreakOff(Ref<Object> part, float mass, Vec3 velocity);
/// At the frame's end; for every peer if it has a network view.
void destroyEverywhere(Object& object);

}  // namespace skyrend::Utils
