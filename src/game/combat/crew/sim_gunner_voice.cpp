/*
 * Speaks for the gunner from a repeating check of one target, taken from his gun or else from the
 * radar. A target is called out when it differs from the last one, and reported down on a later
 * check if it is still the target. Phrases are awaited in turn, and the talking flag keeps a
 * second announcement from starting over them.
 */
#include "game/combat/crew/sim_gunner_voice.h"

#include "engine/audio/audio_source.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/aiming.h"
#include "game/combat/effects.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/core/chance.h"
#include "game/core/surroundings.h"

namespace skyrend {

namespace {

constexpr float kVolume = 0.75f;
constexpr float kFirstCheck = 10, kCheckInterval = 3;  // s
constexpr float kBreath = 0.25f;                       // s after each phrase

int clockHourOf(float yaw) {
  constexpr float kDegreesPerHour = 30;
  // Half an hour is added so that each hour is centred on its direction: yaw 10 gives 25 / 30 = 0,
  // read as twelve, and yaw -20 gives 355 / 30 = 11.
  const int hour = floorToInt(wrap(yaw + kDegreesPerHour / 2, 360) / kDegreesPerHour) % 12;
  return hour == 0 ? 12 : hour;
}

}  // namespace

COMPONENT(SimGunnerVoice,
          FIELDS(aiGunner, simRadar, o_clock, o_clock_high, o_clock_low, in_coming_bandits,
                 eject_now, bandit_destroyed, talking, clock_ind),
          MESSAGES(CheckTarget, AnnounceEject, SlowUpdate));

void SimGunnerVoice::onStart() {
  get<AudioSource>()->setVolume(kVolume);
  repeat("SlowUpdate", kFirstCheck, kCheckInterval);
}

Ref<Object> SimGunnerVoice::watchedTarget() const {
  // An active gunner without a target means none at all; the radar is not asked then.
  if (aiGunner && aiGunner->object().activeSelf()) return aiGunner->myTarget;
  return simRadar ? simRadar->closestTarget : nullptr;
}

Routine SimGunnerVoice::CheckTarget() {
  const Ref<Object> target = watchedTarget();
  if (!target || talking || target->tag() != "Aircraft") co_return;
  talking = true;
  if (std::exchange(lastCalled_, target) != target) {
    co_await callOut(target->position());
  } else if (isDowned(*target) && std::ranges::count(reportedDown_, target) == 0) {
    reportedDown_.push_back(target);
    co_await say(pickAtRandom(bandit_destroyed));
  }
  talking = false;
}

Routine SimGunnerVoice::callOut(Vec3 position) {
  const float above = position.y - object().position().y;
  const std::vector<Clip>& hours = above > 0 ? o_clock_high : above < 0 ? o_clock_low : o_clock;
  clock_ind = clockHourOf(bearingOf(object(), position).yaw);
  co_await say(in_coming_bandits);
  // Hours count from 1, so one o'clock is element 0; an hour beyond the end of the list is left
  // unsaid.
  if (clock_ind <= std::ssize(hours)) co_await say(hours[clock_ind - 1]);
}

Routine SimGunnerVoice::AnnounceEject() {
  cancel("SlowUpdate");
  if (std::exchange(talking, true)) co_return;
  co_await say(eject_now);
  talking = false;
}

Routine SimGunnerVoice::say(Clip clip) {
  if (!clip) co_return;
  get<AudioSource>()->playOneShot(clip);
  co_await seconds(clip->length() + kBreath);
}

}  // namespace skyrend
