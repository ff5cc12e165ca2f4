#pragma once

#include "engine/core.h"

namespace skyrend {

/// The `templates` entry of a sheet: what the vehicle's templates are called. A vehicle in
/// content/catalogue.yaml takes its stem and its display path from there.
struct VehicleTemplates {
  static constexpr std::string_view kPlayerFolder = "MainPrefabs/Aircrafts/Players";
  static constexpr std::string_view kObserverFolder = "MainPrefabs/Aircrafts/Observers";
  static constexpr std::string_view kDisplayFolder = "DisplayModels";

  std::string stem;     ///< "prop_P-35" gives "prop_P-35_player" and "prop_P-35_observer"
  std::string ai;       ///< the whole path; empty if the computer never drives it
  std::string display;  ///< below the display folder; empty if no menu shows it
  RECORD(stem, ai, display);

  std::string playerName() const { return stem + "_player"; }
  std::string observerName() const { return stem + "_observer"; }
  std::string playerPath() const { return std::string(kPlayerFolder) + "/" + playerName(); }
  std::string observerPath() const { return std::string(kObserverFolder) + "/" + observerName(); }
  std::string displayPath() const { return std::string(kDisplayFolder) + "/" + display; }
};

/// The data sheets in content/vehicles/KIND/CODE.yaml. A vehicle can be driven or shown exactly
/// when it has one. KIND is "aircraft", "ground" or "ships".
class VehicleSheets {
 public:
  static bool has(std::string_view code);
  /// Sorted. Without a kind, of all kinds.
  static std::vector<std::string> codes(std::string_view kind = {});
  /// A variant comes laid over the sheet that its `parent` names, whose templates it never takes.
  /// Throws ContentError.
  static Node read(std::string_view code);
  static VehicleTemplates templates(std::string_view code);
};

}  // namespace skyrend
