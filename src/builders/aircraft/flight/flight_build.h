#pragma once

// What flies an aircraft, as the flight stage adds it below the root:
//
//     FlightSimulation     state, atmosphere, control law, autopilot, fuel, mixer, canopy
//       Wings              LeftWingLift, LeftAileronLift, RightWingLift, RightAileronLift
//       Tail               LeftElevatorLift, RightElevatorLift, StabiliserLift, FinLift,
//                          RudderLift, FuselageLift
//       Engines            Engine1, Engine2, ... from left to right, each with its thrust
//       RotorHub           on a helicopter
//       HookHinge          HookTrail, which catches the wires
//       Undercarriage      gear, flaps, hook
//     Model/.../LeftLeg    LeftWheel, and so on: each wheel folds with its leg
//
// The surfaces and engines lie where they balance the aircraft, not where its model has them.
// Another player's aircraft has only the mixer, the wheels and what the network moves.

#include "builders/aircraft/aircraft_build.h"
#include "builders/aircraft/flight/flight_recipe.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {

struct FlightBuild : AircraftBuild {
  FlightRecipe recipe;
  Object& simulation;
  Body& body;
  AnimationMixer& mixer;
  // Empty on another player's aircraft.
  Ref<SimAircraft> state;
  Ref<SimAtmosphere> atmosphere;
  Ref<SimAircraftControl> control;
};

/// A source of one of the small sounds that only the player's own aircraft makes.
AudioSource& addSound(Object& holder, const std::string& clip);
/// The same, playing all the time, at first in silence.
AudioSource& addSoundLoop(Object& holder, const std::string& clip);

/// m from a camera to the body, beyond which no moving part of the model is drawn.
float movingPartsRange(const FlightBuild& build);

void addSurfaces(FlightBuild& build);
void addEngines(FlightBuild& build);
void addIdlePropellers(FlightBuild& build);
void addUndercarriage(FlightBuild& build);

}  // namespace skyrend
