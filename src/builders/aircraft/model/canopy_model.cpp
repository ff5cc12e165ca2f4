// Windscreen, hood and rear glazing, the pilot under them, and the wireless mast behind.

#include "builders/aircraft/model/canopy_shape.h"
#include "builders/aircraft/model/glazing.h"

namespace skyrend {
namespace {

constexpr float kRoofAngle = 42;      // degrees from the crown, where the side panes begin
constexpr float kHoodTravel = 0.62f;  // m
constexpr Color kLeather = Color::hex(0x4a3120);
constexpr Color kFlyingSuit = Color::hex(0x6b6243);
constexpr Color kFace = Color::hex(0xc99a78);

// Draws the glazing from front to back along falling z: the windscreen, then either a fixed cabin
// or a sliding hood with rear glazing. Angles run from 0 at the crown to 90 at the sill, and the
// calls for both sides supply the other half.
class CanopyModel {
 public:
  explicit CanopyModel(ModelDraft& draft)
      : draft_(draft),
        sheet_(draft.sheet.canopy),
        shape_(draft.frame),
        body_(draft.piece("Fuselage")) {}

  void add() {
    using enum CanopyStyle;
    addBay(body_, shape_.front, shape_.screenEnd, true);
    if (sheet_.style == FlightDeck) {
      addCabin();
    } else if (sheet_.style != Open) {
      addHood();
      addRearGlazing();
    }
    if (draft_.coarse || shape_.spineEnd == shape_.back) return;
    // A flat face closes the glazed space at its back. Its half outline starts on the centre line
    // at sill height, the sill's x being multiplied away, and then runs from the crown down to the
    // sill.
    std::vector<Vec3> headrest{shape_.sill(shape_.back) * Vec3(0, 1, 1)};
    for (const float angle : evenly(0, 90, 6)) headrest.push_back(shape_.point(shape_.back, angle));
    ModelDraft::colourBothSides(body_, flatFace(headrest, kForward), finishes::kCabin);
  }

 private:
  std::vector<float> angles(float from, float to) const {
    return evenly(from, to, draft_.steps(8));
  }

  /// Glass between two values of z, with a hoop at its back.
  void addBay(ModelPiece& piece, float from, float to, bool roofBars) {
    draft_.glazeBothSides(piece, shape_.skin(from, to, angles(0, 90)));
    // Only the back edge gets a hoop, so bays that meet share one. The hoop at screenEnd thus
    // belongs to the fuselage and stays when the hood slides.
    addHoop(draft_, piece, surface_, to, 90);
    addStringer(draft_, piece, surface_, 90, shape_.stations(from, to));
    if (roofBars) addStringer(draft_, piece, surface_, kRoofAngle, shape_.stations(from, to));
  }

  bool flatPanes() const {
    // With 2 frames and a boxiness of 2 a framed hood has no bars at kRoofAngle; 3 frames or a
    // boxiness of 3 bring them in.
    return sheet_.style == CanopyStyle::Framed && (sheet_.frames > 2 || sheet_.boxiness > 2.5f);
  }

  void addHood() {
    ModelPiece& hood = draft_.add("Canopy", "Fuselage", shape_.point(shape_.screenEnd, 0));
    addBay(hood, shape_.screenEnd, shape_.hoodEnd, flatPanes());
    if (sheet_.frames > 2)
      addHoop(draft_, hood, surface_, blend(shape_.screenEnd, shape_.hoodEnd, 0.6f), 90);
    // The clip starts open and ends shut: at 0 the hood is 0.62 m aft and 3 cm up, at kClipLength
    // it is at its drawn place. Keys are positions relative to the carrier, hence localPivot.
    draft_.clip("canopy")
        .track(hood.path())
        .position.add(0, hood.localPivot() + Vec3(0, 0.03f, -kHoodTravel))
        .add(ModelDraft::kClipLength, hood.localPivot());
  }

