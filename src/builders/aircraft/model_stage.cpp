#include "builders/aircraft/aircraft_build.h"
#include "builders/aircraft/model/aircraft_model.h"
#include "builders/aircraft/model/skin_painter.h"
#include "engine/animation/animation_player.h"
#include "engine/loop/seen_line.h"
#include "game/cockpit/cameras/own_aircraft_veil.h"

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

/// Boxes within the fuselage: one between each two of its sections, as wide and as high as the
/// smaller, and cut to fit inside their rounded outline.
void addFuselageBoxes(const Hull& fuselage, std::vector<Bounds>& boxes) {
  constexpr float kWithinTheRound = 0.7f;  // of the half-width and half-height: near 1/sqrt 2
  const std::vector<HullSection>& sections = fuselage.sections();
  for (std::size_t i = 1; i < sections.size(); ++i) {
    const HullSection& front = sections[i - 1];
    const HullSection& back = sections[i];
    const float halfWidth = kWithinTheRound * std::min(front.halfWidth, back.halfWidth);
    const float halfHeight = kWithinTheRound * std::min(front.halfHeight(), back.halfHeight());
    if (halfWidth <= 0 || halfHeight <= 0) continue;
    const float middle = (front.middle() + back.middle()) / 2;
    boxes.push_back(Bounds::between({-halfWidth, middle - halfHeight, front.z},
                                    {halfWidth, middle + halfHeight, back.z}));
  }
}

/// Boxes within a wing or tailplane and its mirror: short pieces from root to tip, each holding
/// the middle of the chord between the skins at both its ends.
void addSurfaceBoxes(const SurfaceShape& surface, std::vector<Bounds>& boxes) {
  constexpr int kPieces = 6;  // a side; the shorter, the less a tapered tip is overstated
  constexpr float kFromTheEdges = 0.15f;  // of the chord, where the skins are near their thickest
  if (surface.reach() <= 0) return;
  for (int i = 0; i < kPieces; ++i) {
    Bounds piece;
    for (const int end : {i, i + 1}) {
      const SurfaceShape::Rib rib =
          surface.rib(surface.reach() * static_cast<float>(end) / kPieces);
      for (const float aft : {kFromTheEdges, 1 - kFromTheEdges}) {
        for (const float face : {-1.f, 1.f}) piece.include(surface.point(rib, aft, face));
      }
    }
    const Vec3 mirror{-1, 1, 1};
    boxes.push_back(piece);
    boxes.push_back(Bounds::between(piece.low * mirror, piece.high * mirror));
  }
}

/// What the player's aircraft hides from the outside views, for the screen file.
void addOwnVeil(AircraftBuild& build) {
  auto& veil = build.root.add<OwnAircraftVeil>();
  addFuselageBoxes(build.airframe.fuselage, veil.boxes);
  addSurfaceBoxes(build.airframe.wing, veil.boxes);
  addSurfaceBoxes(build.airframe.tailplane, veil.boxes);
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
  if (build.isPlayer()) addOwnVeil(build);
  if (build.isDisplay()) {
    // It stands on its wheels, with the ground at its root.
    parts.model->setLocalPose(kUp * build.airframe.parkedHeight,
                              fromEuler(-build.airframe.parkedPitch, 0, 0));
    parts.pilot->setActive(false);
  }
}

}  // namespace skyrend
