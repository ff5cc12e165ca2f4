#pragma once

#include "engine/core.h"

namespace skyrend {

/// The name under which a vehicle or a base shows on the map and in the HUD.
class OwnerInfo final : public Component {
 public:
  std::string ownerName;
  bool appearOnMap = false;
  bool showHealthPercent = true;

  void SetOwnerName(const std::string& name);
  void SetOwnerHealth(const std::string& percent);

 private:
  void onCreate() override { bareName_ = ownerName; }

  std::string bareName_;
};

}  // namespace skyrend
