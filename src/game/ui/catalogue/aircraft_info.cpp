/*
 * Describes one vehicle of the catalogue, publishes its traits to the globals and unlocks its
 * successor. Creation fills in catalogue data and bar ratings, onStart publishes, and SlowUpdate
 * then checks each second whether every upgrade has been bought. Once that holds, it stores the
 * unlock in CorvaCloud and may offer a visit to the hangar through the message box, whose Yes
 * returns to MsgBoxYesButton_clicked.
 */
#include "game/ui/catalogue/aircraft_info.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/render/texture.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/scenes.h"
#include "game/core/store/corva_cloud.h"
#include "game/ui/hangar/hangar_manager.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {

COMPONENT(AircraftInfo,
          FIELDS(type, myAircraftCode, nextUnlockAircraft, allowToPlayInArcadeMode,
                 compatibleTerrains, aircraftSide, rent_in_xp, tier_level, customPlayerPrefabName,
                 description, spec, aircraftImage, maxSpeed_kmh, avgGunCal_mm, avgBombWeight_kg,
                 gunCount, maxHealth, upgradeLists, allowFuelConfig, allowGunConvConfig,
                 aircraftName, playerPrefabName, price_in_gold, price_in_xp),
          MESSAGES(SlowUpdate, ShowNextItemMessage, MsgBoxYesButton_clicked));

void AircraftInfo::onCreate() {
  rateForBars();
  // Catalogue values replace those set in content; a code that is not found leaves the content's
  // values standing.
  if (const CatalogueEntry* entry = AircraftLockUnlock::find(myAircraftCode)) {
    if (!customPlayerPrefabName) playerPrefabName = entry->player;
    aircraftName = entry->name;
    price_in_gold = entry->gold;
    price_in_xp = entry->xp;
  }
  broadcast("SetAircraftCode", myAircraftCode);
}

// Scales the figures to fractions for the bars, with separate scales for land vehicles. An
// aircraft with 600 km/h, four 20 mm guns, 400 kg of bombs and 2000 health gets speed 0.6, arm (80
// + 20) / 200 = 0.5 and survival 0.5. Nothing caps the results at 1.
void AircraftInfo::rateForBars() {
  const bool land = isLandVehicle();
  const float bombs = land ? 0 : avgBombWeight_kg * 0.05f;
  speed = maxSpeed_kmh / (land ? 100.f : 1000.f);
  arm = (avgGunCal_mm * static_cast<float>(gunCount) + bombs) / 200;
  survival = maxHealth / (land ? 10000.f : 4000.f);
}

// Set here as well as in onStart, so that the tier is right again whenever this vehicle is
// re-enabled.
void AircraftInfo::onEnable() { Global::PlayerAircraftTierLevel = tier_level; }

void AircraftInfo::onStart() {
  // Outside the menu the player's side is left as it was.
  if (inMenuScene()) Global::playerSide = aircraftSide;
  Global::PlayerAircraftTierLevel = tier_level;
  GlobalGamePlayInterface::compatibleTerrains = compatibleTerrains;
  GlobalGamePlayInterface::allowToPlayInArcadeMode = allowToPlayInArcadeMode;
  repeat("SlowUpdate", 3, 1);
}

void AircraftInfo::SlowUpdate() {
  if (nextUnlockAircraft.empty() || nextUnlockAircraft == myAircraftCode) return;
  // The totals are fields, so they must start from 0 on each tick or they would grow every second.
  total_upgrade = upgrade_purchased = 0;
  for (const Ref<UpgradeList> list : upgradeLists) {
    total_upgrade += static_cast<int>(list->itemList.size());
    upgrade_purchased += list->upgradePurchasedCount();
  }
  // A vehicle without upgrades passes the first test, as 0 is not below 0, and then only has to be
  // usable.
  if (upgrade_purchased < total_upgrade || !AircraftLockUnlock::isUsable(myAircraftCode)) return;
  // The key marks the unlock as done, so what follows runs once although the tick goes on.
  if (CorvaCloud::HasKey(nextUnlockAircraft)) return;

  CorvaCloud::SetInt(nextUnlockAircraft, 1);
  // The message is left out where there was nothing to upgrade or the next item is already owned;
  // the unlock is stored regardless.
  if (total_upgrade > 0 && !AircraftLockUnlock::Is_Item_Purchased(nextUnlockAircraft)) {
    callAfter("ShowNextItemMessage", 2);
  }
  Preferences::setInt(HangarManager::key, isLandVehicle() ? 1 : 0);
}

void AircraftInfo::ShowNextItemMessage() {
  const Ref<MessageBoxCaller> service = Scene::first<MessageBoxCaller>();
  if (!service) return;
  service->broadcast(MessageBoxCaller::MessageBox_Text,
                     "Congrats! You have unlocked the next item! Take a look now?");
  service->broadcast(MessageBoxCaller::MessageBoxYESNO, object());
}

void AircraftInfo::MsgBoxYesButton_clicked() {
  // The answer may come after the menu has been left, where these buttons do not apply.
  if (!inMenuScene()) return;
  if (const auto upgrades = Scene::find("Upgrade Button")) upgrades->send("ReturnButtonClicked");
  if (const auto hangar = Scene::find("Hangar Button")) hangar->send("MenuButtonClicked");
}

}  // namespace skyrend
