// Components that a vehicle may carry, and that have no effect on it.

#include "engine/core.h"

namespace skyrend {

#define PLACEHOLDER(Class)           \
  struct Class final : Component {}; \
  COMPONENT(Class)

PLACEHOLDER(SetCG);
PLACEHOLDER(SimAreaCalc);
PLACEHOLDER(SimAutoTrim);
PLACEHOLDER(SimContrail);
PLACEHOLDER(SimWingFlex);
PLACEHOLDER(WheelStabilizer);

PLACEHOLDER(AirplaneCreator);
PLACEHOLDER(AirplaneCreatorSTEP1);
PLACEHOLDER(AirplaneCreatorSTEP2);
PLACEHOLDER(AirplaneCreatorSTEP3);
PLACEHOLDER(AirplaneCreatorSTEP4);
PLACEHOLDER(AirplaneCreatorSTEP5);

}  // namespace skyrend
