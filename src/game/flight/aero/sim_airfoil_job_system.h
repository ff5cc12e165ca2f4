#pragma once

#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/job_slots.h"

namespace skyrend {

/// Works out in parallel the force that each of its surfaces would have with a 2412 section, and
/// writes it to the surface. It applies none.
class SimAirfoilJobSystem final : public Component {
 public:
  void AddAirfoil(Ref<SimAirfoil> surface) { surfaces.add(*surface); }

 private:
  struct Slot {
    SimAirfoil::Flow flow;
    Vec3 force;
  };

  void onStep() override;

  JobSlots<SimAirfoil, Slot> surfaces;
};

}  // namespace skyrend
