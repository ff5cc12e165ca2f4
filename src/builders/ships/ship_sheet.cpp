/*
 * Derives a smooth hull surface from a handful of figures, and reads a ship's sheet after checking
 * the keys its builders rely on.
 */
#include "builders/ships/ship_sheet.h"

namespace skyrend {

float ShipHullSheet::sheerAt(float along) const {
  // Changing ends at 0.5 makes no step, as the square is 0 there. Freeboards of 6, 4 and 4 give
  // 4.5 at 0.75.
  const float end = along > 0.5f ? freeboard.x : freeboard.z;
  return blend(freeboard.y, end, square(2 * along - 1));
}

Vec3 ShipHullSheet::point(float along, float height) const {
  constexpr float kWidest = 0.44f;  // of the length, from the stern
  const float rise = fractionOf(-draught, sheerAt(along), height);
  // The bow is fine at the water and flares above it; the stern is round.
  const float fore = fractionOf(kWidest + parallel / 2, 1, along);
  const float aft = fractionOf(kWidest - parallel / 2, 0, along);
  const float plan = (1 - std::pow(fore, blend(1.5f, 2.9f, square(rise)))) *
                     std::sqrt(1 - std::pow(aft, blend(1.5f, 4.5f, rise)));
  // 1 from the waterline up and 0 at the keel, where the two sides meet.
  const float bilge = std::sqrt(1 - std::pow(fractionOf(0, -draught, height), 4.f));
  // A rake of 5 draws both ends of the keel in by 5 m and the deck by none, so `length` is that of
  // the deck.
  const float overhang = (1 - rise) * rake * (square(aft) - square(fore));
  return {beam / 2 * plan * bilge, height, (along - 0.5f) * length + overhang};
}

ShipSheet ShipSheet::read(std::string_view code) {
  const Node node = VehicleSheets::read(code);
  for (const char* key : {"paint", "hull"}) node.require(key);
  // mountGuns looks each type up with at(), which would throw on a missing one.
  for (const Node& places : node["guns"].entries()) node.require("mountings").require(places.key());
  return node.as<ShipSheet>();
}

}  // namespace skyrend
