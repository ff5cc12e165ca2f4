/*
 * Keeps the copies of a computer-controlled actor in step with the one the master runs. Pose and
 * velocity are streamed and stored on receipt, and the physics step then steers the copy by them
 * on devices other than the master. Autopilot set-points go out from the master on a timer, hits
 * as they happen. ActorBuilt tells each component which actor to work with.
 */
#include "game/net/proxy/ai_sync.h"

#include "engine/physics/body.h"
#include "game/ai/spawning/peer_checks.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr int kReportsBeforeCorrecting = 31;
constexpr float kHitSpacing = 0.1f;  // s

}  // namespace

COMPONENT(SyncMovement, FIELDS(rigActor, act), MESSAGES(ActorBuilt, _EjectNow, Explode_REMOTE));

void SyncMovement::ActorBuilt(Ref<Object> actor) { rigActor = actor->get<Body>(); }

Values SyncMovement::writeState() {
  return rigActor ? RemoteMotion::describe(*rigActor, object().position()) : Values();
}

void SyncMovement::readState(const Values& state, double sentAt) {
  if (!motion_.receive(state, sentAt)) return;
  // The first 31 accepted reports only raise count from 0 to 31; the 32nd finds it there and sets
  // act. Refused reports do not count.
  act = count == kReportsBeforeCorrecting;
  if (!act) ++count;
}

void SyncMovement::onStep() {
  if (!motion_.hasState() || !rigActor || Realtime::isMaster()) return;
  constexpr auto kRule = RemoteMotion::Rule::Aircraft;
  if (act) motion_.correctPosition(*rigActor, object().position(), kRule);
  motion_.correctMotion(*rigActor, kRule);
}

COMPONENT(SyncAutoPilot, FIELDS(autoPilot, updatePeriode),
          MESSAGES(ActorBuilt, SetAutoPilotSync, SlowUpdate, RPC_UpdateAutoPilot));

void SyncAutoPilot::ActorBuilt(Ref<Object> actor) {
  if (const auto pilot = actor->getBelow<SimPlaneAutoPilot>()) pilot->RequestSyncConnnect(object());
}

void SyncAutoPilot::SlowUpdate() {
  if (!autoPilot || !Realtime::inRoom() || !Realtime::isMaster()) return;
  get<NetworkView>()->call("RPC_UpdateAutoPilot", CallTarget::Others, autoPilot->setAirSpeed,
                           autoPilot->setASL, autoPilot->setHeadingVector);
}

void SyncAutoPilot::RPC_UpdateAutoPilot(float airspeed, float altitude, Vec3 heading) {
  // One sum carries a NaN or infinity from any of the three arguments into the test.
  if (!autoPilot || !sentByMaster() || !isFinite(heading + airspeed + altitude)) return;
  autoPilot->setAirSpeed = airspeed;
  autoPilot->setASL = altitude;
  autoPilot->setHeadingVector = heading;
}

COMPONENT(SyncDamage, FIELDS(actor), MESSAGES(ActorBuilt, PartialDamage, RPC_PartialDamage));

void SyncDamage::ActorBuilt(Ref<Object> built) {
  actor = built;
  actor->broadcast("SetSyncDamageRef", object());
}

void SyncDamage::PartialDamage(const std::string& part, Vec2 hit) {
  // Hits less than 0.1 s after the last one sent are dropped, not queued; the starting -infinity
  // lets the first through.
  if (Clock::now() - prev_time < kHitSpacing) return;
  prev_time = Clock::now();
  get<NetworkView>()->call("RPC_PartialDamage", CallTarget::Others, part, hit);
}

void SyncDamage::RPC_PartialDamage(const std::string& part, Vec2 hit) {
  if (!actor) return;
  // The part's name goes first, because the hit message does not say which part was struck.
  actor->broadcast("PartialDamage_SetName", part);
  actor->broadcast("REMOTE_PartialDamage", hit);
}

}  // namespace skyrend
