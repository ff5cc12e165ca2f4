// Wings, tailplanes and fins, each cut into what stays and what moves.

#include "builders/aircraft/model/control_cut.h"
#include "builders/aircraft/model/model_draft.h"

namespace skyrend {
namespace {

using Kind = ModelPiece::Kind;

// Degrees.
constexpr float kAileronThrow = 20;
constexpr float kElevatorThrow = 24;
constexpr float kRudderThrow = 26;
// The flap and the airbrake swing one way only, between minus this angle and 0, while the three
// throws above are used with both signs.
constexpr float kFlapThrow = 42;
constexpr float kAirbrakeThrow = 80;

/// Cuts one side's surface into pieces along a control's hinge line.
class SurfaceModel {
 public:
  SurfaceModel(ModelDraft& draft, const ControlCut& cut, const Side& side, Chart upper, Chart lower)
      : draft_(draft),
        cut_(cut),
        surface_(cut.surface),
        side_(side),
        upper_(upper),
        lower_(lower) {}

  /// All between two ribs but the control surface itself.
  ModelPiece& addFixed(std::string name, std::string_view carrier, float from, float to,
                       Kind kind) {
    // The piece is placed midway between its ribs at 0.4 of the chord. Nothing here swings it, so
    // unlike a control it need not sit on a hinge.
    ModelPiece& piece =
        draft_.add(std::move(name), carrier, side_.of(surface_.point((from + to) / 2, 0.4f)), kind);
    // Split at the control's ends too, so that the skins ahead and behind share their corners.
    for (const auto& [inner, outer] :
         {std::pair{from, cut_.from}, {cut_.from, cut_.to}, {cut_.to, to}}) {
      // Ahead of the hinge the skin covers the whole span. Strips of no width drop out in addSkin:
      // the inner wing ends at flap.to, so its third strip is empty.
      addSkin(piece, inner, outer, false);
    }
    // Behind the hinge only the spans beside the control are covered. The gap between cut_.from
    // and cut_.to stays open until addControl or fillControl closes it.
    addSkin(piece, from, cut_.from, true);
    addSkin(piece, cut_.to, to, true);
    addHingeWall(piece, -1);
    addRib(piece, from, 0, 1, -1);
    addRib(piece, to, 0, 1, 1);
    // These ribs run from the hinge aft and face into the gap. Where the control reaches the end
    // of the section, the full rib above already closes it.
    if (cut_.from > from) addRib(piece, cut_.from, cut_.hingeAt(cut_.from), 1, 1);
    if (cut_.to < to) addRib(piece, cut_.to, cut_.hingeAt(cut_.to), 1, -1);
    for (const float out : {from, std::min(to, 0.95f * surface_.reach())}) {
      for (const auto& [aft, face] : {std::pair{0.f, 0.f}, {0.3f, 1.f}, {0.3f, -1.f}, {1.f, 0.f}}) {
        // Four points at each of two stations: leading edge, upper and lower face at 0.3 of the
        // chord, trailing edge. The stations keep off the root and the rounded tip: with from 0
        // and both to and reach 5, they lie at 0.25 and 4.75.
        piece.hull.push_back(side_.of(surface_.point(std::max(out, 0.05f * to), aft, face)));
      }
    }
    // Callers go on using this reference after adding more pieces, so the draft must not move a
    // piece once it is added.
    return piece;
  }

  /// It turns from one angle to the other over the clip; positive lifts its trailing edge.
  void addControl(std::string name, const ModelPiece& carrier, const std::string& clip, float from,
                  float to) {
    // Placed on the hinge line itself, because the piece is swung about cut_.axis().
    ModelPiece& piece =
        draft_.add(std::move(name), carrier.name, side_.of(cut_.hinge((cut_.from + cut_.to) / 2)));
    fillControl(piece);
    draft_.swing(clip, piece, side_.axis(cut_.axis()), from, to);
  }

  // Faces that look at the fixed piece across the gap. Called with the fixed piece itself, as for
  // a helicopter's tail, it closes the gap without a moving part or a clip.
  void fillControl(ModelPiece& piece) {
    addSkin(piece, cut_.from, cut_.to, true);
    addHingeWall(piece, 1);
    addRib(piece, cut_.from, cut_.hingeAt(cut_.from), 1, -1);
    addRib(piece, cut_.to, cut_.hingeAt(cut_.to), 1, 1);
  }

 private:
  std::vector<float> ribs(float from, float to) const {
    // Skins and hinge walls both take their stations from here, so over the same span they meet at
    // the same ribs.
    return surface_.stations(from, to, draft_.steps(8));
  }

