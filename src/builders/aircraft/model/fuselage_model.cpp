// The fuselage in its sections, with the cockpit's opening, glazed ends, bomb doors and the hook.

#include "builders/aircraft/model/canopy_shape.h"
#include "builders/aircraft/model/glazing.h"

namespace skyrend {
namespace {

using Kind = ModelPiece::Kind;

// Also the angle of a stringer in the glazed ends, which thus follows the floor's usual edge.
constexpr float kFloorAngle = 122;  // degrees from the top
constexpr float kDoorAngle = 148;
constexpr float kDoorSwing = 85;

std::vector<float> halfRing(const ModelDraft& draft) { return evenly(0, 180, draft.steps(12)); }

Mesh stretch(const ModelDraft& draft, float from, float to) {
  // Callers may pass an empty or reversed span, such as a tail that is glass from the joint on; it
  // yields no skin.
  if (from <= to) return {};
  const Hull& hull = draft.frame.fuselage;
  return loft(hull, hull.stations(from, to, draft.spacing()), halfRing(draft));
}

/// Closes the section at `z`, for when the inside shows or the next piece has gone.
void addBulkhead(ModelDraft& draft, ModelPiece& piece, float z, float facing, Color color) {
  // `facing` is 1 for a face that looks forward and -1 for one that looks aft.
  std::vector<Vec3> outline;
  for (const float angle : halfRing(draft)) outline.push_back(draft.frame.fuselage.point(z, angle));
  ModelDraft::colourBothSides(piece, flatFace(outline, kForward * facing), color);
}

void addFloor(ModelDraft& draft, ModelPiece& piece, float from, float to) {
  const Airframe& frame = draft.frame;
  // A low wing runs through the fuselage, under the floor.
  const bool onWing =
      !draft.sheet.helicopter() && draft.sheet.wing.height < 0 && to < frame.wing.point(0, 0).z;
  // Just above the wing at the fuselage's side. Without a low wing here, nothing limits the floor
  // from below.
  const float lowest =
      onWing ? frame.wing.point(frame.fuselage.at(0).halfWidth, 0.3f, 1).y + 0.02f : -kInfinity;
  const auto floor = [&](float across, float z) {
    const HullSection section = frame.fuselage.at(z);
    // The angle at which the hull reaches `lowest`; the share from 0 to 1 becomes a rise from -1
    // to 1. With a bottom of -0.8, a top of 0.8 and `lowest` at -0.4 the rise is -0.5.
    const float overWing =
        frame.fuselage.angleAtRise(2 * fractionOf(section.bottom, section.top, lowest) - 1);
    // A smaller angle lies higher, so the floor leaves its usual place only where the wing pushes
    // it up. `across` 0 is the centre line and 1 the wall.
    return frame.fuselage.point(section, std::min(kFloorAngle, overWing)) * Vec3(across, 1, 1);
  };
  ModelDraft::colourBothSides(piece, patch({0, 1}, evenly(from, to, 3), floor),
                              finishes::kStructure);
}

void fitCollider(const Hull& hull, ModelPiece& piece, float from, float to) {
  for (const float z : evenly(from, to, 2)) {
    for (const float angle : {35.f, 145.f, 215.f, 325.f})
      piece.hull.push_back(hull.point(z, angle));
  }
}

void addCockpitBay(ModelDraft& draft, ModelPiece& piece, const CanopyShape& canopy) {
  const Hull& hull = draft.frame.fuselage;
  Mesh skin = loft(hull, canopy.stations(canopy.front, canopy.back), halfRing(draft));
  for (Vertex& vertex : skin.vertices) {
    const Vec3 sill = canopy.sill(vertex.position.z);
    // Folding everything above the sill onto it makes the opening without cutting any triangle:
    // those wholly above shrink to nothing.
    if (vertex.position.y > sill.y) vertex.position = sill;
  }
  draft.skinBothSides(piece, skin);
  ModelDraft::colourBothSides(piece, insideOut(skin), finishes::kCabin);
  addBulkhead(draft, piece, canopy.front, -1, finishes::kShadow);
  addBulkhead(draft, piece, canopy.back, 1, finishes::kCabin);
  addFloor(draft, piece, canopy.front, canopy.back);
}

/// From `joint`, where it meets the painted skin, to `tip`.
void addGlazedEnd(ModelDraft& draft, ModelPiece& piece, float joint, float tip) {
  if (joint == tip) return;
  const Hull& hull = draft.frame.fuselage;
  // The same code serves nose and tail, so joint and tip come in either order and are sorted for
  // the loft.
  const float from = std::max(joint, tip);
  const float to = std::min(joint, tip);
  draft.glazeBothSides(piece, stretch(draft, from, to));
  if (draft.coarse) return;
  addBulkhead(draft, piece, joint, sign(tip - joint), finishes::kCabin);
  // A glazed end 1.6 long gets 3 bays; a short one still gets 2.
  const int bays = std::max(2, roundToInt((from - to) / 0.55f));
  const float cap = blend(joint, tip, 0.9f);
  const auto skin = [&hull](float z, float angle) { return hull.point(z, angle); };
  addFloor(draft, piece, std::max(joint, cap), std::min(joint, cap));
  for (const float z : evenly(joint, cap, bays)) addHoop(draft, piece, skin, z, 180);
  for (const float angle : {18.f, 68.f, kFloorAngle, 180.f}) {
    addStringer(draft, piece, skin, angle, evenly(joint, cap, 2 * bays));
  }
}

/// From `front` to the firewall.
void addCowling(ModelDraft& draft, ModelPiece& middle, float front) {
  const float firewall = draft.frame.firewall();
  // This is the piece that draftEngines() fetches later for an engine in the nose.
  ModelPiece& cowling = draft.add("Nacelle1", "Fuselage", {0, 0, (front + firewall) / 2});
  draft.skinBothSides(cowling, stretch(draft, front, firewall));
  fitCollider(draft.frame.fuselage, cowling, front, firewall);
  addBulkhead(draft, cowling, firewall, -1, finishes::kBurntSteel);
  addBulkhead(draft, middle, firewall, 1, finishes::kBurntSteel);
}

ModelPiece& addRearFuselage(ModelDraft& draft, float joint) {
  const Hull& hull = draft.frame.fuselage;
  // Paint ends and glass begins here; without a glazed tail this equals the hull's back and
  // addGlazedEnd() does nothing.
  const float tailGlass = hull.back() + draft.sheet.fuselage.glazedTail;
  const float centre = (joint + hull.back()) / 2;
  ModelPiece& rear =
      draft.add("RearFuselage", {}, {0, hull.at(centre).middle(), centre}, Kind::Section);
  draft.skinBothSides(rear, stretch(draft, joint, tailGlass));
  addGlazedEnd(draft, rear, tailGlass, hull.back());
  addBulkhead(draft, rear, joint, 1, finishes::kStructure);
  addBulkhead(draft, rear, hull.back(), -1, finishes::kStructure);
  fitCollider(hull, rear, joint, hull.back());
  return rear;
}

void addBombDoors(ModelDraft& draft) {
  const Hull& hull = draft.frame.fuselage;
  // A length of 15 gives doors from 1.35 ahead of z 0 to 1.35 behind it.
  const float reach = 0.09f * draft.sheet.length;
  const auto belly = [&](float proud) {
    return placed(loft(hull, evenly(reach, -reach, 4), evenly(kDoorAngle, 180, 3)), -kUp * proud);
  };
  // The dark sheet hangs 0.012 below the skin and the doors 0.03, so closed doors hide it and open
  // ones show it.
  ModelDraft::colourBothSides(draft.piece("Fuselage"), belly(0.012f), finishes::kShadow);
  for (const Side& side : kSides) {
    // The pivot lies on the door's upper edge, 32 degrees round from the keel.
    ModelPiece& door =
        draft.add(side.name + "BombDoor", "Fuselage", side.of(hull.point(0, kDoorAngle)));
    draft.skin(door, side.of(belly(0.03f)), Chart::RightSide);
    ModelDraft::colour(door, side.of(insideOut(belly(0.03f))), finishes::kCabin);
    draft.swing("bombDoors", door, side.axis(kForward), 0, kDoorSwing);
  }
}

void addHook(ModelDraft& draft) {
  const Airframe& frame = draft.frame;
  const Vec3 lowered = frame.hookTip - frame.hookHinge;
  // Stowed, the hook points at the keel one hook length aft of the hinge. Scaling back to that
  // length below keeps the rod as long as when lowered, so one rotation joins both positions.
  const Vec3 stowed =
      frame.fuselage.point(frame.hookHinge.z - length(lowered), 180) - frame.hookHinge;
  const Vec3 tip = frame.hookHinge + normalized(stowed) * length(lowered);
  ModelPiece& hook = draft.add("Hook", "RearFuselage", frame.hookHinge, Kind::Detail);
  ModelDraft::colour(hook, rod(frame.hookHinge, tip, 0.028f, 6), finishes::kBlade);
  ModelDraft::colour(hook, rod(tip, tip + Vec3(0, -0.11f, 0.07f), 0.04f, 6, 0.01f),
                     finishes::kSteel);
  draft.swing("hook", hook, kRight, 0, -angleBetween(stowed, lowered));
}

}  // namespace

// Spans of skin share their end z, so they join without gaps: nose glass, cowling, middle up to
// the tail joint, rear. draftEngines() and draftGear() can fetch pieces made here by name, so this
// has to run before them.
void draftFuselage(ModelDraft& draft) {
  const Airframe& frame = draft.frame;
  const Hull& hull = frame.fuselage;
  const CanopyShape canopy(frame);
  const float joint = frame.tailJoint();
  float front = hull.front() - draft.sheet.fuselage.glazedNose;

  ModelPiece& middle = draft.add("Fuselage", {}, {}, Kind::Section);
  addGlazedEnd(draft, middle, front, hull.front());
  if (frame.engineInNose()) {
    addCowling(draft, middle, front);
    // The cowling has taken the skin ahead of the firewall, so the middle starts there.
    front = frame.firewall();
  }
  if (draft.coarse || draft.sheet.canopy.style == CanopyStyle::Nose) {
    draft.skinBothSides(middle, stretch(draft, front, joint));
  } else {
    draft.skinBothSides(middle, stretch(draft, front, canopy.front));
    addCockpitBay(draft, middle, canopy);
    draft.skinBothSides(middle, stretch(draft, canopy.back, joint));
  }
  addBulkhead(draft, middle, joint, -1, finishes::kStructure);
  fitCollider(hull, middle, frame.engineInNose() ? front : hull.front() - 0.4f, joint);

  ModelPiece& rear = addRearFuselage(draft, joint);
  if (canopy.spineEnd < canopy.back) {
    // The fairing is divided at the tail joint so that each piece carries its own part. With the
    // glass ending at 0.5, the joint at -1 and the spine at -2, the middle gets 0.5 to -1 and the
    // rear the rest. A fairing that ends ahead of the joint leaves the rear an empty mesh.
    const float split = std::max(joint, canopy.spineEnd);
    draft.skinBothSides(middle, canopy.skin(canopy.back, split, evenly(0, 90, draft.steps(6))));
    draft.skinBothSides(rear, canopy.skin(split, canopy.spineEnd, evenly(0, 90, draft.steps(6))));
  }
  if (draft.coarse) return;
  if (draft.sheet.bombBay) addBombDoors(draft);
  if (draft.sheet.hook) addHook(draft);
}

}  // namespace skyrend
