#include "game/modes/training/training_opponents.h"

#include "game/ai/mission/dog_fight_ai.h"
#include "game/ai/spawning/ai_manager_net.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/unit_classes.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"

namespace skyrend {

COMPONENT(TrainingOpponents, FIELDS(skill, scatter, rounds, sturdiness, leastHeight, firesWithin),
          MESSAGES(SlowUpdate, ActorBuiltBelow));

// Their pilots have the lesson's ways from the moment they are built: one may go into an attack at
// once, before the next look round.
void TrainingOpponents::ActorBuiltBelow(Ref<Object> actor) {
  if (actor)
    for (const auto pilot : actor->allBelow<DogFight_AI>(Search::All)) instruct(*pilot);
}

void TrainingOpponents::instruct(DogFight_AI& pilot) const {
  if (firesWithin > 0) pilot.firingMinAgle = firesWithin;
  if (leastHeight > 0 && pilot.minimumAGLCap != leastHeight) pilot.capMinimumAGL(leastHeight);
}

// A proxy builds its aircraft some seconds after it was made, and nobody fires sooner than that.
void TrainingOpponents::SlowUpdate() {
  for (const auto proxy : object().allBelow<AIManagerNET>()) proxy->skillLevel = skill;
  for (const auto gun : object().allBelow<SimMachineGun>(Search::All)) gun->goBullet = rounds;
  for (const auto turret : object().allBelow<GunTurretAIController>()) turret->scatter = scatter;
  // A practice target comes down sooner than an aircraft of its type, and is whole when it comes;
  // that goes for bombers too, which are kinds of their own.
  std::erase_if(lightened_, [](const Ref<SimDamagablePart>& unit) { return !unit; });
  for (const auto unit : object().allBelow<SimDamagablePart>()) {
    if (!classOf(unit->unitType).flies || std::ranges::find(lightened_, unit) != lightened_.end())
      continue;
    unit->health_total *= sturdiness;
    unit->health = std::min(unit->health, unit->health_total);
    lightened_.push_back(unit);
  }
  for (const auto pilot : object().allBelow<DogFight_AI>(Search::All)) instruct(*pilot);
}

}  // namespace skyrend
