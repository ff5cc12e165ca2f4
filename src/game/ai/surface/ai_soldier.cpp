/*
 * Moves a foot soldier and decides when he runs to a transport, sits in it or fans out after
 * landing. AI_Soldier sets a forward speed in its controller's moveDirection, and
 * SimpleCharacterMotor turns that into movement each frame. SlowUpdate picks the transport, and
 * onStep steers towards it, but only while he is enabled and waiting for transport.
 */
#include "game/ai/surface/ai_soldier.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/vehicle/passenger_seats.h"
#include "game/world/effects/looks.h"

namespace skyrend {

COMPONENT(SimpleCharacterMotor, FIELDS(charController, gravity, moveDirection),
          MESSAGES(EnableSimpleController), UNSENT(disable));

void SimpleCharacterMotor::EnableSimpleController() { charController->setEnabled(true); }

void SimpleCharacterMotor::disable() { charController->setEnabled(false); }

void SimpleCharacterMotor::onFrame() {
  if (!charController->enabled()) return;
  // Falling speed builds up frame by frame in y and is cleared on the ground; x and z are left to
  // whoever steers.
  moveDirection.y = charController->grounded() ? 0 : moveDirection.y - gravity * Clock::delta();
  charController->move(object().directionToWorld(moveDirection) * Clock::delta());
}

COMPONENT(AI_Soldier,
          FIELDS(fAnimation, transportLayer, actionMode, controller, target, runningSpeed,
                 transportRadius, isEnable, tCharMesh),
          MESSAGES(SlowUpdate), UNSENT(GetInPermitted, disable, enable, SetMode));

void AI_Soldier::onStep() {
  if (!isEnable) {
    // Undoes the turn that lookAt gave the mesh, so that it sits straight on its parent.
    if (tCharMesh) tCharMesh->setLocalRotation({});
    return;
  }
  if (actionMode != AIMode::WaitingForTransport) return;
  setRunning(static_cast<bool>(target));
  if (!target) return;
  // The height difference is dropped, so he turns towards the transport without tilting up or
  // down.
  const Vec3 goal = object().position() + horizontal(target->position() - object().position());
  object().lookAt(goal);
  if (tCharMesh) tCharMesh->lookAt(goal);
}

void AI_Soldier::setRunning(bool running) {
  controller->moveDirection.z = running ? runningSpeed : 0;
  fAnimation->aniMode = running ? FastAnimation::AniMode::Run : FastAnimation::AniMode::Stand;
}

void AI_Soldier::SlowUpdate() {
  if (!isEnable || actionMode != AIMode::WaitingForTransport) return;
  const auto near = Physics::overlapSphere(object().position(), transportRadius, transportLayer);
  if (near.empty()) target = nullptr;
  for (const Ref<Collider> found : near) {
    const Ref<PassengerSeats> transport = found->get<PassengerSeats>();
    // Among several transports with a free seat, the last one found wins.
    if (transport && transport->hasFreeSeat()) target = found->object();
  }
}

void AI_Soldier::GetInPermitted(Ref<Object> source) {
  // The offer must come from the transport he is running to, and the two are compared by name.
  if (target && target->name() == source->name())
    source->broadcastRequired("PleaseTakeMe", object());
}

void AI_Soldier::disable() {
  fAnimation->aniMode = FastAnimation::AniMode::Sit;
  isEnable = false;
}

// Gets him out of a transport: after up to 5 s he is placed at the exit, turned by up to 45
// degrees either way, and runs for 5 to 7 s. The random delay and angle keep a group from leaving
// as one clump.
Routine AI_Soldier::enable(Ref<Object> tDeploy) {
  constexpr float kFanOut = 45;  // degrees
  fAnimation->aniMode = FastAnimation::AniMode::Run;
  co_await seconds(randomRange(0, 5));
  // Must come before isEnable is set: while waiting for transport, onStep would stop his run for
  // lack of a target.
  actionMode = AIMode::Deployed;
  target = nullptr;
  if (tDeploy) object().setPose(tDeploy->position(), tDeploy->rotation());
  object().rotate({0, randomRange(-kFanOut, kFanOut), 0});
  object().broadcastRequired("EnableSimpleController");
  isEnable = true;
  setRunning(true);
  co_await seconds(randomRange(5, 7));
  setRunning(false);
}

// An unknown text leaves the mode as it is.
void AI_Soldier::SetMode(const std::string& mode) {
  if (mode == "Transporting") actionMode = AIMode::Transporting;
  if (mode == "Deployed") actionMode = AIMode::Deployed;
  if (mode == "WaitForTransport") actionMode = AIMode::WaitingForTransport;
}

}  // namespace skyrend
