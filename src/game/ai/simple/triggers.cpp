/*
 * Two triggers that act on whoever enters them: one hands a passing unit its next waypoint by
 * message, the other switches its children on and off with the player's presence.
 */
#include "game/ai/simple/triggers.h"

#include "game/core/show.h"

namespace skyrend {

COMPONENT(AI_Waypoint, FIELDS(userTag, userLayer, nextWP, notifyThisGO, UseForThisObjectOnly));

void AI_Waypoint::onTriggerEnter(Collider& other) {
  Object& unit = other.object();
  // A reserved waypoint whose user is gone matches nobody, rather than falling back to tag and
  // layer.
  const bool counts =
      reserved_ ? UseForThisObjectOnly == unit : unit.tag() == userTag && unit.layer() == userLayer;
  if (!counts) return;
  // The next waypoint is shown before the unit hears of it. Two messages follow because pilots
  // differ in the one they listen to.
  show(nextWP, true);
  unit.broadcast("SetTarget", nextWP);
  unit.broadcast("SetWaypoint", nextWP);
  if (notifyThisGO) notifyThisGO->broadcastRequired("AI_WaypointReached", object());
}

COMPONENT(AI_Group_Manager, FIELDS(playerTag));

void AI_Group_Manager::onTriggerEnter(Collider& other) {
  if (other.tag() == playerTag) showChildren(true);
}

void AI_Group_Manager::onTriggerLeave(Collider& other) {
  if (other.tag() == playerTag) showChildren(false);
}

// Affects direct children alone; the manager itself stays active and goes on hearing its trigger.
void AI_Group_Manager::showChildren(bool shown) {
  for (Object* child : object().children()) child->setActive(shown);
}

}  // namespace skyrend
