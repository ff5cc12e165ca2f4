/*
 * Collects an aircraft's pieces and animation clips while other code draws them. Pieces are found
 * again by name, and meshes are appended to them either with texture coordinates from the atlas or
 * with a plain colour on its white spot. The coarse draft goes through the same calls but turns
 * glass into an opaque colour.
 */
#include "builders/aircraft/model/model_draft.h"

namespace skyrend {
namespace {

constexpr Color kDistantGlass = Color::hex(0x33495c);

}  // namespace

// The draft and its atlas keep references to the airframe, which must outlive them.
ModelDraft::ModelDraft(const Airframe& airframe, bool isCoarse)
    : frame(airframe), sheet(airframe.sheet), atlas(airframe), coarse(isCoarse) {}

ModelPiece& ModelDraft::add(std::string name, std::string_view carrier, Vec3 pivot,
                            ModelPiece::Kind kind) {
  // A deque keeps its elements in place when it grows at the end, so carrier pointers and
  // references returned earlier stay valid.
  return pieces.emplace_back(
      ModelPiece{std::move(name), carrier.empty() ? nullptr : &piece(carrier), pivot, kind});
}

ModelPiece& ModelDraft::piece(std::string_view name) {
  const auto found = std::ranges::find(pieces, name, &ModelPiece::name);
  if (found == pieces.end()) throw ContentError(sheet.code + " has no " + std::string(name));
  return *found;
}

void ModelDraft::skin(ModelPiece& to, Mesh mesh, Chart chart) const {
  to.solid.append(mapped(std::move(mesh),
                         [&](Vec3 point) { return atlas.uv(chart, atlas.flatten(chart, point)); }));
}

void ModelDraft::skinBothSides(ModelPiece& to, const Mesh& rightHalf) const {
  skin(to, rightHalf, Chart::RightSide);
  skin(to, mirrored(rightHalf), Chart::LeftSide);
}

void ModelDraft::skinPod(ModelPiece& to, Mesh mesh, float fromShare, float toShare) const {
  const Bounds bounds = mesh.bounds();
  for (Vertex& vertex : mesh.vertices) {
    // A normal pointing up gives 0, sideways 0.5 and down 1. With shares from 0.8 to 1, a sideways
    // one is painted from 0.9.
    const float down = atan2Deg(std::abs(vertex.normal.x), vertex.normal.y) / 180;
    vertex.uv =
        atlas.uv(Chart::Nacelle, {fractionOf(bounds.high.z, bounds.low.z, vertex.position.z),
                                  blend(fromShare, toShare, down)});
  }
  to.solid.append(mesh);
}

void ModelDraft::colour(ModelPiece& to, Mesh mesh, Color color) {
  to.solid.append(mapped(std::move(mesh), [](Vec3) { return SkinAtlas::kBlank; }), Mat4(1), color);
}

void ModelDraft::colourBothSides(ModelPiece& to, const Mesh& rightHalf, Color color) {
  for (const Side& side : kSides) colour(to, side.of(rightHalf), color);
}

void ModelDraft::glazeBothSides(ModelPiece& to, const Mesh& rightHalf) const {
  if (coarse) return colourBothSides(to, rightHalf, kDistantGlass);
  for (const Side& side : kSides) to.glass.append(side.of(rightHalf));
}

AnimationClip& ModelDraft::clip(const std::string& name, ClipEnd end) {
  for (const auto& known : clips) {
    // For a clip that exists already, `end` is ignored: the first call settles it, and that may be
    // a `swing`, which asks for the default.
    if (known->name == Name(name)) return *known;
  }
  return *clips.emplace_back(std::make_shared<AnimationClip>(Name(name), kClipLength, end));
}

void ModelDraft::swing(const std::string& clipName, const ModelPiece& moved, Vec3 axis, float from,
                       float to) {
  clip(clipName).track(moved.path()).turn({}, axis, from, to, 0, kClipLength);
}

}  // namespace skyrend
