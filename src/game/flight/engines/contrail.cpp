/*
 * Creates the contrail effect at the origin of an engine's outlet and gives its control the
 * aircraft and engine that set the rate.
 */
#include "game/flight/engines/contrail.h"

#include "engine/core.h"
#include "game/core/settings/global_graphics.h"
#include "game/flight/engines/contrail_control.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

void attachContrail(Object& outlet, Exhaust exhaust, Ref<SimAircraft> aircraft,
                    Ref<SimTurbineEngine> engine) {
  if (GlobalGraphics::simplifyGraphic != 0) return;
  Object& effect = Template::get(ContrailControl::kTemplate).instantiate(&outlet);
  effect.setLocalPosition({});
  ContrailControl& contrail = *effect.getBelow<ContrailControl>(Search::All);
  // If either of these two is null, the control goes by its rigAircraft instead, which is not set
  // here.
  contrail.aircraft = aircraft;
  contrail.turbineEngine = engine;
  contrail.isPropEngine = exhaust == Exhaust::Propeller;
}

}  // namespace skyrend
