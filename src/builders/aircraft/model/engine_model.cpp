// Nacelles, engine faces, exhausts, propellers and rotors.

#include "builders/aircraft/model/model_draft.h"
#include "builders/geometry/insignia.h"

namespace skyrend {
namespace {

using Kind = ModelPiece::Kind;

constexpr int kCylinders = 9;
constexpr int kExhaustStubs = 6;
constexpr float kTipMark = 0.92f;  // of a blade's length

/// Blades that turn about z, with the hub at the origin.
struct Airscrew {
  float radius;
  int blades;
  bool rotor = false;  ///< slim, straight and hardly twisted
  Color tips = finishes::kBlade;

  // Gives a point on one blade standing along y: `along` runs from hub to tip, `round` in degrees
  // about the elliptical section. Clamping holds samples beyond the ends on the blade and keeps
  // the square root below real.
  Vec3 bladePoint(float along, float round, bool bent) const {
    along = clamp01(along);
    // Half the chord as a share of the radius: a propeller 1.5 in radius widens from 0.0375 to
    // 0.132 before the tip rounds it off.
    const float outline = rotor ? 0.036f * smoothFraction(0, 0.12f, along) + 0.004f
                                : blend(0.025f, 0.088f, smoothFraction(0.1f, 0.4f, along));
    const float tipShare = rotor ? 0.99f : 0.55f;
    // Falls to zero at the tip along a quarter ellipse, which closes the blade without a cap.
    const float halfChord =
        radius * outline * std::sqrt(1 - square(fractionOf(tipShare, 1, along)));
    const float halfThickness =
        rotor ? 0.12f * halfChord : radius * blend(0.025f, 0.002f, std::sqrt(along));
    const Vec3 section{halfChord * cosDeg(round), 0, halfThickness * sinDeg(round)};
    // A bent blade leaves its line beyond 0.4 of the length; a propeller's tip ends at 0.7 of the
    // radius and 0.45 of it aft.
    const float curl = bent ? square(fractionOf(0.4f, 1, along)) * radius : 0;
    return aboutAxis(kUp, rotor ? 4 : blend(50.f, 16.f, along)) * section +
           Vec3(0, along * radius - 0.3f * curl, (rotor ? -0.1f : -0.45f) * curl);
  }

  Mesh bladeMesh(bool bent) const {
    const auto at = [&](float along, float round) { return bladePoint(along, round, bent); };
    // Blade and tip are separate patches that share the ring at kTipMark, so the colour changes at
    // a hard edge.
    Mesh blade = tinted(patch(evenly(0.03f, kTipMark, 8), evenly(0, 360, 6), at), finishes::kBlade);
    blade.append(tinted(patch({kTipMark, 0.975f, 1}, evenly(0, 360, 6), at), tips));
    Mesh all;
    for (int i = 0; i < blades; ++i) {
      all.append(placed(
          blade, {},
          aboutAxis(kForward, 20 + 360.f * static_cast<float>(i) / static_cast<float>(blades))));
    }
    return all;
  }

