/*
 * Turns an airframe into meshes, collision hulls and clips, once for each aircraft code, and hangs
 * them on the objects of its templates. The constructor drafts the aircraft twice: the fine draft
 * gives the separate pieces, the coarse one a single merged mesh for each section. Meshes are
 * shifted to their piece's pivot, so addTo only has to place objects at pivots, and the renderers'
 * distance limits swap the two levels.
 */
#include "builders/aircraft/model/aircraft_model.h"

#include "builders/aircraft/model/skin_painter.h"
#include "engine/animation/animation_player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace skyrend {
namespace {

using Kind = ModelPiece::Kind;

// With a span of 10 m the fine pieces vanish beyond 260 m and the coarse meshes start at 253.5 m.
constexpr float kDetailRange = 26;  // spans
/// Each piece measures its own distance, so the two levels overlap rather than leave a hole.
constexpr float kLevelOverlap = 0.975f;

void drawUp(ModelDraft& draft) {
  // The fuselage comes first, since the canopy step looks up its piece and hangs others on it.
  for (const auto step :
       {draftFuselage, draftCanopy, draftWings, draftTail, draftEngines, draftPods, draftGear}) {
    step(draft);
  }
  // These move nothing on some aircraft, but are always asked for.
  if (!draft.sheet.helicopter()) draft.clip("gear");
  draft.clip("throttle");
}

std::shared_ptr<Mesh> about(Vec3 pivot, Mesh mesh) {
  // A null mesh tells addRenderers to add no renderer.
  return mesh.indices.empty() ? nullptr : std::make_shared<Mesh>(placed(std::move(mesh), -pivot));
}

/// A section with all that it carries, in one mesh.
Mesh merged(const ModelDraft& draft, const std::string& section) {
  Mesh whole;
  for (const ModelPiece& piece : draft.pieces) {
    // Climbs to the piece at the root, so a canopy carried by the fuselage counts as fuselage.
    // Only solids are joined; glass is left out of the distant mesh.
    const ModelPiece* top = &piece;
    while (top->carrier) top = top->carrier;
    if (top->name == section) whole.append(piece.solid);
  }
  return whole;
}

}  // namespace

const AircraftModel& AircraftModel::of(const Airframe& frame) {
  static std::map<std::string, AircraftModel> models;
  // The code alone is the key: a later frame with the same code gets the model built from the
  // first. Map nodes stay put, so the reference survives later insertions.
  return models.try_emplace(frame.sheet.code, frame).first->second;
}

std::string AircraftModel::skinPath(const std::string& code, std::size_t skin) {
  return code + "/" + std::to_string(skin) + "/" + std::string(kAircraftSkinName);
}

AircraftModel::AircraftModel(const Airframe& frame)
    : code_(frame.sheet.code), detailRange_(kDetailRange * frame.sheet.span) {
  ModelDraft fine(frame, false);
  ModelDraft coarse(frame, true);
  drawUp(fine);
  drawUp(coarse);
  clips_.assign(fine.clips.begin(), fine.clips.end());
  for (ModelPiece& drawn : fine.pieces) {
    Piece piece{drawn.name,
                drawn.carrier ? drawn.carrier->path() : "",
                drawn.localPivot(),
                drawn.kind,
                about(drawn.pivot, std::move(drawn.solid)),
                about(drawn.pivot, std::move(drawn.glass))};
    if (drawn.kind == Kind::Section) piece.distant = about(drawn.pivot, merged(coarse, drawn.name));
    if (!drawn.hull.empty()) {
      piece.hull = std::make_shared<CollisionMesh>();
      for (const Vec3 corner : drawn.hull) piece.hull->vertices.push_back(corner - drawn.pivot);
    }
    pieces_.push_back(std::move(piece));
  }
}

void AircraftModel::addTo(Object& model, bool withColliders) const {
  for (const Piece& piece : pieces_) {
    // A carrier must stand before its load in pieces_, or the lookup finds nothing to hang it on.
    Object& carrier = piece.carrierPath.empty() ? model : *model.findChild(piece.carrierPath);
    Object& object = carrier.addChild(piece.name, piece.localPivot);
    addRenderers(piece, object);
    if (!piece.hull || !withColliders) continue;
    auto& collider = object.addChild(piece.name + "Hull").add<MeshCollider>();
    collider.mesh = piece.hull;
    collider.convex = true;
  }
  model.add<AnimationPlayer>().clips = clips_;
}

void AircraftModel::addRenderers(const Piece& piece, Object& object) const {
  const auto skin = Library<Material>::get(skinPath(code_, 0));
  if (piece.solid) {
    MeshRenderer& renderer = MeshRenderer::addTo(
        object, piece.solid,
        piece.kind == Kind::Blur ? Library<Material>::get("materials/PropellerBlur") : skin);
    renderer.maxDistance = detailRange_;
    renderer.setEnabled(piece.kind != Kind::Spare && piece.kind != Kind::Blur);
  }
  if (piece.glass) {
    MeshRenderer::addTo(object.addChild(piece.name + "Glass"), piece.glass,
                        Library<Material>::get("materials/CanopyGlass"))
        .maxDistance = detailRange_;
  }
  if (piece.distant) {
    MeshRenderer::addTo(object.addChild(piece.name + "Distant"), piece.distant, skin).minDistance =
        kLevelOverlap * detailRange_;
  }
}

RESOURCES(aircraftSkins) {
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    const std::size_t skins = VehicleSheets::read(code)["skins"].entries().size();
    for (std::size_t skin = 0; skin < skins; ++skin) {
      // The maker captures the code and index by value, so it does not depend on the loop's
      // variables when it runs.
      Library<Material>::add(AircraftModel::skinPath(code, skin), [code, skin] {
        return makeAircraftSkin(AircraftSheet::of(code), skin);
      });
    }
  }
}

}  // namespace skyrend
