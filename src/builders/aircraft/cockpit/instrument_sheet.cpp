/*
 * Turns the entries of a panel in the cockpit file into instrument sheets. Each entry is first
 * merged with the model it is `like`, then read as a record, and a fuel gauge last gets a scale
 * that fits the tanks.
 */
#include "builders/aircraft/cockpit/instrument_sheet.h"

namespace skyrend {
namespace {

// The model is resolved in the same way before the entry is laid over it, so the nearest value
// wins. The chain has to end at an entry without `like`.
Node withModel(const Node& instruments, const Node& entry) {
  const Node& model = entry["like"];
  if (!model) return entry;
  return withModel(instruments, instruments.require(model.text()))
      .overlaidWith(entry.without("like"));
}

/// Ends the scale on a round figure at or above `most`.
void fitScale(FaceSheet& face, float most) {
  // most / decade lies between 1.5 and 15, which leads to 3 to 8 steps. For 1000 the decade is 100
  // and the step 200: 5 steps, figures from 0 to 10 and " x100" after the unit. `most` must be
  // above zero.
  const float decade = std::pow(10.f, std::floor(std::log10(most / 1.5f)));
  const float step = most / decade > 8 ? 2 * decade : most / decade > 3 ? decade : decade / 2;
  face.steps = static_cast<int>(std::ceil(most / step));
  face.to = step * static_cast<float>(face.steps);
  face.divide = face.to < 1000 ? 10 : face.to < 10000 ? 100 : 1000;
  face.unit += " x" + toText(face.divide);
}

}  // namespace

std::vector<InstrumentSheet> readPanel(const std::string& panel, float fuelLitres) {
  const Node& file = ContentFiles::read("vehicles/cockpits");
  const Node& instruments = file.require("instruments");
  std::vector<InstrumentSheet> sheets;
  for (const Node& place : file.require("panels").require(panel).entries()) {
    const Node entry = withModel(instruments, instruments.require(place.key()));
    auto& sheet = sheets.emplace_back(entry.without("object").as<InstrumentSheet>());
    sheet.name = place.key();
    sheet.object = entry.require("object");
    sheet.cell = place.as<Vec2>();
    if (sheet.face.perLitre > 0) fitScale(sheet.face, sheet.face.perLitre * fuelLitres);
  }
  return sheets;
}

}  // namespace skyrend
