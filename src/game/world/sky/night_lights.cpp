/*
 * Switches airfield lights and steers searchlights according to the hour. Runway lights check the
 * global hour now and then, whereas a searchlight reads the scene's clock in each frame, shifted
 * by its own offset. Targets arrive through SetTargetList and take effect after a random delay;
 * without a high target the lamp sweeps.
 */
#include "game/world/sky/night_lights.h"

#include "game/core/global.h"
#include "game/world/sky/sun_moon_controller.h"

namespace skyrend {
namespace {

constexpr float kSearchEnd = 5.5f;    // h
constexpr float kSearchStart = 18;    // h
constexpr float kLowestTarget = 500;  // m above the searchlight
constexpr float kSweepRate = 0.2f;    // radians of phase a second
constexpr float kSlowestTurn = 0.1f;  // per second
constexpr float kFastestTurn = 10;    // per second

}  // namespace

COMPONENT(RunwayLightController, FIELDS(lights), MESSAGES(SlowUpdate));

// The lights stay as the scene has them for the first 21 seconds.
void RunwayLightController::onStart() { repeat("SlowUpdate", 21, 21); }

void RunwayLightController::SlowUpdate() {
  const float time = GlobalDayNight::timeOfDay;
  // The dark hours span midnight, so either test is enough. With night from 19 and noon from 7,
  // they last from 18 to 8.
  const bool dark =
      time >= GlobalDayNight::timeNight_start - 1 || time <= GlobalDayNight::timeNoon_start + 1;
  for (const Ref<Object> light : lights) light->setActive(dark);
}

COMPONENT(SpotLightController, FIELDS(tRotate, tPitch, spotLight, target),
          MESSAGES(SetTargetList, ClearAllTargets, SetTargetDelay));

void SpotLightController::onStart() {
  clock = Scene::first<SunMoonController>();
  sweepPhases = {randomRange(-100, 100), randomRange(-100, 100), randomRange(-100, 100)};
  operatingOffset = randomRange(-0.5f, 0.5f);
}

void SpotLightController::SetTargetList(const std::vector<Ref<Object>>& targets) {
  if (targets.empty()) return;
  pendingTarget = targets.front();
  // A delay already running is not restarted, but it will deliver the newest pendingTarget. A
  // present target is kept until it is cleared or gone.
  if (!target && !isPending("SetTargetDelay")) callAfter("SetTargetDelay", randomRange(0, 20));
}

void SpotLightController::onFrame() {
  // Without a clock it counts as noon and the lamp stays off. An offset of 0.5 lights it at 18:30,
  // and results beyond midnight, such as -0.4 or 24.4, still count as night.
  const float time = clock ? clock->timeOfDay - operatingOffset : 12;
  const bool on = time <= kSearchEnd || time >= kSearchStart;
  spotLight->setActive(on);
  if (!on) return;
  const Vec3 toTarget = target ? target->position() - spotLight->position() : Vec3();
  if (toTarget.y > kLowestTarget) {
    turnTowards(lookRotation(toTarget), blend(kSlowestTurn, kFastestTurn, 2.5f * Clock::delta()));
  } else {
    turnTowards(sweep(), kSlowestTurn);
  }
}

Quat SpotLightController::sweep() const {
  // Each axis swings 90 degrees to either side of its middle in about 31 s, at a phase of its own.
  return fromEuler(90.f * glm::sin(kSweepRate * (Clock::now() + sweepPhases)) + Vec3(270, 0, 270));
}

void SpotLightController::turnTowards(Quat rotation, float rotateSpeed) {
  // The lamp's angles are relative to its parent, so the wanted rotation is brought into that
  // space first.
  const Vec3 wanted = toEuler(inverse(spotLight->parent()->rotation()) * rotation);
  Vec3 angles = spotLight->localEuler();
  for (int axis = 0; axis < 3; ++axis) {
    angles[axis] = blendAngle(angles[axis], wanted[axis], Clock::delta() * rotateSpeed);
  }
  spotLight->setLocalEuler(angles);
  const Vec3 mount = tRotate->localEuler();
  // The joints follow the lamp: one takes its yaw, the other its pitch, and both keep their
  // remaining angles.
  tRotate->setLocalEuler({mount.x, angles.y, mount.z});
  const Vec3 drum = tPitch->localEuler();
  tPitch->setLocalEuler({angles.x, drum.y, drum.z});
}

}  // namespace skyrend
