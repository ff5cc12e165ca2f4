#pragma once

#include "engine/core.h"
#include "game/core/repair_state.h"

namespace skyrend {

class Text;

/// The countdown of a repair bought in the field.
class RepairDelayScript final : public Component, public RepairInProgress {
 public:
  Ref<Object> repairDelayPanel;
  Ref<Text> txtDesc;
  int counter = 0;  ///< s left

  void StartRepairDelay(int seconds);
  /// The next tick completes the repair.
  void StopRepair() { counter = 0; }

 private:
  void onCreate() override;
  void onDestroy() override;
  void DelayUpdate();
};

}  // namespace skyrend
