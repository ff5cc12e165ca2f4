// The brain of an aircraft that the computer flies, tuned to its airframe.

#include "builders/aircraft/aircraft_build.h"
#include "engine/physics/body.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/mission/carpet_bombing_ai.h"
#include "game/ai/mission/dog_fight_ai.h"
#include "game/ai/mission/follow_waypoint_ai.h"
#include "game/ai/mission/formation.h"
#include "game/ai/mission/target_search_ai.h"
#include "game/ai/pilot_aids.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

// Two slots share each rank, so this makes four ranks; an odd number would leave the last rank
// with a right wingman only.
constexpr int kFormationSlots = 8;
constexpr float kEyesight = 12000;  // m

/// A child that sleeps until the brain wakes it.
template <class Behaviour>
Behaviour& addBehaviour(Object& parent, const std::string& name) {
  // The object is switched off before the behaviour is added, so the behaviour never joins one
  // that is awake.
  Object& object = parent.addChild(name);
  object.setActive(false);
  return object.add<Behaviour>();
}

/// A vee, stepped down so that nobody flies through another as he closes up.
FormationManager& addFormation(const AircraftBuild& build, Object& brain) {
  auto& formation = addBehaviour<FormationManager>(brain, "Formation");
  // For a span of 10 m the step is 30 m out, 6 m down and 30 m back, so the spacing grows with the
  // size of the aircraft.
  const Vec3 step = Vec3(3, -0.6f, -3) * build.sheet.span;
  for (int slot = 0; slot < kFormationSlots; ++slot) {
    // Even slots go right and odd ones left. With a span of 10 m, slot 5 is in pair 2 and rank 3,
    // which puts it at (-90, -18, -90).
    const int pair = slot / 2;
    const auto rank = static_cast<float>(pair + 1);
    const Vec3 place = step * rank * Vec3(slot % 2 == 0 ? 1 : -1, 1, 1);
    formation.formationPositions.emplace_back(formation.object().addChild("Slot", place));
  }
  return formation;
}

/// It overwrites the autopilot's gains, so it gets those that the airframe was given.
FollowWaypoint_AI& addWaypointFollower(const AircraftBuild& build, Object& brain) {
  // The autopilot has to be on the aircraft by now. These are copies, so for a fighter
  // sharpenControls must have run first, or the follower would bring back the softer roll gain.
  const SimPlaneAutoPilot& autopilot = *build.root.getBelow<SimPlaneAutoPilot>(Search::All);
  auto& follower = addBehaviour<FollowWaypoint_AI>(brain, "FollowWaypoint");
  follower.rollGainFactor = autopilot.gainRoll;
  follower.yawGainFactor = autopilot.gainYaw;
  follower.headingGainFactor = autopilot.gainHeading;
  follower.maxBankAngle = autopilot.maxBankAngle;
  follower.maxPitchAngle = autopilot.maxPitchAngle;
  follower.limitStickControl =
      autopilot.limitStickControl / FollowWaypoint_AI::globalControlGainFactor;
  // The sheet's stall speed is in km/h: 120 gives 168 km/h with the margin, or about 46.7 m/s.
  follower.minSpeed = 1.4f * build.sheet.performance.stallSpeed * kKmhToMps;
  return follower;
}

// The brain's waypoint follower must be set before this runs, because its reference is copied
// here. Gain and force limit both scale with the mass, so a heavy aircraft is held in its place as
// firmly as a light one; the limit is nine tenths of its weight.
FollowFlight2_AI& addFormationFollower(const AircraftBuild& build, ActionManager_AI& brain) {
  auto& follower = addBehaviour<FollowFlight2_AI>(brain.object(), "FollowLeader");
  follower.followWaypoint = brain.followWPAI;
  follower.gain = 0.3f * build.sheet.mass;
  follower.maxForce = 0.9f * kGravity * build.sheet.mass;
  follower._formationSpeedLimit = 25;
  return follower;
}

// The weapon drops are gathered once, from what hangs on the aircraft at this moment, so the
// stores must already be in place.
CarpetBombing_AI& addBombAimer(const AircraftBuild& build, Object& brain) {
  auto& aimer = addBehaviour<CarpetBombing_AI>(brain, "CarpetBombing");
  aimer.aircraft = build.root.getBelow<SimAircraft>(Search::All);
  aimer.weaponDrops = build.root.allBelow<WeaponDrop>(Search::All);
  return aimer;
}

/// A dogfight is often broken off low, fast and upside down, and the autopilot has to save it.
void sharpenControls(const AircraftBuild& build) {
  constexpr float kHardestPull = 1.5f;  // what the best dogfight pilot asks of the stick
  SimPlaneAutoPilot& autopilot = *build.root.getBelow<SimPlaneAutoPilot>(Search::All);
  autopilot.limitStickControl = kHardestPull;
  // These are factors on what the airframe was given, so a second call would multiply them again.
  autopilot.gainPitchAI *= 3;
  autopilot.gainRoll *= 2;
  autopilot.simAircraftControl->EleInputGain *= 0.8f;  // so that this pull does not stall it
  build.root.add<StallNoseDrop>().aircraft = autopilot.simAircraft;
}

// The search and its radar share one object and wake together. The dogfight hangs below the search
// rather than the brain, and has a switch of its own.
TargetSearch_AI& addFighterPilot(const AircraftBuild& build, ActionManager_AI& brain) {
  auto& search = addBehaviour<TargetSearch_AI>(brain.object(), "TargetSearch");
  search.actionManager = brain;

  // A radar serves as the pilot's eyes: it looks all round, but no farther than kEyesight.
  auto& eyes = search.object().add<SimRadar>();
  eyes.radarRange = kEyesight;
  eyes.maxYawFOV = eyes.maxPitchFOV = 360;
  // The enemy's layer is worked out once, from the side that the root's damageable part has now;
  // that part must exist and know its side before this stage.
  eyes.targetLayer = layerBit(layers::ofEnemy(build.root.get<SimDamagablePart>()->mySide));
  eyes._scanFreq = 0.25f;
  search.simRadar = eyes;

  auto& pilot = addBehaviour<DogFight_AI>(search.object(), "DogFight");
  pilot.rollFactor = 3;
  pilot.pitFactor = 16;
  pilot.firingMinAgle = 2;
  pilot.targetRangeMin = 120;
  // A torque equal to the moment of inertia about x gives one radian per second squared about that
  // axis, whatever the size of the aircraft. The body's inertia must have been set by now.
  pilot.turnTorque = build.root.get<Body>()->inertia->x;
  search.dogfightAI = pilot;
  return search;
}

}  // namespace

// The order matters: the controls are sharpened before the waypoint follower copies the gains, and
// that follower is stored in the brain before the formation follower takes it over. Bombers, dive
// bombers among them, keep their gentler controls and get no target search; fighters get the bomb
// aimer as well.
void aiStage(AircraftBuild& build) {
  if (!build.isAi() || build.sheet.helicopter()) return;
  if (!build.sheet.bomber()) sharpenControls(build);
  auto& brain = build.root.addChild("Brain").add<ActionManager_AI>();
  build.root.add<WaypointSensor>().brain = brain;
  brain.myFormation = addFormation(build, brain.object());
  brain.followWPAI = addWaypointFollower(build, brain.object());
  brain.followFlightAI = addFormationFollower(build, brain);
  brain.carpetBombingAI = addBombAimer(build, brain.object());
  if (!build.sheet.bomber()) brain.targetSearchAI = addFighterPilot(build, brain);
}

}  // namespace skyrend
