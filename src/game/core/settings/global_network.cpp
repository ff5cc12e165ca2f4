/*
 * Copies a mission's own rules from its GameParamSettings into the shared statics, once, when the
 * component starts in survival mode.
 */
#include "game/core/settings/global_network.h"

#include "engine/core.h"
#include "game/core/global.h"
#include "game/core/settings/global_input.h"

namespace skyrend {

STATICS(GlobalNetwork, sendRate, sendRateOnSerialize, MaxPlayersPerRoom_survival, NetworkCode,
        isAllowCollisions, isAllowFriendlyFires, isUnlimitedFuel, isUnlimitedAmmo,
        isUnlimitedCannon, isNoDamage, isNoHUD, isNoBlackOut, isNoTargetView, isNoOutsideView,
        isNoDamageIndicator, isNoFuelDisplay);

COMPONENT(GameParamSettings,
          FIELDS(isAllowCollision, isAllowFriendlyFires, isNoDamage, isUnlimitedAmmo,
                 isUnlimitedCannon, isUnlimitedFuel, isNoHUD, isEasyFlightModel, isNoBlackOut,
                 isNoOutsideView, isNoTargetView));

void GameParamSettings::onStart() {
  if (Global::onlineMode != OnlineMode::Survival) return;
  // False values are copied as well, so they clear what an earlier battle left in these statics.
  // isNoDamageIndicator and isNoFuelDisplay have no field in the component and keep their values.
  GlobalNetwork::isAllowCollisions = isAllowCollision;
  GlobalNetwork::isAllowFriendlyFires = isAllowFriendlyFires;
  GlobalNetwork::isNoDamage = isNoDamage;
  GlobalNetwork::isUnlimitedAmmo = isUnlimitedAmmo;
  GlobalNetwork::isUnlimitedCannon = isUnlimitedCannon;
  GlobalNetwork::isUnlimitedFuel = isUnlimitedFuel;
  GlobalNetwork::isNoHUD = isNoHUD;
  GlobalNetwork::isNoBlackOut = isNoBlackOut;
  GlobalNetwork::isNoOutsideView = isNoOutsideView;
  GlobalNetwork::isNoTargetView = isNoTargetView;
  // This one rule is kept with the input settings, not with the others, so code that resets the
  // battle's rules must reach both classes.
  GlobalInput::easyFlightModel = isEasyFlightModel;
}

}  // namespace skyrend
