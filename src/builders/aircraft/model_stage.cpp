#include "builders/aircraft/aircraft_build.h"

namespace skyrend {
namespace {

Object& addPart(Ref<Object> carrier, const std::string& name, Vec3 place = {}) {
  return carrier->addChild(name, carrier->pointToLocal(place));
}

void addSide(AircraftBuild& build, AircraftParts::Side& side, const std::string& name) {
  side.tailplane = addPart(build.parts.rearFuselage, name + "Tailplane");
  if (build.sheet.helicopter()) return;
  side.elevator = addPart(side.tailplane, name + "Elevator");
  side.wing = addPart(build.parts.model, name + "Wing");
  side.flap = addPart(side.wing, name + "Flap");
  side.outerWing = addPart(side.wing, name + "OuterWing");
  side.aileron = addPart(side.outerWing, name + "Aileron");
}

void addPropeller(AircraftParts::Engine& engine, const std::string& name, Vec3 hub) {
  engine.propeller = addPart(engine.nacelle, name, hub);
  engine.blades = engine.propeller->addChild(name + "Blades");
  engine.disc = engine.propeller->addChild(name + "Disc");
  engine.bentBlades = engine.propeller->addChild(name + "BentBlades");
}

}  // namespace

void modelStage(AircraftBuild& build) {
  AircraftParts& parts = build.parts;
  parts.model = build.root.addChild("Model");
  parts.fuselage = addPart(parts.model, "Fuselage");
  parts.rearFuselage = addPart(parts.model, "RearFuselage");
  addSide(build, parts.left, "Left");
  addSide(build, parts.right, "Right");
  parts.fins = {addPart(parts.rearFuselage, "Fin")};
  parts.rudders = {addPart(parts.fins[0], "Rudder")};
  for (const Vec3 hub : build.airframe.engines) {
    AircraftParts::Engine& engine = parts.engines.emplace_back();
    const std::string number = std::to_string(parts.engines.size());
    engine.nacelle = addPart(parts.model, "Nacelle" + number, hub);
    if (build.sheet.engines.piston()) addPropeller(engine, "Propeller" + number, hub);
  }
  if (build.sheet.helicopter()) {
    parts.rotor.nacelle = parts.tailRotor.nacelle = parts.fuselage;
    addPropeller(parts.rotor, "Rotor", {0, build.sheet.rotor.height, 0});
    addPropeller(parts.tailRotor, "TailRotor", {0, 0, build.airframe.z(build.sheet.tailRotor.at)});
    return;
  }
  for (const Airframe::Wheel& wheel : build.airframe.wheels) {
    Object& leg = addPart(parts.model, wheel.name + "Leg", wheel.centre);
    parts.gear.push_back({leg, leg.addChild(wheel.name + "Tyre")});
  }
  if (build.sheet.hook) parts.hook = addPart(parts.rearFuselage, "Hook", build.airframe.hookHinge);
}

}  // namespace skyrend