  void addSkin(ModelPiece& piece, float from, float to, bool behindHinge) {
    if (to <= from) return;
    // `round` runs from the hinge below (-1) over the leading edge to the hinge above (1), or
    // from the hinge to the trailing edge on either face.
    const auto at = [&](float out, float round) {
      out = clamp(out, from, to);
      const float hinge = cut_.hingeAt(out);
      // With the hinge at 0.7 of the chord, a round of 0.5 ahead of it gives 0.25 * 0.7 = 0.175,
      // the square crowding points towards the leading edge. Behind it, a round of 1.5 gives a
      // share of 0.5 and so 0.85.
      const float share = behindHinge ? std::abs(round) - 1 : std::min(square(round), 1.f);
      return surface_.point(out, behindHinge ? blend(hinge, 1.f, share) : hinge * share,
                            sign(round));
    };
    const float first = behindHinge ? 1 : 0;
    const int steps = draft_.steps(behindHinge ? 2 : 7);
    draft_.skin(piece, side_.of(patch(ribs(from, to), evenly(first, first + 1, steps), at)),
                upper_);
    // `round` rises here too, from -2 at the trailing edge to -1 at the hinge, or from -1 to 0
    // ahead of it. Both faces are thus traced in one sense round the section and look outwards.
    draft_.skin(piece, side_.of(patch(ribs(from, to), evenly(-first - 1, -first, steps), at)),
                lower_);
  }

  /// `facing` is 1 for the control's own wall, which looks forward.
  void addHingeWall(ModelPiece& piece, float facing) {
    if (draft_.coarse) return;
    const auto at = [&](float out, float face) {
      out = clamp(out, cut_.from, cut_.to);
      return surface_.point(out, cut_.hingeAt(out), face);
    };
    // Swapping the order of the two faces turns the wall round, so one patch serves both the fixed
    // piece and the control.
    ModelDraft::colour(piece, side_.of(patch(ribs(cut_.from, cut_.to), {-facing, facing}, at)),
                       finishes::kStructure);
  }

  void addRib(ModelPiece& piece, float out, float fromAft, float toAft, float outwards) {
    // Where a rounded tip closes, the chord shrinks to nothing and the outline would have no area.
    if (draft_.coarse || surface_.rib(out).chord < 0.01f || fromAft >= toAft) return;
    std::vector<Vec3> outline;
    for (const float round : evenly(-1, 1, 10)) {
      outline.push_back(
          surface_.point(out, blend(fromAft, toAft, square(round)), 0.9f * sign(round)));
    }
    ModelDraft::colour(piece, side_.of(flatFace(outline, cut_.axis() * outwards)),
                       finishes::kStructure);
  }

