/*
 * Keeps the player's choices for an instant dogfight as a single JSON record in the preferences,
 * under one fixed key.
 */
#include "game/modes/dogfight/dogfight_selection.h"

#include "game/modes/json_record.h"

namespace skyrend {
namespace {

constexpr const char* kKey = "InstantDogfightData";

}  // namespace

std::optional<InstantDogfightData> InstantDogfightData::load() {
  return readJsonRecord<InstantDogfightData>(kKey);
}

void InstantDogfightData::save() const { storeJsonRecord(kKey, *this); }

}  // namespace skyrend
