/*
 * Samples the air at the added surfaces, turns each sample into a force with one fixed section's
 * tables instead of the surface's own Cl and Cd, and hands that force to setTotalForce.
 */
#include "game/flight/aero/sim_airfoil_job_system.h"

#include "engine/core.h"
#include "game/flight/aero/airfoil_tables.h"

namespace skyrend {

COMPONENT(SimAirfoilJobSystem, UNSENT(AddAirfoil));

void SimAirfoilJobSystem::onStep() {
  surfaces.run([](const SimAirfoil& surface, Slot& slot) { slot.flow = surface.flow(); },
               [](const SimAirfoil& surface, Slot& slot) {
                 const AirfoilSection& section = sections::kNaca2412;
                 slot.force = surface.loadIn(slot.flow, section.lift, section.drag).force;
               },
               [](SimAirfoil& surface, const Slot& slot) { surface.setTotalForce(slot.force); });
}

}  // namespace skyrend
