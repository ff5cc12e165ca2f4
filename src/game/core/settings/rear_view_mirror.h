#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// The rear-view mirror, which hears "OnBecameVisible" again when the graphics settings change.
class RearViewMirror : public Component {};

}  // namespace skyrend
