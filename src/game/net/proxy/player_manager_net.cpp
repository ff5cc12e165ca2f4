/*
 * Loads one player's vehicle for a networked proxy and, where the player is remote, keeps it
 * following the owner's reports. onStart splits the two cases: the owner's device loads the full
 * vehicle at once, the others run loadCopy, which waits six seconds in all. Reports are stored
 * while the copy still loads, but onStep applies them only after loadCopy has set isMove. Either
 * path, when it succeeds, ends in adoptVehicle, whose naming lets FindTarget get from a vehicle's
 * name back to the vehicle.
 */
#include "game/net/proxy/player_manager_net.h"

#include "engine/physics/body.h"
#include "game/core/global.h"
#include "game/core/sea_level.h"
#include "game/net/proxy/state_sync_net.h"
#include "game/net/proxy/state_sync_remote_net.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(PlayerManagerNET,
          FIELDS(photonView2, playerTemplateName, playerTemplatePath, obsrvrTemplateName,
                 obsrvrTemplatePath, vehicleType, player, isRemote),
          MESSAGES(CheckMissingPlayerObj, AccelerometerCalibrate, GamePause, GameResume,
                   PlayerDestroyed, GameRestart, SetHome));

Ref<Object> PlayerManagerNET::FindTarget(const std::string& name) {
  const std::vector<std::string> pieces = split(name, '~');
  // A wreck's name goes on after the number.
  const auto id = pieces.size() > 1 ? parseInt(split(pieces[1], '_')[0]) : std::nullopt;
  // For Fighter~12_wreck the piece after the tilde is 12_wreck and the part before its underscore
  // 12, so view 12 is looked up. A name without a tilde, or with no number after it, gives null.
  const Ref<NetworkView> view = id ? Realtime::findView(*id) : nullptr;
  const Ref<PlayerManagerNET> proxy = view ? view->get<PlayerManagerNET>() : nullptr;
  return proxy ? proxy->player : nullptr;
}

void PlayerManagerNET::onStart() {
  isRemote = !get<NetworkView>()->isMine();
  if (!isRemote) return loadOwnVehicle();
  start(loadCopy());
  repeat("CheckMissingPlayerObj", 20, 10);
}

void PlayerManagerNET::loadOwnVehicle() {
  const std::string path = playerTemplatePath + playerTemplateName;
  logInfo("Loading player resource: {}", path);
  logInfo("Local player side: {}", Global::playerSide);
  player = Template::get(path).instantiate(object().position(), object().rotation());
  makeTemplatesNamedBy({player.get()});  // its rounds' strikes, before its first shot
  player->broadcast("ActivateColliders");
  player->broadcastRequired("SetSide", Global::playerSide);
  player->get<StateSyncNET>()->parentNETManager = this;
  for (Object* root : Scene::roots()) root->broadcast("FindConsumableDisplayScript");
  adoptVehicle();
}

Routine PlayerManagerNET::loadCopy() {
  isMove = false;
  const Values& data = get<NetworkView>()->instantiationData();
  const auto fromSeaLevel = data.size() == 2 ? data[0].to<Vec3>() : std::nullopt;
  const auto side = data.size() == 2 ? data[1].to<int>() : std::nullopt;
  // Without exactly two readable values no copy is loaded; while player stays null,
  // CheckMissingPlayerObj starts the routine again.
  if (!fromSeaLevel || !isFinite(*fromSeaLevel) || !side) {
    logWarning("{}: its owner sent no place and side", describe());
    co_return;
  }
  object().setPosition(seaLevelOrigin() + *fromSeaLevel);

  // The waits give the first reports time to arrive.
  co_await seconds(2);
  const std::string path = obsrvrTemplatePath + obsrvrTemplateName;
  logInfo("Loading observer resource: {}", path);
  player = Template::get(path).instantiate(motion_.destination(object().position(), motionRule()),
                                           object().rotation());
  player->setActive(false);
  co_await seconds(4);
  const Ref<Player> owner = get<NetworkView>()->owner();
  // Either may have gone during the wait. If the owner left, the hidden copy stays until
  // CheckMissingPlayerObj destroys the proxy and onDestroy takes the copy along.
  if (!player || !owner) co_return;

  player->setActive(true);
  if (const auto body = player->get<Body>()) {
    // Physics must not turn the copy, as correctMotion sets its rotation from the reports.
    body->frozen |= freeze::kRotation;
    body->centerOfMass = Vec3();
  }
  player->get<StateSyncRemoteNET>()->parentNETManager = this;
  player->broadcast("SetOwnerName", owner->name);
  player->broadcast("SetObserverMode");
  player->broadcastRequired("SetSide", *side);
  logInfo("Spawn remote player: {} | side: {}", player->name(), *side);
  // Four seconds have passed since the copy was made, so it is placed again by the latest report
  // before onStep starts to correct it.
  player->setPosition(motion_.destination(object().position(), motionRule()));
  isMove = true;
  adoptVehicle();
}

void PlayerManagerNET::adoptVehicle() {
  // Fighter on view 12 becomes Fighter~12. The vehicle's own name must hold no tilde, since
  // FindTarget reads the piece after the first one.
  player->setName(fmt::format("{}~{}", player->name(), get<NetworkView>()->id));
}

RemoteMotion::Rule PlayerManagerNET::motionRule() const {
  using enum AircraftType;
  const bool surface =
      vehicleType == aa || vehicleType == tank || vehicleType == infantry || vehicleType == naval;
  return surface ? RemoteMotion::Rule::Surface : RemoteMotion::Rule::Aircraft;
}

Values PlayerManagerNET::writeState() {
  const Ref<Body> body = player ? player->get<Body>() : nullptr;
  return body ? RemoteMotion::describe(*body, object().position()) : Values();
}

void PlayerManagerNET::readState(const Values& state, double sentAt) {
  if (isRemote) motion_.receive(state, sentAt);
}

void PlayerManagerNET::onStep() {
  if (!isMove || !player) return;
  // Hides the copy until a report has been accepted; before that motion_ has no reported place to
  // give it.
  player->setActive(motion_.hasState());
  const Ref<Body> body = player->get<Body>();
  if (!body || !motion_.hasState()) return;
  motion_.correctPosition(*body, object().position(), motionRule());
  motion_.correctMotion(*body, motionRule());
}

void PlayerManagerNET::onDestroy() {
  // The vehicle is not made a child of the proxy, so it has to be destroyed along with it here.
  if (player) player->destroy();
}

void PlayerManagerNET::CheckMissingPlayerObj() {
  if (!get<NetworkView>()->owner()) {
    object().destroy();
  } else if (!player) {
    start(loadCopy());
  }
}

void PlayerManagerNET::PlayerDestroyed() { Realtime::destroy(object()); }

void PlayerManagerNET::AccelerometerCalibrate() {
  if (player) player->broadcast("AccelerometerCalibrate");
}

void PlayerManagerNET::GamePause() {
  if (player) player->broadcastRequired("GamePause");
}

void PlayerManagerNET::GameResume() {
  if (player) player->broadcastRequired("GameResume");
}

void PlayerManagerNET::GameRestart(Ref<Object> spot) {
  if (!player) return;
  player->setPose(spot->position(), spot->rotation());
  player->broadcastRequired("GameRestart");
}

void PlayerManagerNET::SetHome(Ref<Object> home) {
  if (player) player->broadcast("SetHome", home);
}

}  // namespace skyrend
