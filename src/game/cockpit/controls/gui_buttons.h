#pragma once

#include "engine/scene/object.h"

/// The on-screen buttons that a system borrows while it runs.
namespace skyrend::Utils {

/// Shows the on-screen button with that tag and directs its touches. A missing one is ignored.
void AssignGUIbutton(Name buttonTag, Ref<Object> eventTarget);
void ReleaseGUIbutton(Name buttonTag);

}  // namespace skyrend::Utils
