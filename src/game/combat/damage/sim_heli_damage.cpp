/*
 * Once health is down to the minimum, the next hit from another side sets the helicopter alight
 * and fails either an engine at once, or a rotor now and an engine 5 to 10 s later. Later hits
 * only sound the alarm again. A rotor that touches a crash layer sends TotalDamage upwards
 * instead.
 */
#include "game/combat/damage/sim_heli_damage.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/layers.h"

namespace skyrend {

COMPONENT(SimHeliDamage,
          FIELDS(simDamagable, smokeFlames, alarm, rotors, engines, minimumHealth, isExploded),
          MESSAGES(Damage, BurnUpdate, EngineFailNow));

void SimHeliDamage::Damage(Vec2 hit) {
  if (!simDamagable || truncateToInt(hit.y) == simDamagable->mySide) return;
  if (simDamagable->health_percent > minimumHealth) return;
  if (alarm) alarm->play();
  if (std::exchange(isExploded, true)) return;

  repeat("BurnUpdate", 0, randomRange(2, 5));
  attachEffects(smokeFlames, object());
  broadcast("Explode");
  if (oneChanceIn(2)) {
    // If no rotor can be picked in the other branch, no engine failure is scheduled either.
    EngineFailNow();
  } else if (const Ref<Object> rotor = pickAtRandom(rotors)) {
    rotor->send("RotorFailed");
    callAfter("EngineFailNow", static_cast<float>(randomInt(5, 10)));
  }
}

void SimHeliDamage::BurnUpdate() {
  // One hundredth of full health: 5 for a unit of 500. Should the message reach Damage above,
  // isExploded prevents a second fire.
  broadcast("Damage", Vec2(simDamagable->health_total / 100, kNoSide));
}

void SimHeliDamage::EngineFailNow() {
  if (const Ref<Object> engine = pickAtRandom(engines)) engine->send("EngineFailed");
}

COMPONENT(RotorCollision, FIELDS(act), MESSAGES(SlowStart));

void RotorCollision::onTriggerEnter(Collider& other) {
  if (act && layers::inMask(other.layer(), kCrashLayers)) sendUp("TotalDamage");
}

}  // namespace skyrend
