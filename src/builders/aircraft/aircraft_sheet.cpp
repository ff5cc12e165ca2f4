/*
 * Reads an aircraft's sheet from its content node, checks it for the required entries and keeps it
 * for later calls.
 */
#include "builders/aircraft/aircraft_sheet.h"

namespace skyrend {
namespace {

AircraftSheet readSheet(std::string_view code) {
  const Node node = VehicleSheets::read(code);
  for (const char* key : {"length", "mass", "performance", "engines", "fuselage", "tailplane",
                          "fin", "canopy", "skins"}) {
    node.require(key);
  }
  auto sheet = node.as<AircraftSheet>();
  // Which entry is needed depends on the kind, so the sheet is converted first.
  node.require(sheet.helicopter() ? "rotor" : "wing");
  sheet.code = code;
  sheet.templates = VehicleSheets::templates(code);
  sheet.wing.span = sheet.span;
  return sheet;
}

}  // namespace

const AircraftSheet& AircraftSheet::of(std::string_view code) {
  static std::map<std::string, AircraftSheet, std::less<>> sheets;
  // A map's entries never move, so references handed out stay valid as it grows. If reading
  // throws, nothing is kept.
  const auto known = sheets.find(code);
  return (known != sheets.end() ? known : sheets.emplace(code, readSheet(code)).first)->second;
}

}  // namespace skyrend
