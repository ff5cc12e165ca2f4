#pragma once

#include "builders/aircraft/model/model_draft.h"

namespace skyrend {

struct CollisionMesh;

/// The meshes, colliders and clips of one aircraft, which all its templates share.
class AircraftModel {
 public:
  /// Made at its first use and kept.
  static const AircraftModel& of(const Airframe& frame);
  /// The library path of a skin's material.
  static std::string skinPath(const std::string& code, std::size_t skin);

  explicit AircraftModel(const Airframe& frame);

  /// Adds its objects below `model`, and the player of their clips to it.
  void addTo(Object& model, bool withColliders) const;
  /// m from a camera to a piece, beyond which the pieces give way to one coarse mesh for each
  /// section, in which nothing moves.
  float detailRange() const { return detailRange_; }

 private:
  struct Piece {
    std::string name;
    std::string carrierPath;
    Vec3 localPivot;
    ModelPiece::Kind kind;
    std::shared_ptr<Mesh> solid;
    std::shared_ptr<Mesh> glass;
    std::shared_ptr<Mesh> distant;
    std::shared_ptr<CollisionMesh> hull;
  };

  void addRenderers(const Piece& piece, Object& object) const;

  std::string code_;
  float detailRange_;  ///< m; beyond it the coarse meshes take over
  std::vector<Piece> pieces_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace skyrend
