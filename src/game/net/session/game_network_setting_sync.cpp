/*
 * Brings a player's battle rules and time of day into line with the master's. On joining, the
 * player asks the master, who replies to that player alone, and the replies are written to
 * GlobalNetwork and to the clock object. Offline the local rules stand, and they are just copied
 * into this component's fields.
 */
#include "game/net/session/game_network_setting_sync.h"

#include "game/core/global.h"
#include "game/core/settings/global_network.h"
#include "game/world/sky/sun_moon_controller.h"

namespace skyrend {
namespace {

constexpr float kColourDelay = 1;  // s, for the clock to have turned the sky first

/// The battle's clock and the colours that follow it.
Ref<Object> clockObject() {
  // Null if the scene has no SunMoonController; both callers then do nothing.
  const Ref<SunMoonController> clock = Scene::first<SunMoonController>();
  return clock ? &clock->object() : nullptr;
}

}  // namespace

COMPONENT(GameNetworkSettingSync,
          FIELDS(isAllowCollision, isAllowFriendlyFires, isNoDamage, isUnlimitedAmmo,
                 isUnlimitedFuel, isNoHUD),
          MESSAGES(PhotonNetworkJoinedRoom, RequestNetSettings, ReplyNetSettings, RequestTimeSync,
                   ReplyTimeSync, LateAction));

void GameNetworkSettingSync::PhotonNetworkJoinedRoom() {
  if (Realtime::offline()) return showRules();
  NetworkView& view = *get<NetworkView>();
  // The master asks itself as well, so its fields are filled by the same reply. It does not ask
  // for the time, because its own clock is the reference.
  view.call("RequestNetSettings", CallTarget::Master);
  if (!Realtime::isMaster()) view.call("RequestTimeSync", CallTarget::Master);
}

// The requester is the sender that the server vouches for, whatever a call's arguments say, and
// the realtime client takes the replies from the master alone.

void GameNetworkSettingSync::RequestNetSettings() {
  // Another player may have become master by the time a request arrives; whoever is not the master
  // stays silent.
  if (!Realtime::isMaster()) return;
  // The order must match the parameters of ReplyNetSettings. They are six bools in a row, so a
  // swapped pair would compile and silently exchange two rules.
  get<NetworkView>()->call("ReplyNetSettings", Realtime::sender(), GlobalNetwork::isAllowCollisions,
                           GlobalNetwork::isAllowFriendlyFires, GlobalNetwork::isNoDamage,
                           GlobalNetwork::isUnlimitedAmmo, GlobalNetwork::isUnlimitedFuel,
                           GlobalNetwork::isNoHUD);
}

void GameNetworkSettingSync::ReplyNetSettings(bool collisions, bool friendlyFire, bool noDamage,
                                              bool unlimitedAmmo, bool unlimitedFuel, bool noHud) {
  // The globals are written first because showRules copies from them.
  GlobalNetwork::isAllowCollisions = collisions;
  GlobalNetwork::isAllowFriendlyFires = friendlyFire;
  GlobalNetwork::isNoDamage = noDamage;
  GlobalNetwork::isUnlimitedAmmo = unlimitedAmmo;
  GlobalNetwork::isUnlimitedFuel = unlimitedFuel;
  GlobalNetwork::isNoHUD = noHud;
  showRules();
}

// The fields are copies of the rules; changing one does not change the rule in GlobalNetwork.
void GameNetworkSettingSync::showRules() {
  isAllowCollision = GlobalNetwork::isAllowCollisions;
  isAllowFriendlyFires = GlobalNetwork::isAllowFriendlyFires;
  isNoDamage = GlobalNetwork::isNoDamage;
  isUnlimitedAmmo = GlobalNetwork::isUnlimitedAmmo;
  isUnlimitedFuel = GlobalNetwork::isUnlimitedFuel;
  isNoHUD = GlobalNetwork::isNoHUD;
}

void GameNetworkSettingSync::RequestTimeSync() {
  if (!Realtime::isMaster()) return;
  get<NetworkView>()->call("ReplyTimeSync", Realtime::sender(), GlobalDayNight::timeOfDay_hour,
                           GlobalDayNight::timeOfDay_min);
}

void GameNetworkSettingSync::ReplyTimeSync(float hour, float minute) {
  // Tested before the clock is touched, so that a NaN or an infinity leaves the time as it was.
  if (!std::isfinite(hour) || !std::isfinite(minute)) return;
  const Ref<Object> clock = clockObject();
  if (!clock) return;
  clock->broadcast("SetSunMoonTimeHour", hour);
  clock->broadcast("SetSunMoonTimeMintue", minute);
  // The hour and the minute are set at once, but the colours follow a second later through
  // LateAction.
  callAfter("LateAction", kColourDelay);
}

void GameNetworkSettingSync::LateAction() {
  // Looked up again rather than kept from ReplyTimeSync, since the clock may have gone during the
  // delay.
  if (const Ref<Object> clock = clockObject()) clock->broadcast("SetTargetColor");
}

}  // namespace skyrend
