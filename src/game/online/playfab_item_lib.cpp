/*
 * Buys catalogue items and reads the player's inventory through the backend client. Both calls
 * return at once and are answered by callbacks, which hold references and test them because the
 * caller or this component may be gone by then. Failures of both meet in OnSharedError, which
 * logs, shows a red notice and hides the loading panel.
 */
#include "game/online/playfab_item_lib.h"

#include "engine/core.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(PlayfabItemLib, FIELDS(loadingPanel));

void PlayfabItemLib::PurchaseItem(const std::string& itemId, int price, const std::string& currency,
                                  Ref<Object> caller) {
  const Ref<PlayfabItemLib> self(this);
  // The backend takes the currency before the price, the reverse of this method's own parameters.
  Backend::client().purchaseItem(
      itemId, currency, price,
      [caller] {
        if (caller) caller->broadcast("OnPurchaseItem");
      },
      [self](const BackendError& error) {
        if (self) self->OnSharedError(error);
      });
}

void PlayfabItemLib::GetUserInventory(Ref<Object> /*caller*/) {
  show(loadingPanel, true);
  const Ref<PlayfabItemLib> self(this);
  Backend::client().getInventory(
      [self](const std::vector<std::string>& items) {
        // Static, so it is filled even without the component. Items "a" and "b" give "a,b,"; an
        // empty inventory gives an empty string.
        strInventory.clear();
        for (const std::string& item : items) strInventory += item + ",";
        if (self) show(self->loadingPanel, false);
      },
      [self](const BackendError& error) {
        if (self) self->OnSharedError(error);
      });
}

void PlayfabItemLib::OnSharedError(const BackendError& error) {
  logError("{}", error.report);
  MessageBoxCaller::notice(object(), error.name + "\n" + error.message, colors::kRed);
  show(loadingPanel, false);
}

}  // namespace skyrend
