#include "game/modes/training/training_opponents.h"

#include "game/ai/spawning/ai_manager_net.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"

namespace skyrend {

COMPONENT(TrainingOpponents, FIELDS(skill, scatter, rounds), MESSAGES(SlowUpdate));

// A proxy builds its aircraft some seconds after it was made, and nobody fires sooner than that.
void TrainingOpponents::SlowUpdate() {
  for (const auto proxy : object().allBelow<AIManagerNET>()) proxy->skillLevel = skill;
  for (const auto gun : object().allBelow<SimMachineGun>(Search::All)) gun->goBullet = rounds;
  for (const auto turret : object().allBelow<GunTurretAIController>()) turret->scatter = scatter;
}

}  // namespace skyrend
