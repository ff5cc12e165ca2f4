/*
 * Registers components that are mostly plain data; the one method here turns an integer code into
 * an objective type.
 */
#include "game/core/behaviours/markers.h"

#include "engine/core.h"
#include "engine/physics/body.h"

namespace skyrend {

COMPONENT(ObjectInfo, FIELDS(myObjectiveType), UNSENT(PrimaryTargetSideCode));

void ObjectInfo::PrimaryTargetSideCode(int code) {
  // Checked before the cast: 2 becomes PrimarySide2, while 3 or -1 changes nothing.
  if (code >= 0 && code <= static_cast<int>(ObjectiveType::PrimarySide2)) {
    myObjectiveType = static_cast<ObjectiveType>(code);
  }
}

COMPONENT(RigidCrossRef, FIELDS(targetRigid));
COMPONENT(ParticleAutoFade, MESSAGES(FadeSmokeParticle));
COMPONENT(ObsvAnimationController, FIELDS(animationMixer, ail_Sense, ele_Sense, rud_Sense));

}  // namespace skyrend
