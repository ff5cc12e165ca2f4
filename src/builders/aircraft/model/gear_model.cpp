// Legs, wheels, spats and skids.

#include "builders/aircraft/model/gear_stowage.h"
#include "builders/aircraft/model/model_draft.h"

namespace skyrend {
namespace {

using Kind = ModelPiece::Kind;

constexpr float kTyreWidth = 0.3f;    // either side, of the radius
constexpr float kSteeringThrow = 35;  // degrees

void addTyre(const ModelDraft& draft, ModelPiece& piece, Vec3 centre, float radius) {
  // Outlines are given for a wheel of radius 1 and half width 1 about z. They are scaled while z
  // is still the axle, then turned so that the axle lies along x.
  const auto turned = [&](const std::vector<Vec2>& outline) {
    return placed(scaled(revolve(outline, draft.steps(18)), {radius, radius, kTyreWidth * radius}),
                  centre, rotationBetween(kForward, kRight));
  };
  ModelDraft::colour(piece,
                     turned({{0.5f, 0.8f},
                             {0.72f, 1},
                             {0.92f, 0.75f},
                             {1, 0.28f},
                             {1, -0.28f},
                             {0.92f, -0.75f},
                             {0.72f, -1},
                             {0.5f, -0.8f}}),
                     finishes::kRubber);
  ModelDraft::colour(piece,
                     turned({{0, 0.9f},
                             {0.15f, 0.85f},
                             {0.22f, 0.5f},
                             {0.5f, 0.8f},
                             {0.5f, -0.8f},
                             {0.22f, -0.5f},
                             {0.15f, -0.85f},
                             {0, -0.9f}}),
                     finishes::kSteel);
}

/// A streamlined boot over the wheel and a trouser over its leg.
void addSpat(ModelDraft& draft, ModelPiece& leg, ModelPiece& axle, Vec3 centre, float r) {
  // The boot's lowest point is 0.55 radii below the wheel's centre, so the bottom of the tyre
  // stays out.
  const Hull boot({{centre.z + 1.35f * r, 0, centre.y + 0.15f * r, centre.y + 0.15f * r},
                   {centre.z + 0.1f * r, 0.52f * r, centre.y + 1.2f * r, centre.y - 0.55f * r},
                   {centre.z - 1.3f * r, 0.38f * r, centre.y + 0.95f * r, centre.y - 0.42f * r},
                   {centre.z - 2.6f * r, 0.02f, centre.y + 0.3f * r, centre.y + 0.05f * r}},
                  2.3f, centre.x);
  // The boot rides on the axle and the trouser on the leg. The trouser starts 0.3 radii above the
  // wheel's centre, inside the boot, so the joint stays covered as the suspension moves.
  draft.skinPod(axle, loft(boot, 0.5f * r, draft.steps(14)), 0, 0.6f);
  const auto trouser = [&](float round, float up) {
    const float chord = r * blend(0.7f, 1.15f, up);
    const float aft = cosDeg(round);
    // `round` 0 is the leading edge, 0.75 chords ahead of the line from wheel to pivot, and 180
    // the trailing edge, 1.25 behind it.
    return blend(centre + kUp * 0.3f * r, leg.pivot, up) +
           Vec3(0.3f * chord * sinDeg(round) * (1 + 0.4f * aft), 0, chord * (aft - 0.25f));
  };
  draft.skinPod(leg, patch(evenly(0, 360, draft.steps(12)), {0, 1}, trouser), 0, 0.6f);
}

/// `outboard` is the side of the wheel on which the leg runs: -1 or 1 along x.
void addStrut(ModelDraft& draft, ModelPiece& leg, ModelPiece& axle, const Airframe::Wheel& wheel,
              float outboard) {
  const float r = wheel.radius;
  // Past the tyre's side with 0.16 radii to spare: 0.184 for a radius of 0.4.
  const Vec3 aside = kRight * (outboard * (kTyreWidth + 0.16f) * r);
  const Vec3 stub = wheel.centre + aside;
  // A main leg's top moves aside with the stub, so the leg keeps its direction; a nose or tail leg
  // slants from its pivot to the stub.
  const Vec3 top = leg.pivot + (wheel.main ? aside : Vec3());
  ModelDraft::colour(leg, rod(top, blend(top, stub, 0.62f), 0.18f * r), Color::hex(0x70757a));
  // Overlaps the cylinder above from 0.35 to 0.62 of the way, so the two can slide without coming
  // apart.
  ModelDraft::colour(axle, rod(blend(top, stub, 0.35f), stub, 0.12f * r), Color::hex(0xb9bdc1));
  ModelDraft::colour(axle, rod(stub + aside * 0.3f, wheel.centre, 0.15f * r), finishes::kStructure);
  if (!wheel.main || draft.sheet.gear.fold == GearFold::Fixed) return;

  const Vec3 clear = aside * 0.45f;
  const Vec3 foot = blend(top, stub, 0.8f) + clear;
  const std::vector<Vec3> door{top + clear + kForward * 0.35f * r, foot + kForward * 0.7f * r,
                               foot - kForward * 0.7f * r, top + clear - kForward * 0.35f * r};
  draft.skinPod(leg, flatFace(door, aside), 0.8f, 0.9f);
  ModelDraft::colour(leg, flatFace(door, -aside), finishes::kCabin);
}

void addLeg(ModelDraft& draft, const Airframe::Wheel& wheel) {
  const GearStowage stowage(draft.frame, wheel);
  // The coarse model keeps only fixed main gear.
  if (draft.coarse && (stowage.folds || !wheel.main)) return;
  const Side& side = kSides[wheel.centre.x >= 0];
  const std::string carrier = wheel.main             ? side.name + "Wing"
                              : wheel.name == "Tail" ? "RearFuselage"
                                                     : "Fuselage";
  const Kind kind = draft.sheet.gear.spats ? Kind::Part : Kind::Detail;
  ModelPiece& leg = draft.add(wheel.name + "Leg", carrier, side.of(stowage.hinge), kind);
  // The tyre hangs on the axle and the axle on the leg: folding the leg carries everything, while
  // suspension and steering move just the axle and its tyre.
  ModelPiece& axle = draft.add(wheel.name + "Axle", leg.name, wheel.centre, kind);
  addTyre(draft, draft.add(wheel.name + "Tyre", axle.name, wheel.centre, kind), wheel.centre,
          wheel.radius);
  if (draft.sheet.gear.spats && wheel.main) {
    addSpat(draft, leg, axle, wheel.centre, wheel.radius);
  } else {
    // The strut normally runs outboard of the wheel; with outward folding it moves to the inner
    // side.
    addStrut(draft, leg, axle, wheel,
             draft.sheet.gear.fold == GearFold::Outward ? -side.sign : side.sign);
  }

  // The wheel is drawn kSag above its fully extended place, so the track starts below the drawn
  // position and ends kTravel higher.
  const Vec3 extended = axle.localPivot() - kUp * GearStowage::kSag;
  draft.clip(wheel.name + "Suspension")
      .track(axle.path())
      .position.add(0, extended)
      .add(ModelDraft::kClipLength, extended + kUp * GearStowage::kTravel);
  // Folding legs share one clip, which runs from extended at key 0 to stowed.
  if (stowage.folds) {
    draft.clip("gear")
        .track(leg.path())
        .rotation.add(0, {})
        .add(ModelDraft::kClipLength, side.of(stowage.rotation));
  }
  // A wheel behind z 0 turns the opposite way to one ahead of it, so both steer the aircraft the
  // same way: -35 to 35 at the nose, 35 to -35 at the tail.
  const float turn = kSteeringThrow * sign(wheel.centre.z);
  if (!wheel.main) draft.swing("steering", axle, kUp, -turn, turn);
}

void addSkids(ModelDraft& draft) {
  // The skid spans the second and fourth wheels of the list, so a skid layout needs at least four.
  const Airframe::Wheel& front = draft.frame.wheels[1];
  const Vec3 back = draft.frame.wheels[3].centre;
  Mesh skid = tube({front.centre + Vec3(0, 0.25f, 0.65f), front.centre + Vec3(0, 0.06f, 0.35f),
                    front.centre, back},
                   front.radius);
  for (const float share : {0.12f, 0.85f}) {
    const Vec3 foot = blend(front.centre, back, share);
    const Vec3 root = draft.frame.fuselage.point(foot.z, 150);
    skid.append(tube({foot, {0.92f * foot.x, root.y - 0.1f, foot.z}, root}, 0.8f * front.radius));
  }
  ModelDraft::colourBothSides(draft.piece("Fuselage"), skid, finishes::kStructure);
}

}  // namespace

void draftGear(ModelDraft& draft) {
  if (draft.sheet.gear.layout == GearLayout::Skids) return addSkids(draft);
  for (const Airframe::Wheel& wheel : draft.frame.wheels) addLeg(draft, wheel);
}

}  // namespace skyrend
