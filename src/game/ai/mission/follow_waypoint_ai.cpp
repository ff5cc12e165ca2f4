/*
 * Steers an aircraft to a waypoint or a moving leader by writing set-points into its autopilot,
 * without touching the stick itself. The shared base measures the bearing, then sets height,
 * heading and a clamped speed; engage must have switched the autopilot on first, which both
 * followers do when enabled. Each frame a follower takes the bearing, passes the turn to steerFor,
 * and chooses its speed last, since FollowFlight_AI uses the distance that steerFor has just
 * stored.
 */
#include "game/ai/mission/follow_waypoint_ai.h"

#include "engine/physics/body.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/mission/way_point_ai.h"
#include "game/ai/piloting.h"
#include "game/core/sea_level.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kLineUpDistance = 1000;  // m
constexpr float kFarBehind = 135;        // degrees; a whole formation then turns the same way
constexpr int kRefreshRun = 15;          // frames
constexpr float kCatchUpRate = 0.05f;    // m/s for each metre behind

}  // namespace

COMPONENT(AutopilotFollower, FIELDS(autoPilot, tAirplane, targetDist, maxSpeed, minSpeed, minAlt,
                                    maxBankAngle, rollGainFactor, headingGainFactor));

void AutopilotFollower::engage(float stickLimit) const {
  SimPlaneAutoPilot& pilot = *autoPilot;
  returnStick(pilot);
  pilot.headingLCK = pilot.enableRuddControl = pilot.activate_auto_pilot = true;
  pilot.limitStickControl = stickLimit;
  pilot.gainRoll = rollGainFactor;
  pilot.gainHeading = headingGainFactor;
  pilot.maxBankAngle = maxBankAngle;
}

// Angles run from +z towards +x. A target straight along +x lies at 90 degrees, so an aircraft
// heading 30 gets a bearing of 60, to the right.
float AutopilotFollower::bearingTo(const Object& target) const {
  const Vec3 way = target.position() - tAirplane->position();
  return deltaAngle(autoPilot->aircraftHeading, atan2Deg(way.x, way.z));
}

void AutopilotFollower::steerFor(const Object& target, float turn) {
  SimPlaneAutoPilot& pilot = *autoPilot;
  targetDist = distance(tAirplane->position(), target.position());
  // The target's height is taken above sea level, and minAlt is the floor even for a target that
  // lies lower.
  pilot.setASL = std::max(target.position().y - seaLevelOrigin().y, minAlt);
  pilot.setHeadingVector = {0, pilot.aircraftHeading + turn, 0};
  if (targetDist >= kLineUpDistance) return;
  // Both angles are taken from the aircraft's own heading, so that the blend keeps the turn's side
  // and is not thrown round by the step from 360 to 0 degrees.
  const float facing = deltaAngle(pilot.aircraftHeading, target.euler().y);
  // The nearer the target, the more its own facing counts. At 250 m, with a turn of 40 and a
  // facing of 80 degrees, the blend gives 80 - 40 * 0.25 = 70.
  pilot.setHeadingVector.y =
      pilot.aircraftHeading + blend(facing, turn, targetDist / kLineUpDistance);
}

void AutopilotFollower::setSpeed(float speed) const {
  autoPilot->setAirSpeed = clamp(speed, minSpeed, maxSpeed);
}

COMPONENT(FollowWaypoint_AI, BASE(AutopilotFollower),
          FIELDS(wayPoint, maxPitchAngle, yawGainFactor, limitStickControl, headingOffset));
STATICS(FollowWaypoint_AI, globalControlGainFactor);

void FollowWaypoint_AI::onCreate() {
  tAirplane = getAbove<ActionManager_AI>()->aircraftRoot();
  autoPilot = tAirplane->getBelow<SimPlaneAutoPilot>();
}

void FollowWaypoint_AI::onEnable() {
  // The defaults give 0.25 * 2 = 0.5, the same limit that FollowFlight_AI asks for.
  engage(limitStickControl * globalControlGainFactor);
  autoPilot->gainYaw = yawGainFactor;
  autoPilot->maxPitchAngle = maxPitchAngle;
  headingOffset = 0;
}

void FollowWaypoint_AI::onFrame() {
  if (!wayPoint) return;
  // The first frame with a waypoint is skipped, then one after each 15 that steer. On a skipped
  // frame the set-points stay as they were.
  if (counter-- <= 0) {
    counter = kRefreshRun;
    return;
  }
  const float bearing = bearingTo(wayPoint->object());
  // A bearing of -150 becomes a right turn of 150, while -100 stays a left turn.
  steerFor(wayPoint->object(), bearing < -kFarBehind ? -bearing : bearing);
  // steerFor overwrites the heading, so the offset has to be added after it.
  autoPilot->setHeadingVector.y += headingOffset;
  setSpeed(wayPoint->targetSpeed);
}

COMPONENT(FollowFlight_AI, BASE(AutopilotFollower), FIELDS(tTarget, targetRigid));

void FollowFlight_AI::onFrame() {
  if (!tTarget) return;
  const float bearing = bearingTo(*tTarget);
  steerFor(*tTarget, bearing);
  const float targetSpeed = targetRigid ? targetRigid->speed() : 0;
  // With the leader ahead, 400 m of distance adds 20 m/s to his speed. Once he is behind the wing
  // line, the follower slows to its minimum to let him come past.
  setSpeed(std::abs(bearing) < 90 ? targetSpeed + targetDist * kCatchUpRate : minSpeed);
}

}  // namespace skyrend
