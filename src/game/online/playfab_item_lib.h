#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/store/item_inventory.h"
#include "services/backend/backend.h"

namespace skyrend {

/// The two catalogue operations of the economy: buying a catalogue item with a currency, and
/// reading the player's inventory, with a loading panel and one error box for both.
class PlayfabItemLib final : public ItemInventory {
 public:
  Ref<Object> loadingPanel;                ///< shown while the inventory is read
  static inline std::string strInventory;  ///< the inventory's item ids, each followed by ","

  /// On success sends "OnPurchaseItem" to `caller` and its children.
  void PurchaseItem(const std::string& itemId, int price, const std::string& currency,
                    Ref<Object> caller);
  void GetUserInventory(Ref<Object> caller) override;
  void OnSharedError(const BackendError& error);
};

}  // namespace skyrend
