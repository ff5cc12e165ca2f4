/*
 * Counts a repair down once a second on a panel, and sends the player "RePair" at the end.
 */
#include "game/combat/service/repair_delay_script.h"

#include "engine/ui/text.h"
#include "game/core/tagged.h"

namespace skyrend {

COMPONENT(RepairDelayScript, FIELDS(repairDelayPanel, txtDesc, counter),
          MESSAGES(StartRepairDelay, DelayUpdate), UNSENT(StopRepair));
STATICS(RepairDelayScript, repairing);

void RepairDelayScript::onCreate() {
  repairDelayPanel->setActive(false);
  txtDesc->text.clear();
}

void RepairDelayScript::StartRepairDelay(int seconds) {
  repairDelayPanel->setActive(true);
  counter = seconds;
  repairing = true;
  // Without this, a second start would leave two ticks a second running.
  cancel("DelayUpdate");
  repeat("DelayUpdate", 1, 1);
}

void RepairDelayScript::DelayUpdate() {
  // Started with 5, it shows 4 to 1 and repairs on the fifth tick.
  if (--counter > 0) {
    txtDesc->text = "Repairing\n" + toText(counter);
    return;
  }
  cancel("DelayUpdate");
  tellPlayer("RePair");
  repairDelayPanel->setActive(false);
  repairing = false;
}

// The flag is static and would outlast a countdown cut short.
void RepairDelayScript::onDestroy() { repairing = false; }

}  // namespace skyrend
