/*
 * Chooses which vehicle panels the hangar shows. Enabling it brings up the aircraft at once, and a
 * delayed SlowOnEnable then shows the buttons and applies the rules of the current room, if there
 * is one. Those rules set the allow flags, which showPanels checks before it switches.
 */
#include "game/ui/hangar/hangar_manager.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/scenes.h"
#include "game/core/settings/global_language.h"
#include "game/core/show.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(HangarManager,
          FIELDS(btnAIR, btnLAND, btnReturn, air_panels, land_panels, sea_panels,
                 allowAIRPanelActivate, allowLNDPanelActivate, allowSEAPanelActivate,
                 byPassRestrictAirpower),
          MESSAGES(SlowOnEnable, activate_AIR_PANELs, activate_LAND_PANELs),
          UNSENT(deactivate_ALL));
STATICS(HangarManager, restrictAirpower);

void HangarManager::allow(bool air, bool land, bool sea) {
  allowAIRPanelActivate = air;
  allowLNDPanelActivate = land;
  allowSEAPanelActivate = sea;
}

void HangarManager::onEnable() {
  deactivate_ALL();
  activate_AIR_PANELs();
  callAfter("SlowOnEnable", 0.25f);
}

void HangarManager::onDisable() {
  // Stops a pending SlowOnEnable from switching panels after the hangar has closed.
  cancel("SlowOnEnable");
  // Sent from the parent, so that it is not confined to this object and its children.
  if (const Ref<Object> parent = object().parent()) {
    parent->broadcast("LoadGunConvSettings");
    parent->broadcast("LoadFuelSetting");
  }
}

void HangarManager::SlowOnEnable() {
  activate_AIR_PANELs();
  show(btnLAND, true);
  show(btnAIR, true);
  show(btnReturn, inMenuScene());
  // Lowered because the rules look for lower-case words: "Tank Arena" matches "tank" only as "tank
  // arena". Without a room the allow flags stay as they are.
  if (const Room* room = Realtime::room()) applyRoomRules(toLower(room->name));
}

void HangarManager::applyRoomRules(const std::string& roomName) {
  if (restrictAirpower && !byPassRestrictAirpower) {
    // The flags must be set before the switch, or showPanels would judge it by the old ones.
    allow(false, true, false);
    return activate_LAND_PANELs();
  }
  allow(true, true, false);
  if (playingEasy()) {
    // In easy play these rooms keep land vehicles available and the panels as they stand; any
    // other room allows aircraft only.
    if (contains(roomName, "tank") || contains(roomName, "naval")) return;
    allow(true, false, false);
    activate_AIR_PANELs();
  } else if (const int remembered = Preferences::getInt(key); remembered == 0 || remembered == 1) {
    showPanels(remembered == 1);
  }
}

void HangarManager::activate_AIR_PANELs() { showPanels(false); }

void HangarManager::activate_LAND_PANELs() { showPanels(true); }

void HangarManager::deactivate_ALL() {
  show(air_panels, false);
  show(land_panels, false);
  show(sea_panels, false);
}

void HangarManager::showPanels(bool land) {
  // Refused before anything changes, so the panels and the selected button stay as they were.
  if (!(land ? allowLNDPanelActivate : allowAIRPanelActivate)) {
    return MessageBoxCaller::notice(
        object(), GlobalLanguage::String(GlobalLanguage::EQUIPMENT_TYPE_NOT_AVAILABLE));
  }
  Preferences::setInt(key, land ? 1 : 0);
  // Hides every set first, so that the two kinds never show together; the sea panels are hidden
  // here too and not shown again.
  deactivate_ALL();
  show(land ? land_panels : air_panels, true);
  btnAIR->selected = !land;
  btnLAND->selected = land;
}

}  // namespace skyrend
