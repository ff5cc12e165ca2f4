// Radiators, fairings, blisters and turret domes.

#include "builders/aircraft/model/glazing.h"

namespace skyrend {
namespace {

// Builds the pod from front to back out of rows scaled by its size. A scoop's lift grows with the
// square of the way back: with a height of -0.6 and a size.y of 0.4, its top climbs from -0.444 at
// the front to -0.34 at the back.
Hull podHull(const Airframe& frame, const PodSheet& pod) {
  // Rows of: share of the length, share of the width and height.
  using Rows = std::vector<Vec2>;
  const Rows scoop{{0, 0.78f}, {0.12f, 0.95f}, {0.35f, 1}, {0.7f, 0.85f}, {1, 0.3f}};
  const Rows teardrop{{0, 0}, {0.3f, 1}, {0.65f, 0.78f}, {1, 0}};
  const Rows dome{{0, 0}, {0.5f, 1}, {1, 0}};
  // A scoop's back runs into the skin that it hangs from.
  const float inwards = pod.x == 0 && pod.height > 0 ? -1 : 1;
  std::vector<HullSection> sections;
  for (const Vec2 row : pod.kind == PodKind::Scoop    ? scoop
                        : pod.kind == PodKind::Turret ? dome
                                                      : teardrop) {
    const float half = row.y * pod.size.y / 2;
    const float lift = pod.kind == PodKind::Scoop ? inwards * 0.5f * pod.size.y * square(row.x) : 0;
    sections.push_back({frame.z(pod.at + row.x * pod.size.z), row.y * pod.size.x / 2,
                        pod.height + lift + half, pod.height + lift - half});
  }
  return Hull(std::move(sections), pod.kind == PodKind::Scoop ? 3 : 2, pod.x);
}

void addOpenings(ModelPiece& piece, const Hull& hull, const Side& side) {
  for (const float z : {hull.front(), hull.back()}) {
    std::vector<Vec3> outline;
    // Angles 0 and 360 are the same point, so starting at 22.5 keeps that corner from appearing
    // twice.
    for (const float angle : evenly(22.5f, 360, 15)) outline.push_back(hull.point(z, angle));
    ModelDraft::colour(piece, side.of(flatFace(outline, z == hull.front() ? kForward : -kForward)),
                       finishes::kShadow);
  }
}

void addCentrePod(ModelDraft& draft, const PodSheet& pod, const Hull& hull) {
  const float middle = (hull.front() + hull.back()) / 2;
  const bool onCowling = draft.frame.engineInNose() && middle > draft.frame.firewall();
  // `piece` throws if the name is missing, so the fuselage and engines must have been drafted
  // before. A pod moves with the piece that its middle lies on.
  ModelPiece& piece = draft.piece(middle < draft.frame.tailJoint() ? "RearFuselage"
                                  : onCowling                      ? "Nacelle1"
                                                                   : "Fuselage");
  const Mesh half = loft(hull, hull.stations(hull.front(), hull.back(), draft.spacing()),
                         evenly(0, 180, draft.steps(8)));
  // The outline runs all the way round a hull on the centreline, so one side's openings are
  // enough; adding both would lay two faces on each other.
  if (pod.kind == PodKind::Scoop) addOpenings(piece, hull, kSides[1]);
  if (pod.kind == PodKind::Scoop || pod.kind == PodKind::Fairing)
    return draft.skinBothSides(piece, half);

  draft.glazeBothSides(piece, half);
  const auto glass = [&hull](float z, float angle) { return hull.point(z, angle); };
  for (const float share : {0.3f, 0.65f})
    addHoop(draft, piece, glass, blend(hull.front(), hull.back(), share), 180);
  for (const float angle : {25.f, 155.f})
    addStringer(draft, piece, glass, angle, hull.stations(hull.front(), hull.back(), 1));
  // Fills the inside of the glass with something solid to see.
  ModelDraft::colour(piece, ellipsoid({0, pod.height, middle}, pod.size * 0.62f, 8),
                     finishes::kStructure);
}

void addWingPods(ModelDraft& draft, const PodSheet& pod, const Hull& hull) {
  const bool onWing = !draft.sheet.helicopter();
  for (const Side& side : kSides) {
    ModelPiece& piece = draft.piece(onWing ? side.name + "Wing" : "Fuselage");
    // This loft goes all the way round, in 16 steps or 6 when coarse, and is mirrored whole. A
    // scoop takes its paint from the lowest fifth of the nacelle chart, which is in the lower
    // colour.
    draft.skinPod(piece, side.of(loft(hull, draft.spacing(), 2 * draft.steps(8))),
                  pod.kind == PodKind::Scoop ? 0.8f : 0.3f, 1);
    if (pod.kind == PodKind::Scoop) addOpenings(piece, hull, side);
  }
}

}  // namespace

void draftPods(ModelDraft& draft) {
  for (const PodSheet& pod : draft.sheet.pods) {
    // From afar, pods lower than 3% of the length are left out: on an aircraft 10 m long, those
    // under 0.3 m.
    if (draft.coarse && pod.size.y < 0.03f * draft.sheet.length) continue;
    (pod.x == 0 ? addCentrePod : addWingPods)(draft, pod, podHull(draft.frame, pod));
  }
}

}  // namespace skyrend
