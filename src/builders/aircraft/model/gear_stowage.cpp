/*
 * Works out where a wheel's leg is hinged and how it lies once it has swung away. The constructor
 * finds the hinge first, takes the leg's length and direction from it, then picks a direction to
 * stow in and derives the stowed centre and rotation, each step resting on the one before. The
 * wheel's x is made positive at the start, so a left wheel gets the right wheel's result.
 */
#include "builders/aircraft/model/gear_stowage.h"

namespace skyrend {
namespace {

constexpr float kSparChord = 0.2f;  // where the leg is hinged
constexpr float kWellChord = 0.36f;

bool hasPodAt(const AircraftSheet& sheet, float x, float leastHeight) {
  return std::ranges::any_of(sheet.pods, [&](const PodSheet& pod) {
    return std::abs(pod.x - x) < pod.size.x && pod.size.y > leastHeight;
  });
}

Vec3 mainHinge(const Airframe& frame, Vec3 wheel) {
  const bool tricycle = frame.sheet.gear.layout == GearLayout::Tricycle;
  Vec3 hinge = frame.wing.point(wheel.x, tricycle ? 0.5f : kSparChord, -0.45f);
  for (const NacelleSheet& nacelle : frame.sheet.engines.nacelles) {
    if (std::abs(nacelle.x - wheel.x) < nacelle.radius &&
        frame.sheet.gear.fold != GearFold::Outward) {
      hinge = {wheel.x, nacelle.height - 0.3f * nacelle.radius, wheel.z + 0.2f};
    }
  }
  return hinge;
}

}  // namespace

GearStowage::GearStowage(const Airframe& frame, const Airframe::Wheel& wheel) {
  using enum GearFold;
  const GearSheet& gear = frame.sheet.gear;
  const Vec3 centre{std::abs(wheel.centre.x), wheel.centre.y, wheel.centre.z};
  const HullSection body = frame.fuselage.at(centre.z);
  hinge = wheel.main ? mainHinge(frame, centre) : Vec3(0, body.bottom + 0.1f, centre.z + 0.12f);
  // The leg ends at the unloaded wheel, kSag below its centre. Its length is kept through the
  // swing: `stowed` lies at the same reach in another direction.
  const Vec3 leg = centre - kUp * kSag - hinge;
  const float reach = length(leg);
  folds = gear.fold != Fixed && (wheel.name != "Tail" || gear.tailWheelFolds);

  Vec3 towards = normalized(Vec3(0, wheel.radius / reach, wheel.name == "Tail" ? 1 : -1));
  if (wheel.main && folds) {
    const bool sideways = gear.fold == Inward || gear.fold == Outward;
    flat = sideways || (frame.sheet.engines.nacelles.empty() &&
                        !hasPodAt(frame.sheet, centre.x, 1.5f * wheel.radius));
    // Folding inward from a hinge at x = 1.8, a reach of 1.5 aims at x = 0.3, and a reach of 2
    // stops at the centreline.
    const float out = std::max(hinge.x + (gear.fold == Inward ? -reach : reach), 0.f);
    towards = gear.fold == Forward ? kForward : -kForward;
    // Upright in a fairing, the wheel must stay below the wing's upper skin.
    if (!flat && frame.sheet.engines.nacelles.empty())
      towards = normalized(towards - kUp * (0.7f * wheel.radius / reach));
    if (sideways) towards = normalized(frame.wing.point(out, kWellChord, -0.35f) - hinge);
  }
  stowed = hinge + towards * reach;
  rotation = rotationBetween(leg, towards);
  // A wheel that lies flat shows the outside of its leg door.
  if (flat) {
    const Vec3 axle = projectOnPlane(rotation * kRight, towards);
    const Vec3 wanted = projectOnPlane(gear.fold == Outward ? kUp : -kUp, towards);
    // Both vectors are perpendicular to the leg, so this second turn only spins the wheel about
    // it.
    rotation = rotationBetween(axle, wanted) * rotation;
  }
}

}  // namespace skyrend
