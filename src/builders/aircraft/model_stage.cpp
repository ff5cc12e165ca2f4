#include "builders/aircraft/aircraft_build.h"
#include "builders/aircraft/model/aircraft_model.h"
#include "builders/aircraft/model/skin_painter.h"
#include "engine/animation/animation_player.h"
#include "engine/loop/seen_line.h"

namespace skyrend {
namespace {

AircraftParts::Side findSide(const Object& model, const std::string& side) {
  const auto find = [&](const char* part) { return model.findDescendant(side + part); };
  return {find("Wing"), find("OuterWing"), find("Aileron"),
          find("Flap"), find("Tailplane"), find("Elevator")};
}

AircraftParts::Engine findEngine(const Object& model, const std::string& nacelle,
                                 const std::string& shaft) {
  const auto find = [&](const char* part) { return model.findDescendant(shaft + part); };
  return {model.findDescendant(nacelle), find(""), find("Blades"), find("Disc"), find("BentBlades"),
          find("") ? shaft : ""};
}

void findParts(AircraftBuild& build) {
  AircraftParts& parts = build.parts;
  const Object& model = *parts.model;
  parts.fuselage = model.findDescendant("Fuselage");
  parts.rearFuselage = model.findDescendant("RearFuselage");
  parts.canopy = model.findDescendant("Canopy");
  parts.pilot = model.findDescendant("Pilot");
  parts.hook = model.findDescendant("Hook");
  parts.left = findSide(model, "Left");
  parts.right = findSide(model, "Right");
  for (const std::string prefix : {"", "Left", "Right"}) {
    if (const auto fin = model.findDescendant(prefix + "Fin")) parts.fins.push_back(fin);
    if (const auto rudder = model.findDescendant(prefix + "Rudder"))
      parts.rudders.push_back(rudder);
  }
  for (std::size_t i = 1; i <= build.airframe.engines.size(); ++i) {
    const std::string number = std::to_string(i);
    parts.engines.push_back(findEngine(model, "Nacelle" + number, "Propeller" + number));
  }
  if (build.sheet.helicopter()) {
    parts.rotor = findEngine(model, "Nacelle1", "Rotor");
    parts.tailRotor = findEngine(model, "Fin", "TailRotor");
  }
  for (const Airframe::Wheel& wheel : build.airframe.wheels) {
    if (const auto leg = model.findDescendant(wheel.name + "Leg")) {
      parts.gear.push_back(
          {leg, leg->findDescendant(wheel.name + "Tyre"), wheel.name + "Suspension"});
    }
  }
}

}  // namespace

void modelStage(AircraftBuild& build) {
  AircraftParts& parts = build.parts;
  parts.model = build.root.addChild("Model");
  AircraftModel::of(build.airframe).addTo(*parts.model, !build.isDisplay());
  findParts(build);
  for (const auto& clip : parts.model->get<AnimationPlayer>()->clips) {
    parts.clips.emplace_back(clip->name.view());
  }
  parts.skinMaterials = {std::string(kAircraftSkinName)};
  if (!build.isDisplay()) {
    // The wing from tip to tip, by which a person picks it out in the sky.
    auto& wing = build.root.add<SeenLine>();
    wing.what = "wing";
    wing.from = -kRight * (build.sheet.span / 2);
    wing.to = kRight * (build.sheet.span / 2);
  }
  if (build.isDisplay()) {
    // It stands on its wheels, with the ground at its root.
    parts.model->setLocalPose(kUp * build.airframe.parkedHeight,
                              fromEuler(-build.airframe.parkedPitch, 0, 0));
    parts.pilot->setActive(false);
  }
}

}  // namespace skyrend