  /// Thickest where the blades are broad, with a faint smear for each.
  Mesh blurMesh() const {
    // The close rings at 0.91 and kTipMark keep the colour change narrow, since colours are set
    // per vertex.
    Mesh disc = patch({0.08f, 0.4f, 0.8f, 0.91f, kTipMark, 0.98f, 1}, evenly(0, 360, 36),
                      [&](float along, float round) {
                        return Vec3(cosDeg(round), sinDeg(round), 0) * along * radius;
                      });
    for (Vertex& vertex : disc.vertices) {
      // Recovered from the position, so this must run before the disc is moved to its hub.
      const float along = length(vertex.position) / radius;
      // Has one peak for each blade as uv.y goes from 0 to 1, swinging the density between 0.45
      // and 1.55 times its base.
      const float smear = 1 + 0.55f * cosDeg(static_cast<float>(blades) * 360 * vertex.uv.y);
      // The outermost ring is clear, so the disc fades out instead of ending in an edge. The
      // limits 0.99 and 0.915 sit just inside the rings at 1 and 0.92, so rounding in `along`
      // can't miss them.
      const float density = along > 0.99f ? 0 : blend(0.26f, 0.1f, along) * smear;
      vertex.color = (along > 0.915f ? tips : finishes::kBlade).withAlpha(density);
    }
    return disc;
  }
};

/// `facing` turns z to the axis.
ModelPiece& addAirscrew(ModelDraft& draft, const std::string& name, std::string_view carrier,
                        Airscrew screw, Vec3 hub, Quat facing = {}) {
  const Nation nation = draft.sheet.nation;
  if (nation == Nation::Usa || nation == Nation::Britain) screw.tips = paints::kYellow;
  // This reference is used again after further adds, so pieces must keep their address while the
  // draft grows.
  ModelPiece& shaft = draft.add(name, carrier, hub);
  if (draft.coarse) return shaft;
  // Whole blades, bent blades and blur disc are children of the shaft at the same hub, so they
  // turn with it and can stand in for one another.
  ModelDraft::colour(draft.add(name + "Blades", name, hub, Kind::Detail),
                     placed(screw.bladeMesh(false), hub, facing), colors::kWhite);
  ModelDraft::colour(draft.add(name + "BentBlades", name, hub, Kind::Spare),
                     placed(screw.bladeMesh(true), hub, facing), colors::kWhite);
  draft.add(name + "Disc", name, hub, Kind::Blur).solid = placed(screw.blurMesh(), hub, facing);
  draft.clip(name, ClipEnd::Loop);
  // A full turn ends where it starts, so the loop has no jump.
  draft.swing(name, shaft, facing * kForward, 0, -360);
  return shaft;
}

void addPropeller(ModelDraft& draft, const ModelPiece& nacelle, const std::string& number,
                  Vec3 face) {
  const PropellerSheet& propeller = draft.sheet.engines.propeller;
  // The hub sits inside the spinner: 0.12 ahead of the face for a spinner 0.3 long, and at most
  // 0.16 for longer ones.
  ModelPiece& shaft = addAirscrew(
      draft, "Propeller" + number, nacelle.name, {propeller.diameter / 2, propeller.blades},
      face + kForward * std::min(0.16f, 0.4f * propeller.spinnerLength));
  std::vector<Vec2> outline;
  for (const float share : evenly(0, 1, draft.steps(7))) {
    // Squaring crowds the points towards the nose, where the outline curves most.
    const float aft = square(share);
    // Runs from radius 0 at the nose to the full radius at the base: at `share` 0.5 the outline is
    // a quarter of the way back and already at 0.6 of the radius.
    outline.emplace_back(propeller.spinner * std::pow(aft * (2 - aft), 0.62f),
                         propeller.spinnerLength * (1 - aft));
  }
  outline.emplace_back(0, 0);
  ModelDraft::colour(shaft, placed(revolve(outline, draft.steps(18)), face),
                     draft.sheet.trim.spinner.value_or(finishes::kSteel));
}

/// The rim of a round opening, rolled inwards, and the dark behind it.
Mesh addMouth(ModelDraft& draft, ModelPiece& piece, Vec3 face, float radius, float opening) {
  // With a radius of 0.6 and an opening of 0.8 the lip is 0.12 wide and the hole 0.48 in radius.
  const float lip = radius * (1 - opening);
  const float inner = radius - lip;
  const int sides = 2 * draft.steps(12);
  ModelDraft::colour(piece, placed(revolve({{0, -0.3f}, {inner, -0.3f}, {inner, 0}}, sides), face),
                     finishes::kShadow);
  return placed(revolve({{inner, 0},
                         {inner + 0.15f * lip, 0.3f * lip},
                         {inner + 0.45f * lip, 0.38f * lip},
                         {inner + 0.78f * lip, 0.24f * lip},
                         {radius, 0}},
                        sides),
                face);
}

// Nine rods fan out from a point 0.17 behind the face, 40 degrees apart, and stop at 0.85 of the
// radius to stay within the cowling.
void addCylinders(ModelPiece& piece, Vec3 face, float radius) {
  const Vec3 crank = face - kForward * 0.17f;
  for (int i = 0; i < kCylinders; ++i) {
    const Vec3 out = aboutAxis(kForward, 360.f * static_cast<float>(i) / kCylinders) * kUp;
    ModelDraft::colour(piece, rod(crank, crank + out * 0.85f * radius, 0.13f * radius, 6),
                       Color::hex(0x3a3c3f));
  }
  ModelDraft::colour(piece, rod(crank, face + kForward * 0.04f, 0.4f * radius, 12, 0.18f * radius),
                     Color::hex(0x62676b));
}

void addExhaustStubs(ModelPiece& piece, const Hull& cowling, float x) {
  for (int stub = 0; stub < kExhaustStubs; ++stub) {
    const float z = cowling.front() - 0.42f - 0.15f * static_cast<float>(stub);
    const HullSection section = cowling.at(z);
    // Converts one fixed height, 0.14 above the middle of the front section, into a share of this
    // section, so the row stays level while the cowling changes shape.
    const float rise =
        fractionOf(section.middle(), section.top, cowling.sections()[0].middle() + 0.14f);
    for (const float side : {-1.f, 1.f}) {
      const Vec3 port = cowling.point(section, side * cowling.angleAtRise(rise));
      const Vec3 out = kRight * sign(port.x - x);
      ModelDraft::colour(piece,
                         rod(port - out * 0.04f, port + out * 0.06f - kForward * 0.13f, 0.04f, 6),
                         finishes::kBurntSteel);
    }
  }
}

Hull nacelleHull(const ModelDraft& draft, const NacelleSheet& nacelle, float x) {
  // Rows of: share of the length, half width, top and bottom in radii.
  using Rows = std::vector<std::array<float, 4>>;
  // An in-line cowling starts at the spinner's radius, so the two join flush.
  const float hub = draft.sheet.engines.propeller.spinner / nacelle.radius;
  const Rows radial{{0, 0.86f, 0.86f, -0.86f},
                    {0.08f, 1, 1, -1},
                    {0.3f, 1, 1, -1.05f},
                    {0.62f, 0.78f, 0.6f, -1},
                    {1, 0.05f, 0.05f, -0.25f}};
  const Rows inLine{{0, hub, hub, -hub},
                    {0.1f, 0.82f, 0.85f, -1},
                    {0.35f, 1, 1, -1.35f},
                    {0.65f, 0.85f, 0.5f, -1.35f},
                    {1, 0.05f, -0.3f, -0.55f}};
  const Rows jet{{0, 0.8f, 0.8f, -0.8f},
                 {0.14f, 0.97f, 0.97f, -0.97f},
                 {0.45f, 1, 1, -1},
                 {0.75f, 0.92f, 0.92f, -0.92f},
                 {1, 0.62f, 0.62f, -0.62f}};
  const EngineKind kind = draft.sheet.engines.kind;
  std::vector<HullSection> sections;
  // Any kind other than radial and in-line takes the jet rows, whose last row stays 0.62 radii
  // wide to hold the jet pipe.
  for (const auto& [share, halfWidth, top, bottom] : kind == EngineKind::Radial   ? radial
                                                     : kind == EngineKind::Inline ? inLine
                                                                                  : jet) {
    sections.push_back({draft.frame.z(nacelle.at + share * nacelle.length),
                        halfWidth * nacelle.radius, nacelle.height + top * nacelle.radius,
                        nacelle.height + bottom * nacelle.radius});
  }
  return Hull(std::move(sections), 2, x);
}

/// What shows of the engine at the front of its cowling. Returns a rim for the caller to paint.
Mesh addEngineFace(ModelDraft& draft, ModelPiece& piece, const Hull& cowling, Vec3 face) {
  const float radius = cowling.sections()[0].halfWidth;
  switch (draft.sheet.engines.kind) {
    // There is no opening here, so the rim is empty; callers pass it on without a test.
    case EngineKind::Inline:
      if (!draft.coarse) addExhaustStubs(piece, cowling, face.x);
      return {};
    case EngineKind::Radial:
      if (!draft.coarse) addCylinders(piece, face, radius);
      return addMouth(draft, piece, face, radius, 0.8f);
    default:
      ModelDraft::colour(piece, ellipsoid(face - kForward * 0.25f, Vec3(0.7f, 0.7f, 1.2f) * radius),
                         finishes::kSteel);
      return addMouth(draft, piece, face, radius, 0.85f);
  }
}

void addJetPipe(ModelDraft& draft, ModelPiece& piece, Vec3 end, float radius) {
  // Runs inwards from the skin: a nozzle ring reaching 0.2 aft, a flat recess, then a cone 0.45
  // long. Only the radii scale with the pipe.
  const std::vector<Vec2> outline{
      {radius, 0}, {0.85f * radius, -0.2f}, {0.75f * radius, 0}, {0.45f * radius, 0}, {0, -0.45f}};
  ModelDraft::colour(piece, placed(revolve(outline, 2 * draft.steps(12)), end),
                     finishes::kBurntSteel);
}

ModelPiece& addNacelle(ModelDraft& draft, const std::string& number, Vec3 face) {
  const auto& nacelles = draft.sheet.engines.nacelles;
  // One sheet entry serves both sides. `face.x` must equal an entry's x exactly, give or take its
  // sign, because the result is dereferenced at once.
  const NacelleSheet& nacelle = *std::ranges::find(nacelles, std::abs(face.x), &NacelleSheet::x);
  const Hull hull = nacelleHull(draft, nacelle, face.x);
  const Vec3 middle = face - kForward * (nacelle.length / 2);
  // An intake ahead of the wing's mid-chord puts the nacelle on the wing; otherwise it hangs on
  // the fuselage by a pylon.
  const bool onWing = face.z > draft.frame.wing.point(nacelle.x, 0.5f).z;
  const std::string wing = kSides[face.x > 0].name + "Wing";
  ModelPiece& piece = draft.add("Nacelle" + number, onWing ? wing : "Fuselage", middle);
  draft.skinPod(piece, loft(hull, draft.spacing(), 2 * draft.steps(12)));
  const Mesh rim = addEngineFace(draft, piece, hull, face);
  ModelDraft::colour(piece, rim, draft.sheet.trim.cowling.value_or(Color::hex(0x4c4f4c)));
  if (!draft.sheet.engines.piston()) {
    addJetPipe(draft, piece, {face.x, face.y, hull.back()}, hull.sections().back().halfWidth);
  }
  if (!onWing) {
    // Built at z 0 and moved afterwards, so that stretching z sixfold lengthens the section
    // without shifting the pylon.
    const Mesh pylon = rod({0, 0, 0}, {face.x, face.y, 0}, 0.2f * nacelle.radius, 10);
    draft.skinPod(piece, placed(scaled(pylon, {1, 1, 6}), kForward * middle.z), 0, 0.5f);
  }
  // Two rings of four collider points: for a length of 4, one is 0.4 behind the front and the
  // other 2.6 behind the face. The narrowing tail is left out.
  for (const float z : {hull.front() - 0.1f * nacelle.length, middle.z - 0.15f * nacelle.length}) {
    for (const float angle : {45.f, 135.f, 225.f, 315.f})
      piece.hull.push_back(hull.point(z, angle));
  }
  return piece;
}

void addRotors(ModelDraft& draft) {
  const Airframe& frame = draft.frame;
  const RotorSheet& main = draft.sheet.rotor;
  const Vec3 head{0, main.height, frame.z(main.at)};
  ModelPiece& engine = draft.add("Nacelle1", "Fuselage", frame.engines[0]);
  ModelDraft::colour(engine, rod(frame.engines[0], frame.exhausts[0] + Vec3(0, 0, -1), 0.2f),
                     finishes::kBurntSteel);
  // The blades are built about z, so the rotation stands their axis upright.
  ModelPiece& mast = addAirscrew(draft, "Rotor", "Fuselage", {main.diameter / 2, main.blades, true},
                                 head, rotationBetween(kForward, kUp));
  ModelDraft::colour(mast, rod(frame.engines[0], head + kUp * 0.2f, 0.08f), finishes::kSteel);
  ModelDraft::colour(mast, ellipsoid(head, {0.6f, 0.2f, 0.6f}), finishes::kStructure);

  const RotorSheet& tail = draft.sheet.tailRotor;
  const Vec3 hub{-0.3f, tail.height, frame.z(tail.at)};
  ModelPiece& shaft = addAirscrew(draft, "TailRotor", "Fin", {tail.diameter / 2, tail.blades}, hub,
                                  rotationBetween(kForward, kRight));
  ModelDraft::colour(shaft, rod(hub - kRight * 0.08f, {0, hub.y, hub.z}, 0.06f), finishes::kSteel);
}

}  // namespace

// For an engine in the nose the cowling piece already exists: draftFuselage() adds Nacelle1, so it
// has to run first. Other engines get nacelles numbered from 1 in the airframe's order.
// Helicopters take their own path and skip both.
void draftEngines(ModelDraft& draft) {
  if (draft.sheet.helicopter()) return addRotors(draft);
  const Airframe& frame = draft.frame;
  int count = 0;
  for (const Vec3 face : frame.engines) {
    const std::string number = std::to_string(++count);
    ModelPiece& nacelle =
        frame.engineInNose() ? draft.piece("Nacelle1") : addNacelle(draft, number, face);
    if (frame.engineInNose()) {
      // A nose engine's rim takes the fuselage's skin; a nacelle's takes the cowling trim.
      draft.skin(nacelle, addEngineFace(draft, nacelle, frame.fuselage, face), Chart::RightSide);
    }
    if (draft.sheet.engines.piston()) addPropeller(draft, nacelle, number, face);
  }
}

}  // namespace skyrend
