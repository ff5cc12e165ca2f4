#include "game/flight/aircraft_master_setting.h"

#include "engine/core.h"
#include "engine/physics/collider.h"

namespace skyrend {

COMPONENT(AircraftMasterSetting, FIELDS(isAI_Aircraft, isREMOTE), MESSAGES(LateStart), ORDER(-100));

void AircraftMasterSetting::onCreate() {
  collidersToIgnore = object().allBelow<Collider>(Search::All);
  LateStart();
  // Again for what is fitted or shown later, such as weapons and stores.
  for (const float delay : {2.5f, 5.f, 10.f, 15.f}) callAfter("LateStart", delay);
}

void AircraftMasterSetting::LateStart() {
  if (isAI_Aircraft) broadcast("SetAIAircraft");
  if (isREMOTE) broadcast("SetObserverMode");
}

}  // namespace skyrend
