/*
 * Reads and checks a vehicle's sheet when its code is first asked for, then answers from a map. A
 * sheet that throws is not stored, so the next request reads it again.
 */
#include "builders/ground/ground_sheet.h"

namespace skyrend {
namespace {

GroundSheet readSheet(std::string_view code) {
  const Node node = VehicleSheets::read(code);
  for (const char* key : {"paint", "hull", "turret"}) node.require(key);
  auto sheet = node.as<GroundSheet>();
  if (sheet.drives()) node.require("topSpeed");
  if (sheet.hull.blocks.empty()) node["hull"].fail("a hull needs a block");
  if (sheet.tracks && sheet.tracks->roadWheels.size() < 2)
    node["tracks"].fail("a track needs road wheels");
  sheet.code = code;
  sheet.templates = VehicleSheets::templates(code);
  return sheet;
}

}  // namespace

const GroundSheet& GroundSheet::of(std::string_view code) {
  // A map does not move its elements, so references handed out earlier survive later insertions.
  static std::map<std::string, GroundSheet, std::less<>> sheets;
  const auto known = sheets.find(code);
  return (known != sheets.end() ? known : sheets.emplace(code, readSheet(code)).first)->second;
}

}  // namespace skyrend
