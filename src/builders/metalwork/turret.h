#pragma once

#include "builders/metalwork/structure.h"

namespace skyrend {

class GunTurretAIController;
struct Combatant;

/// The barrels of one mounting, which rise together. Lengths are metres.
struct OrdnanceSheet {
  enum class Style {
    Mantlet,    ///< a barrel out of a rounded shield, its breech hidden
    Automatic,  ///< in the open, with its receiver and magazine
  };

  std::string type;  ///< a code of content/weapons/guns.yaml
  int rounds = -1;   ///< for each barrel; -1 is as good as endless
  Style style = Style::Mantlet;
  Vec3 at;                            ///< the trunnions, in the turret's axes
  float length = 1.5f;                ///< from the trunnions to the muzzle
  std::vector<Vec2> barrels{Vec2()};  ///< across and above the trunnions
  Vec2 mantlet{0.6f, 0.4f};           ///< its width and height
  bool muzzleBrake = false;
  Vec2 elevation{-10, 20};  ///< degrees, the least and the most
  RECORD(type, rounds, style, at, length, barrels, mantlet, muzzleBrake, elevation);
};

/// Whatever turns to aim guns: a tank's turret, a ship's gun house, an open mounting.
struct MountingSheet {
  Vec3 at;
  std::vector<BlockSheet> blocks;
  std::vector<FittingSheet> fittings;
  OrdnanceSheet gun;
  Vec3 eye;  ///< the gunner's, from the trunnions
  RECORD(at, blocks, fittings, gun, eye);

  StructureSheet structure() const { return {blocks, fittings}; }
};

/// The objects of a turret, each inside the one before.
struct TurretParts {
  Ref<Object> base;   ///< stands still, facing as the turret does at rest
  Ref<Object> yaw;    ///< turns about its y
  Ref<Object> pitch;  ///< turns about its x
  Ref<Object> slide;  ///< the barrels of a heavy gun, which run back along its z
};

TurretParts mountTurret(Object& parent, const MountingSheet& sheet,
                        const std::shared_ptr<Material>& coat, float range = kInfinity);

/// Gives it its guns, and a gunner for as long as no player takes his seat.
GunTurretAIController& armTurret(const Combatant& vehicle, const MountingSheet& sheet,
                                 const TurretParts& parts, float traverse = 180);

}  // namespace skyrend
