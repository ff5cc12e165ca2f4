/*
 * Registers the component and its three fields, the label and both ends.
 */
#include "engine/loop/seen_line.h"

#include "engine/content/registration.h"

namespace skyrend {

COMPONENT(SeenLine, FIELDS(what, from, to));

}  // namespace skyrend
