#pragma once

// What every kind of vehicle needs to be seen from and aimed with. The scene's cameras outlive
// vehicles and follow the tagged mounts made here. Positions are in the root's axes.

#include "engine/core.h"

namespace skyrend {

class SimRangeDisplay;

/// The cockpit view's mount, "CockpitCamMount": it looks around, and a gunner's seat borrows it.
Object& addHeadMount(Object& root, Vec3 eye);

/// An outside view that rolls and pitches with an aircraft. Returns its look mount.
Object& addChaseView(Object& root, Vec3 camera);

/// An outside view for the ground: it circles `pivot` and keeps its own heading once it is detached
/// from the vehicle. Returns the pivot, which carries the look mount.
Object& addOrbitView(Object& root, Vec3 pivot, Vec3 camera);

/// "GunsightController", which puts the white reticle on `gunAim`. Aiming computers go below it.
Object& addGunsight(Object& root, Ref<Object> gunAim);

struct RadarSheet {
  float range = 2000;      ///< m
  float fieldOfView = 60;  ///< degrees, across and up; 360 is all round
  float scanRate = 1;      ///< Hz
  Name targetTag = "Aircraft";
};

/// A child "Radar" that looks along the parent's axis for the enemies of whichever side "SetSide"
/// gives the vehicle. Returns its range display.
SimRangeDisplay& addRadar(Object& parent, const RadarSheet& sheet);

/// Puts a unit on the map, before the spectator and in the HUD's labels, under that name until an
/// owner gives it his. The spectator keeps further off the greater `zoom` is.
void makeKnown(Object& root, const std::string& name, float zoom = 5);

}  // namespace skyrend
