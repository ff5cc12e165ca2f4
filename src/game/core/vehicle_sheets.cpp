/*
 * Finds a vehicle's sheet by its code in the folders of the kinds, and completes a variant by
 * climbing its `parent` links. Template names take a separate path: they come from the vehicle's
 * own sheet, without the merge, and a row in the catalogue overrides the stem and the display
 * path.
 */
#include "game/core/vehicle_sheets.h"

namespace skyrend {
namespace {

constexpr std::array<std::string_view, 3> kKinds{"aircraft", "ground", "ships"};
constexpr int kMaxAncestors = 8;

std::string folderOf(std::string_view kind) { return "vehicles/" + std::string(kind); }

std::optional<std::string> pathOf(std::string_view code) {
  // The order of the kinds decides when two folders hold the same code: aircraft come before
  // ground vehicles, and those before ships.
  for (const std::string_view kind : kKinds) {
    std::string path = folderOf(kind) + "/" + std::string(code);
    if (ContentFiles::has(path)) return path;
  }
  return std::nullopt;
}

const Node& ownEntries(std::string_view code) {
  const auto path = pathOf(code);
  if (!path) throw ContentError("there is no sheet for the vehicle \"" + std::string(code) + "\"");
  return ContentFiles::read(*path);
}

Node withAncestors(const Node& sheet, int depth) {
  const Node& parent = sheet["parent"];
  if (!parent) return sheet;
  // Tested before ownEntries would throw, so that the error is raised on the `parent` entry that
  // names the missing sheet.
  if (!pathOf(parent.text())) parent.fail("there is no sheet \"" + parent.text() + "\"");
  // The sheet asked for has depth 0, so eight ancestors pass and a ninth is refused. This also
  // ends the recursion when parents form a loop.
  if (depth == kMaxAncestors) parent.fail("the sheet is its own ancestor");
  // The ancestor is completed first and the nearer sheet laid over it, so the nearer entry wins.
  return withAncestors(ownEntries(parent.text()), depth + 1)
      .without("templates")
      .overlaidWith(sheet.without("parent"));
}

}  // namespace

bool VehicleSheets::has(std::string_view code) { return pathOf(code).has_value(); }

std::vector<std::string> VehicleSheets::codes(std::string_view kind) {
  std::vector<std::string> found;
  for (const std::string_view each : kKinds) {
    if (!kind.empty() && kind != each) continue;
    for (const std::string& path : ContentFiles::below(folderOf(each))) {
      found.push_back(ContentFiles::stem(path));
    }
  }
  std::ranges::sort(found);
  return found;
}

Node VehicleSheets::read(std::string_view code) { return withAncestors(ownEntries(code), 0); }

VehicleTemplates VehicleSheets::templates(std::string_view code) {
  const Node& sheet = ownEntries(code);
  const Node& row = ContentFiles::read("catalogue")[code];
  // Without a row the sheet must have templates. With one they are optional, and only `ai`
  // survives from them.
  if (!row) return sheet.require("templates").as<VehicleTemplates>();
  auto names = sheet["templates"] ? sheet["templates"].as<VehicleTemplates>() : VehicleTemplates();
  // playerName() adds the suffix again, so it must go: "prop_P-35_player" becomes "prop_P-35".
  names.stem = replaced(row.require("player").text(), "_player", "");
  names.display = row["display"] ? row["display"].text() : "";
  return names;
}

}  // namespace skyrend
