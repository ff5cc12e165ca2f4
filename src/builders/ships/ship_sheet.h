#pragma once

#include "builders/metalwork/turret.h"
#include "builders/nation.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {

struct ShipHullSheet {
  float length = 100;
  float beam = 12;
  float draught = 4;
  Vec3 freeboard{6, 4, 4};  ///< at the bow, amidships and at the stern
  float parallel = 0.1f;    ///< the share of its length that has the full beam
  float rake = 5;           ///< how far the stem leans out beyond the keel
  Color deck = Color::hex(0x5a6068);
  RECORD(length, beam, draught, freeboard, parallel, rake, deck);

  /// Of the deck at a share of the length from the stern.
  float sheerAt(float along) const;
  /// On the starboard skin, `height` above the water.
  Vec3 point(float along, float height) const;
};

/// With two catapults at the bow and wires at the stern.
struct FlightDeckSheet {
  float length = 240;
  float width = 30;
  float height = 17;
  std::string number;
  Color planks = Color::hex(0x56626f);
  RECORD(length, width, height, number, planks);
};

/// The public figures of one ship: a file in content/vehicles/ships, named after its code. Lengths
/// are metres from the waterline amidships. Nobody steers a ship, so it has the one template that
/// `templates.ai` names.
struct ShipSheet {
  /// Throws ContentError.
  static ShipSheet read(std::string_view code);

  std::string name;
  Nation nation = Nation::Usa;
  VehicleTemplates templates;
  float health = 20000;
  float displacement = 1000;  ///< tonnes
  std::string paint;          ///< a scheme of content/vehicles/paint_schemes.yaml
  ShipHullSheet hull;
  StructureSheet upperworks;
  /// Each type of mounting by a name of the sheet's choosing, and where those stand:
  /// [x, y, z, degrees from the bow]. One off the centreline has its twin on the other side.
  std::map<std::string, MountingSheet> mountings;
  std::map<std::string, std::vector<Vec4>> guns;
  std::optional<FlightDeckSheet> flightDeck;
  RECORD(name, nation, templates, health, displacement, paint, hull, upperworks, mountings, guns,
         flightDeck);
};

}  // namespace skyrend
