#pragma once

#include "engine/core.h"

namespace skyrend {

// What is shown of fire, smoke and breakage. Empty templates and objects are skipped throughout.

void placeEffect(const Template& effect, Vec3 position, Quat rotation = {});
/// At the parent's origin. Returns those that it made.
std::vector<Ref<Object>> attachEffects(const std::vector<Template>& effects, Object& parent);
void destroyAll(std::vector<Ref<Object>>& objects);

/// Hides a control surface, and lets a copy of it tumble away from that velocity.
void throwOffCopy(Object& surface, Vec3 velocity);
/// Smoke on `parent`, a tenth of the way from its origin to the surface that was lost.
Ref<Object> smokeWhereLost(const Template& smoke, const Object& surface, Object& parent);
/// The wait, in seconds, for which a lost surface still hangs on.
float surfaceHangTime();

}  // namespace skyrend
