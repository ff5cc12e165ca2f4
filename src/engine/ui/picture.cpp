#include "engine/ui/picture.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(Picture, BASE(Box), FIELDS(color, stretch));

void Picture::draw(Painter& painter) { Box::draw(painter); }

}  // namespace skyrend
