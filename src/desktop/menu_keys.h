#pragma once

#include "desktop/virtual_finger.h"

namespace skyrend {

/// Lets keys close and confirm the panels of its scene.
class MenuKeys final : public Component {
 private:
  void onFrame() override;

  std::vector<VirtualFinger> fingers_;  ///< one for each menu button of the key map
};

}  // namespace skyrend
