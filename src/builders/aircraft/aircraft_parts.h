#pragma once

#include "engine/core.h"

namespace skyrend {

/// The objects of an aircraft's model; what it lacks is empty. Their names are unique in the
/// aircraft. Each is a child of what carries it, so that an aileron leaves with its outer wing. A
/// moving part lies on its hinge. In flying roles the fuselages, wings, tailplanes, fins and
/// nacelles carry a collider each, on a child with "Hull" after their name.
struct AircraftParts {
  struct Side {
    Ref<Object> wing;
    Ref<Object> outerWing;
    Ref<Object> aileron;
    Ref<Object> flap;
    Ref<Object> tailplane;
    Ref<Object> elevator;
  };
  struct Engine {
    Ref<Object> nacelle;     ///< or the cowling of a single engine
    Ref<Object> propeller;   ///< turns about its z, and carries the spinner and these three:
    Ref<Object> blades;      ///< its renderer is on at first
    Ref<Object> disc;        ///< the blur of turning blades; its renderer is off at first
    Ref<Object> bentBlades;  ///< likewise
    std::string spinClip;    ///< one looping turn of the propeller in 10 s
  };
  struct Gear {
    Ref<Object> leg;    ///< folded by the clip "gear"
    Ref<Object> wheel;  ///< turns about its x
    std::string suspensionClip;
  };

  Ref<Object> model;     ///< holds all the rest, and the player of their clips
  Ref<Object> fuselage;  ///< from the engine to behind the wing
  Ref<Object> rearFuselage;
  Ref<Object> canopy;  ///< the sliding hood
  Ref<Object> pilot;
  Side left;
  Side right;
  std::vector<Ref<Object>> fins;
  std::vector<Ref<Object>> rudders;
  std::vector<Engine> engines;  ///< in the order of Airframe::engines
  std::vector<Gear> gear;       ///< in the order of Airframe::wheels; none on skids
  Ref<Object> hook;
  Engine rotor;      ///< its `propeller` turns about its y
  Engine tailRotor;  ///< about its x

  /// The clips that the model has, of "elevator", "aileron", "rudder", "steering", "throttle",
  /// "flaps", "gear", "canopy", "hook", "airbrakes" and "bombDoors". Each is 10 s long.
  std::vector<std::string> clips;
  /// The stock materials that a skin replaces.
  std::vector<std::string> skinMaterials;

  bool hasClip(std::string_view name) const { return std::ranges::count(clips, name) > 0; }
};

}  // namespace skyrend
