/*
 * Lays out the moving surfaces of wing and tail as pieces behind a straight hinge. Wing cuts take
 * the hinge's z at both end ribs, tail cuts use one z throughout, and hingeAt() turns that line
 * back into a share of a rib's chord. A cut refers to its surface inside the airframe, which must
 * outlive it.
 */
#include "builders/aircraft/model/control_cut.h"

namespace skyrend {
namespace {

constexpr float kWingHinge = 0.77f;  // of the chord
constexpr float kTailHinge = 0.57f;
constexpr float kWingJoint = 0.55f;  // of the reach: flap within, aileron beyond
constexpr float kAileronEnd = 0.92f;

ControlCut wingCut(const SurfaceShape& wing, float from, float to) {
  return {wing, from, to, wing.point(from, kWingHinge).z, wing.point(to, kWingHinge).z};
}

ControlCut tailCut(const SurfaceShape& surface, float from, float to) {
  const float z = surface.point(surface.reach() / 2, kTailHinge).z;
  return {surface, from, to, z, z};
}

}  // namespace

ControlCut ControlCut::flap(const Airframe& frame) {
  const KinkSheet& kink = frame.sheet.wing.kink;
  const float joint = kWingJoint * frame.wing.reach();
  // No straight hinge can follow a wing round its bend.
  const bool bent =
      std::abs(kink.dihedral - frame.sheet.wing.dihedral) > 8 && kink.x < 0.7f * joint;
  // The flap starts clear of the fuselage or at the bend. With a reach of 6 the joint is at 3.3,
  // so a sharp kink counts if it lies within 2.31.
  return wingCut(frame.wing, std::max(frame.fuselage.at(0).halfWidth + 0.15f, bent ? kink.x : 0),
                 joint);
}

ControlCut ControlCut::aileron(const Airframe& frame) {
  return wingCut(frame.wing, kWingJoint * frame.wing.reach(), kAileronEnd * frame.wing.reach());
}

ControlCut ControlCut::elevator(const Airframe& frame) {
  const SurfaceShape& tailplane = frame.tailplane;
  const float finAt = frame.sheet.fin.x;
  return tailCut(tailplane, frame.fuselage.at(tailplane.point(0, kTailHinge).z).halfWidth + 0.06f,
                 finAt > 0 ? std::min(finAt - 0.3f, tailplane.reach()) : tailplane.reach());
}

ControlCut ControlCut::rudder(const Airframe& frame) {
  return tailCut(frame.fin, 0, frame.fin.reach());
}

float ControlCut::hingeAt(float out) const {
  const SurfaceShape::Rib rib = surface.rib(out);
  // A leading edge at z 1, a chord of 2 and a hinge at z -0.5 give 0.75.
  return fractionOf(rib.leadingEdge.z, rib.leadingEdge.z - rib.chord,
                    blend(fromZ, toZ, fractionOf(from, to, out)));
}

}  // namespace skyrend
