#pragma once

#include <deque>

#include "builders/aircraft/model/skin_atlas.h"
#include "builders/geometry/mesh_shapes.h"
#include "engine/animation/animation_clip.h"

namespace skyrend {

/// One half of an aircraft. Everything is drawn for the right half and taken to its side by `of`.
struct Side {
  std::string name;
  float sign;

  Vec3 of(Vec3 point) const { return {sign * point.x, point.y, point.z}; }
  Mesh of(const Mesh& mesh) const { return sign < 0 ? mirrored(mesh) : mesh; }
  Quat of(Quat turn) const { return {turn.w, turn.x, sign * turn.y, sign * turn.z}; }
  /// The axis about which the same turn mirrors the right half's.
  Vec3 axis(Vec3 right) const { return {right.x, sign * right.y, sign * right.z}; }
};
inline const std::array<Side, 2> kSides{{{"Left", -1}, {"Right", 1}}};

namespace finishes {
inline constexpr Color kCabin = Color::hex(0x47523f);
inline constexpr Color kShadow = Color::hex(0x0d0d0e);
inline constexpr Color kStructure = Color::hex(0x33362f);
inline constexpr Color kSteel = Color::hex(0x8d9195);
inline constexpr Color kBurntSteel = Color::hex(0x3d302a);
inline constexpr Color kRubber = Color::hex(0x1b1b1c);
inline constexpr Color kBlade = Color::hex(0x1c1d1f);
}  // namespace finishes

/// One object of the model, with all its geometry in the aircraft's axes.
struct ModelPiece {
  enum class Kind {
    Section,  ///< from afar, drawn in one with all that it carries
    Part,
    Detail,  ///< not drawn from afar
    Spare,   ///< hidden until the game shows it
    Blur,    ///< likewise, and see-through
  };

  std::string name;
  const ModelPiece* carrier = nullptr;
  Vec3 pivot;
  Kind kind = Kind::Part;
  Mesh solid;
  Mesh glass;
  std::vector<Vec3> hull;  ///< the corners of its collider, if it has one

  std::string path() const { return carrier ? carrier->path() + "/" + name : name; }
  Vec3 localPivot() const { return carrier ? pivot - carrier->pivot : pivot; }
};

/// An aircraft's model while it is drawn up, finely or coarsely.
class ModelDraft {
 public:
  static constexpr float kClipLength = 10;  ///< s

  ModelDraft(const Airframe& airframe, bool isCoarse);

  /// `carrier` is empty or an earlier piece's name.
  ModelPiece& add(std::string name, std::string_view carrier, Vec3 pivot,
                  ModelPiece::Kind kind = ModelPiece::Kind::Part);
  ModelPiece& piece(std::string_view name);

  /// So many steps in the fine model, and a third of them in the coarse one.
  int steps(int fine) const { return coarse ? std::max(1, (fine + 1) / 3) : fine; }
  /// Between the rings of a hull.
  float spacing() const { return sheet.length / (coarse ? 4.f : 26.f); }

  // These add a mesh to a piece.
  void skin(ModelPiece& to, Mesh mesh, Chart chart) const;
  /// The right half of something on the centreline, and its mirror image.
  void skinBothSides(ModelPiece& to, const Mesh& rightHalf) const;
  /// Painted like a nacelle between two shares of the way from its top to its bottom.
  void skinPod(ModelPiece& to, Mesh mesh, float fromShare = 0, float toShare = 1) const;
  static void colour(ModelPiece& to, Mesh mesh, Color color);
  static void colourBothSides(ModelPiece& to, const Mesh& rightHalf, Color color);
  void glazeBothSides(ModelPiece& to, const Mesh& rightHalf) const;

  AnimationClip& clip(const std::string& name, ClipEnd end = ClipEnd::Hold);
  /// Has the piece turn about its pivot over the whole of the clip.
  void swing(const std::string& clipName, const ModelPiece& moved, Vec3 axis, float from, float to);

  const Airframe& frame;
  const AircraftSheet& sheet;
  const SkinAtlas atlas;
  const bool coarse;
  std::deque<ModelPiece> pieces;
  std::vector<std::shared_ptr<AnimationClip>> clips;
};

// In this order.
void draftFuselage(ModelDraft& draft);
void draftCanopy(ModelDraft& draft);
void draftWings(ModelDraft& draft);
void draftTail(ModelDraft& draft);
void draftEngines(ModelDraft& draft);
void draftPods(ModelDraft& draft);
void draftGear(ModelDraft& draft);

}  // namespace skyrend
