/*
 * Logs a layer mask at the start, and raises a flag after three seconds that the next onFrame
 * clears.
 */
#include "game/core/behaviours/probes.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(TestScript, FIELDS(layer));

void TestScript::onStart() { logInfo("{}", static_cast<int>(layer)); }

COMPONENT(ErrorReporter, FIELDS(test), MESSAGES(SlowStart));

void ErrorReporter::onStart() { callAfter("SlowStart", 3); }

}  // namespace skyrend
