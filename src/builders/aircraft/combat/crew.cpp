// Who gets out of an aircraft, and how.

#include "builders/aircraft/combat/combat_build.h"
#include "builders/crew/crew_templates.h"
#include "engine/physics/body.h"
#include "game/combat/crew/ejection_seat_manager.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

namespace {

constexpr std::size_t kMostGunnersWhoJump = 3;
constexpr float kQueueTime = 0.9f;  // s between two of them

EjectionSeatManager& addExit(CombatBuild& build, const std::string& name, Vec3 eye) {
  // The seat came with the jet engine, but only after the war.
  const bool ejects = build.sheet.engines.kind == EngineKind::Jet && build.sheet.mass > 10000;
  // Callers give the height of the eyes, so the eye height is taken off to reach the origin of the
  // exit. "FlightSimulation" must already lie below the root.
  Object& place =
      build.root.findChild("FlightSimulation")->addChild(name, eye - kUp * kPilotEyeHeight);
  auto& seat = place.add<EjectionSeatManager>();
  seat.platformRigid = build.root.get<Body>();
  seat.ejectionSeat = parachutist(build.side, ejects);
  seat.isRemote = build.isObserver();
  seat.isAI = build.isAi();
  return seat;
}

}  // namespace

void addCrew(CombatBuild& build) {
  // Only the pilot's exit is given the controls, the canopy and the bomb bay. A gunner's gets a
  // place and a delay.
  EjectionSeatManager& pilot = addExit(build, "PilotSeat", build.airframe.eye);
  pilot.aircraftControl = build.find<SimAircraftControl>();
  pilot.gos_to_disable = {build.parts.pilot};
  pilot.goEjectCanopy = build.parts.canopy;
  pilot.animationMixer = build.find<AnimationMixer>();
  pilot.autoOpenBombBay = build.sheet.bombBay;

  // Turrets count in the order of the sheet, and those after the third get no exit.
  for (std::size_t i = 0; i < std::min(build.armament.turrets.size(), kMostGunnersWhoJump); ++i) {
    const TurretSheet& turret = build.armament.turrets[i];
    EjectionSeatManager& gunner =
        addExit(build, turret.name + " Exit", {0, turret.height, build.airframe.z(turret.at)});
    gunner.isRearSeat = true;
    // The delays are 0.9, 1.8 and 2.7 s, so no two gunners share one. The pilot's is left at the
    // component's default.
    gunner.delayTime = kQueueTime * static_cast<float>(i + 1);
  }
}

}  // namespace skyrend
