/*
 * Reports a downed pilot to the environment once he has entered the trigger volume and waitTime
 * has passed.
 */
#include "game/combat/crew/receive_center.h"

#include "engine/physics/collider.h"
#include "game/core/surroundings.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(ReceiveCenter, FIELDS(receiveLayer, receiveTag, waitTime, flightEnvCallbackFunctionName),
          MESSAGES(ReceiveObject));

void ReceiveCenter::onTriggerEnter(Collider& other) {
  if (other.layer() == receiveLayer && other.tag() == receiveTag && Realtime::isMaster()) {
    broadcast("ReceiveObject", other.object());
  }
}

Routine ReceiveCenter::ReceiveObject(Ref<Object> pilot) {
  co_await seconds(waitTime);
  // He may have been destroyed during the wait; leaving the volume in that time does not cancel
  // the report.
  if (pilot) tellEnvironment(flightEnvCallbackFunctionName, pilot);
}

}  // namespace skyrend
