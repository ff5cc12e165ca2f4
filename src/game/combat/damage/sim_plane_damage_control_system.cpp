/*
 * Takes control surfaces from an aircraft, more often the lower its health, and gives them back on
 * repair. The table kSurfaces ties each name to a notice, a flag, the visible pieces and a link in
 * SimAircraftControl, so that loss and repair are the same loop run in opposite directions. A loss
 * empties the link at once and keeps the airfoil in airfoils_, while each visible piece comes off
 * later in a ControlSurfaceDamage routine of its own.
 */
#include "game/combat/damage/sim_plane_damage_control_system.h"

#include "engine/physics/body.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/combat/damage/airfoil_damage_controller.h"
#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

// The member pointers are applied to this component or to its aircraftControl, so one constant
// table serves every aircraft.
struct SimPlaneDamageControlSystem::Surface {
  const char* name;
  const char* notice;
  bool SimPlaneDamageControlSystem::*lost;
  std::vector<Ref<Object>> SimPlaneDamageControlSystem::*pieces;
  Ref<SimAirfoil> SimAircraftControl::*link;
};

using ControlSystem = SimPlaneDamageControlSystem;

// A row's position is also its index in airfoils_, so both need the same length. The names must
// match those drawn below and those that PlanePartDamage knows.
const std::array<ControlSystem::Surface, 4> ControlSystem::kSurfaces{{
    {"LeftAil", "Left aileron damaged!", &ControlSystem::isLeftAilDamaged,
     &ControlSystem::ail_left_renders, &SimAircraftControl::ailLeft},
    {"RightAil", "Right aileron damaged!", &ControlSystem::isRightAilDamaged,
     &ControlSystem::ail_right_renders, &SimAircraftControl::ailRight},
    {"Elevator", "Elevator damaged!", &ControlSystem::isElevatorDamaged,
     &ControlSystem::ele_renders, &SimAircraftControl::eleLeft},
    {"Rudder", "Rudder damaged!", &ControlSystem::isRudderDamaged, &ControlSystem::rud_renders,
     &SimAircraftControl::rudder},
}};

COMPONENT(SimPlaneDamageControlSystem,
          FIELDS(smoke, aircraftControl, ail_left_renders, ail_right_renders, ele_renders,
                 rud_renders, isAI, isLeftAilDamaged, isRightAilDamaged, isElevatorDamaged,
                 isRudderDamaged),
          MESSAGES(HealthUpdate, RandomControlSurfaceDamage, PlaneDamageSync, ControlSurfaceDamage,
                   RePair, SetAIAircraft));

void SimPlaneDamageControlSystem::HealthUpdate(float percent) {
  const float threshold = AirfoilDamageController::control_surface_damage_health_percentThreshold;
  // At or above the threshold nothing is lost. If the threshold were 80, a health of 20 would lose
  // to about three draws in four.
  if (percent < randomRange(0, threshold)) RandomControlSurfaceDamage();
}

void SimPlaneDamageControlSystem::RandomControlSurfaceDamage() {
  // Each aileron and the rudder hold two of the seven entries. The elevator is not drawn; it is
  // lost when PlaneDamageSync is given its name.
  const std::string drawn = pickAtRandom<std::string>(
      {"LeftAil", "LeftAil", "RightAil", "RightAil", "Rudder", "Rudder", ""});
  if (!drawn.empty()) PlaneDamageSync(drawn);
  if (isAI && isLeftAilDamaged && isRightAilDamaged) broadcast("EjectNow");
}

void SimPlaneDamageControlSystem::PlaneDamageSync(const std::string& name) {
  // This goes out even for a surface that is already lost, so the wing or tail carrying it can
  // shrink further.
  broadcast("PlanePartDamage", name);
  for (std::size_t i = 0; i < kSurfaces.size(); ++i) {
    const Surface& surface = kSurfaces[i];
    // The name must be tested first, because the exchange sets the flag: the other way round, one
    // loss would mark all four surfaces.
    if (name != surface.name || std::exchange(this->*surface.lost, true)) continue;
    if (aircraftControl) {
      airfoils_[i] = std::exchange(*aircraftControl.*surface.link, nullptr);
      if (airfoils_[i]) airfoils_[i]->alpha_control = 0;  // or it would stay deflected for good
    }
    for (const Ref<Object> piece : this->*surface.pieces) send("ControlSurfaceDamage", piece);
    sendUp("PlaneDamageSyncNET", name);
    if (!GlobalNetwork::isNoHUD && !isAI && aircraftControl) StatTextManager::post(surface.notice);
  }
}

Routine SimPlaneDamageControlSystem::ControlSurfaceDamage(Ref<Object> piece) {
  co_await seconds(surfaceHangTime());
  // During the wait the piece may have been destroyed or hidden, and then there is nothing to
  // throw off.
  if (!piece || !piece->active()) co_return;
  throwOffCopy(*piece, getAbove<Body>()->velocity);
  smokes_.push_back(smokeWhereLost(smoke, *piece, object()));
}

void SimPlaneDamageControlSystem::RePair() {
  // Pieces still waiting to fall are stopped first, or they would drop off after the repair.
  stop("ControlSurfaceDamage");
  for (std::size_t i = 0; i < kSurfaces.size(); ++i) {
    const Surface& surface = kSurfaces[i];
    // Rows that were not lost are skipped: their entry in airfoils_ may be empty, and writing it
    // back would cut a working link.
    if (!std::exchange(this->*surface.lost, false)) continue;
    show(this->*surface.pieces, true);
    if (aircraftControl) *aircraftControl.*surface.link = airfoils_[i];
  }
  destroyAll(smokes_);
}

}  // namespace skyrend
