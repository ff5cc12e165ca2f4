/*
 * Turns the figures of a sheet into positions about the centre of mass. The distance from there to
 * the nose is found first, since it converts every station of the sheet into a z; the hull and
 * surfaces are shaped with it, and the engines, wheels, eye and hook are then placed on or around
 * them. The gun, pylon and joint queries work from the finished shapes.
 */
#include "builders/aircraft/airframe.h"

namespace skyrend {
namespace {

// The centre of mass lies at this share of the chord, this far out along the wing.
constexpr float kBalanceChord = 0.3f;
constexpr float kBalanceReach = 0.4f;

// Shares of the aircraft's length, or of its span for the track.
constexpr float kGearHeight = 0.2f;
constexpr float kWheelRadius = 0.035f;
constexpr float kTrack = 0.28f;
constexpr float kMainsAhead = 0.06f;
constexpr float kMainsBehind = 0.05f;
constexpr float kTailWheelStation = 0.9f;
constexpr float kNoseWheelAhead = 0.3f;
constexpr float kHookStation = 0.76f;
constexpr float kHookLength = 0.15f;

constexpr float kSteepestStance = 11;  // degrees; more would stall the wing on the take-off run
constexpr float kHeadroom = 0.17f;     // m from the eye to the canopy's top

// The trial wing is built with the nose at z 0, so its balance point has a negative z. If that is
// -2.5, the nose belongs at 2.5 and the balance point falls on the origin. A helicopter balances
// under its mast.
float noseOf(const AircraftSheet& sheet) {
  if (sheet.helicopter()) return sheet.rotor.at;
  const SurfaceShape wing(sheet.wing, SurfaceShape::Kind::Wing, 0);
  return -wing.point(wing.reach() * kBalanceReach, kBalanceChord).z;
}

Hull fuselageOf(const FuselageSheet& sheet, float nose) {
  std::vector<HullSection> sections;
  for (const auto& [station, halfWidth, top, bottom] : sheet.sections) {
    sections.push_back({nose - station, halfWidth, top, bottom});
  }
  return Hull(std::move(sections), sheet.boxiness);
}

// Zero in a sheet means "not given", so a measure of exactly zero cannot be asked for.
float givenOr(float measure, float usual) { return measure != 0 ? measure : usual; }

// Only the sign of x counts, and 0 goes to the right.
Vec3 onSideOf(float x, Vec3 right) { return {std::copysign(right.x, x), right.y, right.z}; }

}  // namespace

// Members are initialised in the order of their declaration, so `nose` must stay declared ahead of
// the shapes that use it.
Airframe::Airframe(const AircraftSheet& source)
    : sheet(source),
      nose(noseOf(source)),
      fuselage(fuselageOf(source.fuselage, nose)),
      tailplane(source.tailplane, SurfaceShape::Kind::Tailplane, nose),
      fin(source.fin, SurfaceShape::Kind::Fin, nose) {
  if (!sheet.helicopter()) wing = SurfaceShape(sheet.wing, SurfaceShape::Kind::Wing, nose);
  placeEngines();
  if (sheet.gear.layout == GearLayout::Skids) {
    placeSkids();
  } else {
    placeWheels();
  }
  placeEye();
  hookHinge = bellyAt(sheet.length * kHookStation);
  // The hook points 45 degrees down and back. On an aircraft 10 m long it measures 1.5 m, so its
  // tip is about 1.06 m below and behind the hinge.
  hookTip = hookHinge + normalized(Vec3(0, -1, -1)) * (sheet.length * kHookLength);
}

float Airframe::firewall() const {
  const float cowling = sheet.engines.kind == EngineKind::Radial ? 1.15f : 1.7f;
  // The larger z is farther forward, so the cowling stops 0.1 m ahead of the canopy at the latest.
  // With the front at 2.5, an inline engine would end at 0.8, but a canopy starting at 1 moves
  // that to 1.1.
  return std::max(fuselage.front() - cowling, z(sheet.canopy.at) + 0.1f);
}

float Airframe::tailJoint() const {
  const float wingEnd = sheet.helicopter() ? -0.22f * sheet.length : wing.point(0, 1).z;
  // Whichever reaches farther back decides, the wing root's trailing edge or the canopy. Ends at
  // -1.2 and -1.6 put the joint at -1.9.
  return std::min(wingEnd, z(sheet.canopy.at + sheet.canopy.length)) - 0.3f;
}

Vec3 Airframe::wingGun(float x) const {
  if (wing.reach() == 0) return pylon(x);
  // A place beyond the tip is drawn in to the tip; the muzzle sits on the leading edge.
  return onSideOf(x, wing.point(std::min(std::abs(x), wing.reach()), 0));
}

Vec3 Airframe::noseGun(float x) const {
  const float muzzle = blend(fuselage.front(), z(sheet.canopy.at), 0.3f);
  return onSideOf(x, fuselage.point(muzzle, fuselage.angleAtOffset(muzzle, std::abs(x))));
}

Vec3 Airframe::pylon(float x) const {
  const HullSection middle = fuselage.at(0);
  if (wing.reach() == 0) return {x, middle.bottom, 0};
  const Vec3 underWing = wing.point(std::min(std::abs(x), wing.reach()), kBalanceChord, -1);
  // Within the fuselage's width the store hangs from the lower of belly and wing, so on a low wing
  // it does not sink into it: a belly at -0.7 over a wing at -0.9 gives -0.9.
  if (std::abs(x) < middle.halfWidth) return {x, std::min(middle.bottom, underWing.y), 0};
  return onSideOf(x, underWing);
}

void Airframe::placeEngines() {
  if (sheet.helicopter()) {
    engines = {spineAt(sheet.rotor.at)};
    exhausts = {engines[0] + Vec3(0, 0.35f, -0.18f * sheet.length)};
  } else if (sheet.engines.nacelles.empty()) {
    const HullSection face = fuselage.sections().front();
    engines = {{0, face.middle(), face.z}};
    // A jet's exhaust point is taken from the side of the tail, and the zero brings it back to the
    // centreline.
    exhausts = {sheet.engines.piston() ? fuselage.point(face.z - 1.2f, 70)
                                       : fuselage.point(fuselage.back(), 90) * Vec3(0, 1, 1)};
  }
  for (const NacelleSheet& nacelle : sheet.engines.nacelles) {
    const Vec3 front{nacelle.x, nacelle.height, z(nacelle.at)};
    const Vec3 back = front - kForward * nacelle.length;
    engines.insert(engines.end(), {onSideOf(-1, front), front});
    exhausts.insert(exhausts.end(), {onSideOf(-1, back), back});
  }
  // Nacelles at 3 and 6 m go in as -3, 3, -6, 6 and come out as -6, -3, 3, 6. An exhaust has the x
  // of its engine, so the two lists still match by index.
  std::ranges::sort(engines, {}, [](Vec3 place) { return place.x; });
  std::ranges::sort(exhausts, {}, [](Vec3 place) { return place.x; });
}

void Airframe::placeWheels() {
  const GearSheet& gear = sheet.gear;
  const bool tricycle = gear.layout == GearLayout::Tricycle;
  const float ground = -givenOr(gear.height, kGearHeight * sheet.length);
  const float radius = givenOr(gear.wheelRadius, kWheelRadius * sheet.length);
  // Main wheels ahead of the centre of mass keep a tail wheel on the ground, and behind it they
  // keep a nose wheel there.
  const Vec3 right{givenOr(gear.track, kTrack * sheet.span) / 2, ground + radius,
                   (tricycle ? -kMainsBehind : kMainsAhead) * sheet.length};
  wheels = {{"Left", onSideOf(-1, right), radius}, {"Right", right, radius}};

  if (tricycle) {
    const float small = 0.75f * radius;
    const float ahead = std::min(kNoseWheelAhead * sheet.length, nose - 0.1f * sheet.length);
    wheels.push_back({"Nose", {0, ground + small, ahead}, small, false});
    parkedHeight = -ground;
    return;
  }
  const float small = 0.45f * radius;
  const Vec3 belly = bellyAt(kTailWheelStation * sheet.length);
  const float wheelbase = right.z - belly.z;
  // The tail leg is lengthened where a short one would tilt the aircraft beyond kSteepestStance.
  // With the mains' ground at -2 and a wheelbase of 7.1 m, the contact point is at -0.62 or lower.
  const float contact =
      std::min(belly.y - 2.3f * small, ground + wheelbase * tanDeg(kSteepestStance));
  wheels.push_back({"Tail", {0, contact + small, belly.z}, small, false});
  parkedPitch = atan2Deg(contact - ground, wheelbase);
  // The wheel was placed in level axes, so it is turned nose up first; its centre then lies one
  // radius above the ground.
  parkedHeight = radius - (fromEuler(-parkedPitch, 0, 0) * right).y;
}

void Airframe::placeSkids() {
  constexpr float kSkidRadius = 0.06f;
  // By default the belly clears the ground by 0.45 m: a belly at -0.9 gives a height of 1.35, and
  // skid ends centred at -1.29.
  parkedHeight = givenOr(sheet.gear.height, 0.45f - fuselage.at(0).bottom);
  const float x = givenOr(sheet.gear.track, 2.2f * fuselage.at(0).halfWidth) / 2;
  const float y = kSkidRadius - parkedHeight;
  const float reach = 0.13f * sheet.length;
  wheels = {{"Left", {-x, y, reach}, kSkidRadius},
            {"Right", {x, y, reach}, kSkidRadius},
            {"LeftRear", {-x, y, -reach}, kSkidRadius},
            {"RightRear", {x, y, -reach}, kSkidRadius}};
}

void Airframe::placeEye() {
  const CanopySheet& canopy = sheet.canopy;
  const bool abreast = canopy.style == CanopyStyle::FlightDeck || canopy.style == CanopyStyle::Nose;
  // In a cabin for two abreast the pilot sits left of the centreline, and 0.255 m below the
  // canopy's top instead of 0.17.
  eye = {abreast ? -0.45f * canopy.halfWidth : 0, canopy.top - (abreast ? 1.5f : 1) * kHeadroom,
         z(canopy.at + canopy.screen + 0.42f)};
}

}  // namespace skyrend