  void addRearGlazing() {
    if (shape_.hoodEnd - shape_.back < 0.05f) return;
    const std::vector<float> hoops =
        evenly(shape_.hoodEnd, shape_.back, std::max(1, sheet_.frames - 2));
    for (std::size_t i = 0; i + 1 < hoops.size(); ++i)
      addBay(body_, hoops[i], hoops[i + 1], flatPanes());
  }

  void addCabin() {
    const Mesh roof = shape_.skin(shape_.screenEnd, shape_.back, angles(0, kRoofAngle));
    draft_.skinBothSides(body_, roof);
    ModelDraft::colourBothSides(body_, insideOut(roof), finishes::kCabin);
    draft_.glazeBothSides(body_,
                          shape_.skin(shape_.screenEnd, shape_.back, angles(kRoofAngle, 90)));
    addStringer(draft_, body_, surface_, 0, shape_.stations(shape_.front, shape_.screenEnd));
    for (const float z : evenly(shape_.screenEnd, shape_.back, sheet_.frames)) {
      // The windscreen's bay has already put a hoop here.
      if (z != shape_.screenEnd) addHoop(draft_, body_, surface_, z, 90);
    }
  }

  ModelDraft& draft_;
  const CanopySheet& sheet_;
  const CanopyShape shape_;
  ModelPiece& body_;
  // Captures this and reads shape_, so a copied or moved instance would still draw from the old
  // one.
  const GlazedSurface surface_ = [this](float z, float angle) { return shape_.point(z, angle); };
};

void addPilot(ModelDraft& draft) {
  const Vec3 head = draft.frame.eye + Vec3(0, 0, -0.05f);
  ModelPiece& pilot = draft.add("Pilot", "Fuselage", head, ModelPiece::Kind::Detail);
  const auto add = [&](Vec3 offset, Vec3 size, Color color) {
    ModelDraft::colour(pilot, ellipsoid(head + offset, size, 10), color);
  };
  add({0, 0.01f, -0.01f}, {0.2f, 0.22f, 0.22f}, kLeather);
  add({0, -0.035f, 0.03f}, {0.15f, 0.19f, 0.17f}, kFace);
  add({0, 0.015f, 0.075f}, {0.17f, 0.06f, 0.09f}, finishes::kShadow);
  add({0, -0.23f, -0.03f}, {0.46f, 0.22f, 0.24f}, kFlyingSuit);
  add({0, -0.45f, 0}, {0.42f, 0.62f, 0.3f}, kFlyingSuit);
  ModelDraft::colour(draft.piece("Fuselage"),
                     box(head + Vec3(0, -0.5f, -0.22f), {0.4f, 0.66f, 0.04f}),
                     finishes::kStructure);
}

void addMast(ModelDraft& draft) {
  const CanopyShape shape(draft.frame);
  const float z = shape.back - 0.22f;
  // With back at -1 the mast stands at -1.22: on the spine if that ends at -2, but on the fuselage
  // itself if it ends at -1.
  const Vec3 foot = z > shape.spineEnd ? shape.point(z, 0) : draft.frame.fuselage.point(z, 0);
  // The foot is sunk 5 cm so that no gap shows. Flattening x to 0.4 scales about x = 0, the centre
  // line where the mast stands, so it stays in place.
  draft.skin(draft.piece("Fuselage"),
             scaled(rod(foot - kUp * 0.05f, foot + Vec3(0, 0.55f, -0.05f), 0.04f, 6, 0.015f),
                    {0.4f, 1, 1}),
             Chart::RightSide);
}

}  // namespace

// Needs the Fuselage piece to exist. A Nose style gets no glazing here yet still has its pilot,
// and the coarse draft stops after the glazing.
void draftCanopy(ModelDraft& draft) {
  if (draft.sheet.canopy.style != CanopyStyle::Nose) CanopyModel(draft).add();
  if (draft.coarse) return;
  addPilot(draft);
  if (draft.sheet.engines.piston() && draft.sheet.canopy.style != CanopyStyle::Open) addMast(draft);
}

}  // namespace skyrend
