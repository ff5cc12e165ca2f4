/*
 * Bursts a shell once its time or height is reached. The frame step polls isDue, shows the
 * explosion and destroys the shell, and on the master goes on to deal damage that falls with
 * distance.
 */
#include "game/combat/guns/sim_bullet_flak.h"

#include "game/combat/effects.h"
#include "game/core/sea_level.h"
#include "services/realtime/realtime.h"

namespace skyrend {

namespace {

constexpr float kShortestFuse = 1;   // s
constexpr float kLowestBurst = 100;  // m

}  // namespace

COMPONENT(SimBulletFlak, BASE(Munition),
          FIELDS(damageRadius, timer, targetASL, flakExplosion, useTargetASL, flak_timer_max_second,
                 timer_error),
          MESSAGES(SetSide, SetTimer, SetTargetASL));

void SimBulletFlak::SetTimer(float seconds) {
  // With an error of 0.5, a setting of 3 s lands between 2.5 and 3.5 s before the limits apply.
  timer =
      clamp(seconds + randomRange(-timer_error, timer_error), kShortestFuse, flak_timer_max_second);
}

void SimBulletFlak::onStart() { startTime_ = Clock::precise(); }

bool SimBulletFlak::isDue() const {
  if (!useTargetASL) return Clock::precise() - startTime_ >= timer;
  return targetASL > kLowestBurst && fromSeaLevel(object().position()).y >= targetASL;
}

void SimBulletFlak::onFrame() {
  // A shell already marked for destruction must not burst a second time.
  if (object().doomed() || !isDue()) return;
  const Vec3 burst = object().position();
  placeEffect(flakExplosion, burst);
  object().destroy();
  if (!Realtime::isMaster()) return;
  for (const Ref<Object> victim : victimsAround(burst, damageRadius)) {
    claim(*victim, Reach::AlsoBelow);
    // 300 points at 20 m leave 280. The floor of 0 keeps a distant victim from receiving negative
    // damage.
    hurt(*victim, std::max(damage - distance(burst, victim->position()), 0.f), Reach::AlsoBelow);
  }
}

}  // namespace skyrend
