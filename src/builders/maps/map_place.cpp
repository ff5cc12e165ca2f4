/*
 * Moves an object once, on creation, to a named site or its own x and z, at the height of the
 * surface there.
 */
#include "builders/maps/map_place.h"

#include "builders/maps/geography.h"
#include "game/modes/mission_loader.h"

namespace skyrend {

COMPONENT(MapPlace, FIELDS(place, placed), ORDER(-100));

void MapPlace::onCreate() {
  if (placed) return;
  placed = true;
  const Object& map = getAbove<MissionLoader>()->object();
  const auto geography = Geography::of(map.name());
  const Vec3 offset = object().localPosition();
  Vec3 point = map.pointToLocal(object().position());
  if (!place.empty()) {
    const auto site = std::ranges::find(geography->airfields(), place, &AirfieldSite::name);
    const Quat axes = site != geography->airfields().end() ? site->rotation : Quat();
    point = geography->place(place) + axes * offset;
    object().setRotation(axes * object().localRotation());
  }
  // The local y counts from the surface: an offset of 5 over land 30 m high ends at 35, and over
  // the sea at 5.
  object().setPosition(map.pointToWorld(geography->surfaceAt({point.x, point.z}) + kUp * offset.y));
}

}  // namespace skyrend
