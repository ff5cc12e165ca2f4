#pragma once

#include "engine/core.h"

namespace skyrend {

/// The player's items on the backend, which the shop has read again after a purchase.
class ItemInventory : public Component {
 public:
  /// `caller` is not used.
  virtual void GetUserInventory(Ref<Object> caller) = 0;
};

}  // namespace skyrend