  ModelDraft& draft_;
  const ControlCut cut_;
  const SurfaceShape& surface_;
  const Side& side_;
  const Chart upper_;
  const Chart lower_;
};

/// A slat under the outer wing that turns across the airflow.
void addAirbrake(ModelDraft& draft, const Side& side) {
  const SurfaceShape& wing = draft.frame.wing;
  const auto under = [&](float out, float aft) {
    return wing.point(out * wing.reach(), aft, -1) - kUp * 0.03f;
  };
  // The chord shares fall from 0.26 to 0.16, the same sense as on the wing's lower skin, so the
  // slat faces down. Its upper side needs the reversed copy below.
  const Mesh slat = patch({0.34f, 0.54f}, {0.26f, 0.16f}, under);
  ModelPiece& brake = draft.add(side.name + "Airbrake", side.name + "Wing",
                                side.of(under(0.44f, 0.16f)), Kind::Detail);
  draft.skin(brake, side.of(slat), Chart::WingLower);
  ModelDraft::colour(brake, side.of(insideOut(slat)), finishes::kStructure);
  // The axis follows the slat's forward edge, on whose middle the piece is placed, so the rear
  // edge swings down.
  draft.swing("airbrakes", brake, side.axis(normalized(under(0.54f, 0.16f) - under(0.34f, 0.16f))),
              -kAirbrakeThrow, 0);
}

/// The hollow fairing between a low wing and the fuselage, which widens aft and trails off behind.
void addRootFillet(ModelDraft& draft, ModelPiece& piece, const Side& side) {
  constexpr float kTrail = 1.3f;  // chords
  const Airframe& frame = draft.frame;
  const HullSection middle = frame.fuselage.at(0);
  if (draft.sheet.wing.height > middle.middle()) return;
  const SurfaceShape::Rib root = frame.wing.rib(middle.halfWidth);
  const auto at = [&](float across, float aft) {
    const float z = root.leadingEdge.z - aft * root.chord;
    const HullSection body = frame.fuselage.at(z);
    // Full size at the trailing edge, where the fillet stands 0.14 m out. At 1.3 chords the second
    // factor is (0.05 / 0.35) squared, about 0.02, which leaves some 3 mm.
    const float size =
        smoothFraction(-0.3f, 0.8f, aft) * square(fractionOf(kTrail + 0.05f, 1, aft));
    const float out = middle.halfWidth + 0.14f * size;
    const float level = frame.wing.point(out, clamp01(aft), 1).y;
    const auto onFlank = [&](float y) {
      const float rise = 2 * fractionOf(body.bottom, body.top, y) - 1;
      // Drawn in by 2% so that the fillet's edge is buried in the fuselage.
      return frame.fuselage.point(body, frame.fuselage.angleAtRise(rise)) * Vec3(0.98f, 1, 1);
    };
    const Vec3 corner = onFlank(std::max(level, blend(body.bottom, body.top, 0.12f)));
    const Vec3 high = onFlank(corner.y + 0.45f * middle.halfWidth * size);
    // Past the trailing edge there is no wing to rest on, so the outer edge slides to the corner
    // and meets it at kTrail.
    const Vec3 wide = blend(Vec3(out, level, z), corner, std::sqrt(fractionOf(1, kTrail, aft)));
    // A quadratic curve from the flank (0) to the wing (1), pulled towards the corner, so it
    // leaves both surfaces along their own slope.
    return blend(blend(high, corner, across), blend(corner, wide, across), across);
  };
  const std::vector<float> along{0.02f, 0.08f, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.04f, 1.14f, kTrail};
  const Mesh fillet = patch(evenly(0, 1, 4), along, at);
  draft.skin(piece, side.of(fillet), Chart::WingUpper);
  // Behind the wing the fillet is a single sheet seen from below as well.
  draft.skin(piece, side.of(insideOut(fillet)), Chart::WingLower);
}

void addNavigationLamp(ModelDraft& draft, ModelPiece& outerWing, const Side& side) {
  const SurfaceShape& wing = draft.frame.wing;
  ModelDraft::colour(
      outerWing,
      ellipsoid(side.of(wing.point(0.985f * wing.reach(), 0.06f)), {0.07f, 0.05f, 0.14f}, 6),
      Color::hex(side.sign < 0 ? 0xd02020 : 0x20b060));
}

}  // namespace

void draftWings(ModelDraft& draft) {
  if (draft.sheet.helicopter()) return;
  const ControlCut flap = ControlCut::flap(draft.frame);
  for (const Side& side : kSides) {
    SurfaceModel inner(draft, flap, side, Chart::WingUpper, Chart::WingLower);
    ModelPiece& wing = inner.addFixed(side.name + "Wing", {}, 0, flap.to, Kind::Section);
    inner.addControl(side.name + "Flap", wing, "flaps", -kFlapThrow, 0);

    SurfaceModel outer(draft, ControlCut::aileron(draft.frame), side, Chart::WingUpper,
                       Chart::WingLower);
    // Hangs on the inner wing and starts where that one ends. The names matter: findSide in
    // model_stage.cpp looks the pieces up by them.
    ModelPiece& tip = outer.addFixed(side.name + "OuterWing", wing.name, flap.to,
                                     draft.frame.wing.reach(), Kind::Part);
    // The sign makes the ailerons oppose each other: the right one goes from 20 to -20 while the
    // left goes from -20 to 20.
    outer.addControl(side.name + "Aileron", tip, "aileron", side.sign * kAileronThrow,
                     -side.sign * kAileronThrow);
    if (draft.coarse) continue;
    addRootFillet(draft, wing, side);
    addNavigationLamp(draft, tip, side);
    if (draft.sheet.airbrakes) addAirbrake(draft, side);
  }
}

void draftTail(ModelDraft& draft) {
  const Airframe& frame = draft.frame;
  const bool moves = !draft.sheet.helicopter();
  const bool twin = draft.sheet.fin.x != 0;
  for (const Side& side : kSides) {
    SurfaceModel plane(draft, ControlCut::elevator(frame), side, Chart::TailUpper,
                       Chart::TailLower);
    ModelPiece& tailplane = plane.addFixed(side.name + "Tailplane", "RearFuselage", 0,
                                           frame.tailplane.reach(), Kind::Part);
    if (moves) {
      plane.addControl(side.name + "Elevator", tailplane, "elevator", -kElevatorThrow,
                       kElevatorThrow);
    } else {
      plane.fillControl(tailplane);
    }

    // A single fin is built once, on the right side's turn, and its name has no prefix.
    if (!twin && side.sign < 0) continue;
    const std::string prefix = twin ? side.name : "";
    SurfaceModel upright(draft, ControlCut::rudder(frame), side, Chart::Fin, Chart::Fin);
    ModelPiece& fin = upright.addFixed(prefix + "Fin", twin ? tailplane.name : "RearFuselage", 0,
                                       frame.fin.reach(), Kind::Part);
    if (moves) {
      // Equal angles would mirror each other on twin fins; the sign turns both rudders the same
      // way.
      upright.addControl(prefix + "Rudder", fin, "rudder", side.sign * kRudderThrow,
                         -side.sign * kRudderThrow);
    } else {
      upright.fillControl(fin);
    }
  }
}

}  // namespace skyrend
