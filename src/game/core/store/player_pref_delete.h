#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// A maintenance switch: setting it wipes everything that is stored, once.
class PlayerPrefDelete final : public Component {
 public:
  bool playerprefDelete = false;

 private:
  void onFrame() override;
};

}  // namespace skyrend
