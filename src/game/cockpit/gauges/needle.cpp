/*
 * Holds the arithmetic the instruments share: setting one local angle of a part, reading an angle
 * from a table, and sliding a map under an object. The short turnPart and easePart both start from
 * the part's present angles and end in the full turnPart, which drops a bad axis or an absent
 * part.
 */
#include "game/cockpit/gauges/needle.h"

#include "engine/render/renderer.h"

namespace skyrend {
namespace {

constexpr float kMapRepeat = 200000;  // m

}  // namespace

std::optional<int> axisIndex(std::string_view axis) {
  if (axis.size() != 1 || axis[0] < 'X' || axis[0] > 'Z') return std::nullopt;
  return axis[0] - 'X';
}

void turnPart(Ref<Object> part, Vec3 rest, std::string_view axis, float angle) {
  const auto index = axisIndex(axis);
  if (!part || !index) return;
  rest[*index] = angle;
  part->setLocalEuler(rest);
}

void turnPart(Ref<Object> part, std::string_view axis, float angle) {
  turnPart(part, restAngles(part), axis, angle);
}

void easePart(Ref<Object> part, std::string_view axis, float angle, float rate) {
  const Vec3 now = restAngles(part);
  // The fallback index 0 only keeps the lookup valid; turnPart then refuses the bad axis.
  turnPart(part, now, axis,
           blendAngle(now[axisIndex(axis).value_or(0)], angle, rate * Clock::delta()));
}

float tableAngle(float reading, float step, std::span<const float> table) {
  if (table.empty()) return 0;
  const int last = static_cast<int>(table.size()) - 1;
  const float place = reading / step;
  // With step 100 and the table 0, 30, 90, a reading of 150 is place 1.5 and gives 60. From the
  // last entry on, both ends of the blend are that entry.
  const int below = std::clamp(floorToInt(place), 0, last);
  return blend(table[below], table[std::min(below + 1, last)], place - static_cast<float>(below));
}

std::optional<Vec3> mapPosition(const Object& object) {
  const Ref<Object> seaLevel = Scene::findTagged("SeaLevel");
  if (!seaLevel) return std::nullopt;
  return object.position() - seaLevel->position();
}

void scrollMap(Object& map, const Object& place, const Object& aircraft) {
  // 50 km along x shifts the texture by 0.25. Without a SeaLevel object the texture stays put, but
  // the map still turns.
  if (const auto position = mapPosition(place)) {
    map.get<Renderer>()->ownMaterial().setTextureOffset(
        "_MainTex", Vec2(position->x, position->z) / kMapRepeat);
  }
  map.setLocalEuler({0, 0, aircraft.euler().y});
}

}  // namespace skyrend
