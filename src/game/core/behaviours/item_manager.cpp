/*
 * Copies a named preset to the end of the item list and hands the caller a separate copy of the
 * new entry.
 */
#include "game/core/behaviours/item_manager.h"

#include "engine/core.h"
#include "engine/render/texture.h"

namespace skyrend {

COMPONENT(ItemManager, FIELDS(items, itemPresets), UNSENT(AddNew));

std::optional<Item> ItemManager::AddNew(const std::string& name) {
  const auto preset = itemPresets.find(name);
  if (preset == itemPresets.end()) return std::nullopt;
  return items.emplace_back(preset->second);
}

}  // namespace skyrend
