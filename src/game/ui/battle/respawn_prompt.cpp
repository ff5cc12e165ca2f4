#include "game/ui/battle/respawn_prompt.h"

#include "engine/core.h"
#include "game/combat/damage/sim_damage_explode.h"
#include "game/core/global.h"
#include "game/core/surroundings.h"
#include "game/core/tagged.h"

namespace skyrend {
namespace {

bool isLost(const Object& vehicle) {
  const Ref<SimDamageExplode> explosion = vehicle.get<SimDamageExplode>();
  return isDowned(vehicle) || (explosion && explosion->isExploded);
}

}  // namespace

COMPONENT(RespawnPrompt, FIELDS(panel, countdown, restartButton), MESSAGES(SlowUpdate));

void RespawnPrompt::onStart() {
  restartButton->setActive(!Global::playOnlineMode);
  repeat("SlowUpdate", 0, 0.5f);
}

void RespawnPrompt::SlowUpdate() {
  const Ref<Object> vehicle = findPlayer();
  if (vehicle) hasSpawned_ = true;
  panel->setActive(hasSpawned_ && (!vehicle || isLost(*vehicle)) && !countdown->active());
}

}  // namespace skyrend
