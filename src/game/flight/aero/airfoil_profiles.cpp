/*
 * At start each profile broadcasts its section's drag and lift tables from its object, and the
 * surfaces take them through setCd and setCl. A surface produces no force until it has both. The
 * laminar profiles also choose between a gentle and an abrupt section and send a lift factor along
 * with it.
 */
#include "game/flight/aero/airfoil_profiles.h"

#include "engine/core.h"
#include "game/core/settings/global_input.h"
#include "game/flight/aero/airfoil_tables.h"
#include "game/flight/aero/sim_airfoil.h"

namespace skyrend {
namespace {

void handOut(const AirfoilSection& section, Object& surfaces) {
  surfaces.broadcast("setCd", Values(section.drag.begin(), section.drag.end()));
  surfaces.broadcast("setCl", Values(section.lift.begin(), section.lift.end()));
}

void handOutLaminar(bool easy, float easyLiftFactor, Object& surfaces) {
  handOut(easy ? sections::kNaca64215Gentle : sections::kNaca64215Abrupt, surfaces);
  // The factor scales lift but not drag; outside the easy model it is sent as 1, which leaves the
  // lift as computed.
  surfaces.broadcast("setEasyLiftFactor", easy ? easyLiftFactor : 1.f);
}

}  // namespace

COMPONENT(SimNACA_2412);
COMPONENT(SimNACA_TsAGI_S12);
COMPONENT(SimHQ_2512);
COMPONENT(SimNACA_plate, FIELDS(extAirfoils));
COMPONENT(SimNACA_64215, FIELDS(isAlwaysEasy), MESSAGES(SetAIAircraft));
COMPONENT(SimNACA_64215_right);

void SimNACA_2412::onStart() { handOut(sections::kNaca2412, object()); }

void SimNACA_TsAGI_S12::onStart() { handOut(sections::kTsagiS12, object()); }

void SimHQ_2512::onStart() { handOut(sections::kHq2512, object()); }

void SimNACA_plate::onStart() {
  handOut(sections::kPlate, object());
  // The broadcast above does not reach surfaces outside this subtree, so each gets its own. Empty
  // entries are skipped.
  for (const Ref<SimAirfoil> surface : extAirfoils) {
    if (surface) handOut(sections::kPlate, surface->object());
  }
}

void SimNACA_64215::onStart() {
  // The choice is made once, so SetAIAircraft has to arrive before the start; afterwards it
  // changes only the flag and not the tables handed out.
  handOutLaminar(GlobalInput::easyFlightModel || isAlwaysEasy, 1.25f, object());
}

void SimNACA_64215_right::onStart() {
  handOutLaminar(GlobalInput::easyFlightModel, 1.5f, object());
}

}  // namespace skyrend
