#include "game/core/behaviours/markers.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(ObjectInfo, FIELDS(myObjectiveType), MESSAGES(PrimaryTargetSideCode));

void ObjectInfo::PrimaryTargetSideCode(int code) {
  if (code >= 0 && code <= static_cast<int>(ObjectiveType::PrimarySide2)) {
    myObjectiveType = static_cast<ObjectiveType>(code);
  }
}

}  // namespace skyrend
