#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class Collider;

/// On the root of every vehicle: tells all its components whose vehicle it is.
class AircraftMasterSetting final : public Component {
 public:
  bool isAI_Aircraft = false;                    ///< flown or driven by the computer
  bool isREMOTE = false;                         ///< the copy of a vehicle that another peer moves
  std::vector<Ref<Collider>> collidersToIgnore;  ///< its own, which its weapons pass through

 private:
  void onCreate() override;
  void LateStart();
};

}  // namespace skyrend
