#pragma once

// What the computer's several kinds of pilot share.

#include "engine/core.h"

namespace skyrend {

class Body;
class SimPlaneAutoPilot;

/// It is an aircraft's aim spot, by its name.
bool isAimSpotOfItsAircraft(const Object& target);
/// The target's own body, or that of the aircraft whose aim spot it is.
Ref<Body> bodyOfTarget(const Object& target);
/// It, or the aircraft whose aim spot it is, is a wreck or abandoned.
bool isOutOfTheFight(const Object& target);
/// The nearest collider's object that bears the tag.
Ref<Object> nearestTagged(Vec3 centre, float range, LayerMask layers, Name tag);

/// Leaves the autopilot the throttle alone.
void takeStick(SimPlaneAutoPilot& autopilot);
void returnStick(SimPlaneAutoPilot& autopilot);

/// How hard a pilot pulls: more as the target comes within twice the range of his guns.
float eagerness(float firingRange, float targetDistance);

struct Stick {
  float aileron = 0;
  float elevator = 0;
};

/// Rolls and pulls towards a point in the aircraft's own axes. The gains include the pilot's
/// eagerness; nothing moves at no distance.
Stick stickTowards(Vec3 steering, float targetDistance, float skill, float rollGain,
                   float pitchGain);

}  // namespace skyrend
