#include "game/ui/battle/respawn_prompt.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_damage_explode.h"
#include "game/core/controls/status_line.h"
#include "game/core/global.h"
#include "game/core/surroundings.h"
#include "game/core/tagged.h"

namespace skyrend {
namespace {

/// Why the player's vehicle is, or would be, out of the fight, as far as its damage tells. A
/// vehicle that is gone before a look at it was lost with nobody else's help.
std::string whyLost(const Object& vehicle) {
  const Ref<SimDamagablePart> unit = vehicle.get<SimDamagablePart>();
  if (!unit) return "Your vehicle was destroyed.";
  if (unit->isPilotEjected) return "You bailed out.";
  if (unit->wasShotDown(unit->mySide)) {
    return unit->lastDamageByPlayerName.empty()
               ? "You were shot down."
               : "You were shot down by " + unit->lastDamageByPlayerName + ".";
  }
  return "You crashed.";
}

}  // namespace

bool isLostToThePlayer(const Object& vehicle) {
  const Ref<SimDamageExplode> explosion = vehicle.get<SimDamageExplode>();
  return isDowned(vehicle) || (explosion && explosion->isExploded);
}

COMPONENT(RespawnPrompt, FIELDS(panel, countdown, restartButton, reason), MESSAGES(SlowUpdate));

void RespawnPrompt::onStart() {
  restartButton->setActive(!Global::playOnlineMode);
  repeat("SlowUpdate", 0, 0.5f);
}

void RespawnPrompt::SlowUpdate() {
  const Ref<Object> vehicle = findPlayer();
  if (vehicle) hasSpawned_ = true;
  const bool lost = !vehicle || isLostToThePlayer(*vehicle);
  if (vehicle) why_ = whyLost(*vehicle);
  if (reason) reason->setText(why_);
  const bool outOfTheFight = hasSpawned_ && lost;
  // The lost vehicle's notices, its last and those of its wreck, are no longer the pilot's. The
  // status line is sought only then: finding it walks the whole scene.
  if (outOfTheFight) {
    if (const Ref<StatusLine> notices = Scene::first<StatusLine>()) notices->Clear();
  }
  panel->setActive(outOfTheFight && !countdown->active());
}

}  // namespace skyrend
