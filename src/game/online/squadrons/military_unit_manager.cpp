/*
 * Remembers in static fields which group the local player belongs to, and shows the unit button
 * once a membership reply names one. onFrame holds a raised _loadMyUnit until the login has given
 * an entity id; the request then goes out through PlayfabGroupLib, and its answer comes back later
 * as the OnListMembership message.
 */
#include "game/online/military_unit_manager.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/online/playfab_login.h"
#include "game/online/squadrons/playfab_group_lib.h"
#include "game/online/squadrons/unit_www_lib.h"

namespace skyrend {

COMPONENT(MilitaryUnitManager, FIELDS(btnMyUnit), MESSAGES(OnListMembership), UNSENT(LoadMyUnit));
STATICS(MilitaryUnitManager, myUnitID, myUnitTag, myUnitRoleId, myUnitRoleName);

void MilitaryUnitManager::ResetUnitData() {
  myUnitID.clear();
  myUnitTag.clear();
  myUnitRoleId.clear();
  myUnitRoleName.clear();
}

void MilitaryUnitManager::addBattleScore(int score) {
  if (myUnitID.empty() || score <= 0) return;
  if (const Ref<UnitWWWLib> web = UnitWWWLib::find()) web->UnitTotalScoreAdd(myUnitID, score);
}

void MilitaryUnitManager::onCreate() {
  if (btnMyUnit) btnMyUnit->setActive(false);
}

void MilitaryUnitManager::onStart() { ResetUnitData(); }

void MilitaryUnitManager::onFrame() {
  if (!_loadMyUnit || PlayfabLogin::playerEntityKey.id.empty()) return;
  // Lowered before the call, so one raise makes one attempt, even when the scene has no
  // PlayfabGroupLib.
  _loadMyUnit = false;
  LoadMyUnit();
}

void MilitaryUnitManager::LoadMyUnit() {
  const Ref<PlayfabGroupLib> groups = PlayfabGroupLib::find();
  if (!groups) return;
  const EntityKey player = PlayfabGroupLib::EntityKeyMaker(PlayfabLogin::playerEntityKey.id,
                                                           EntityTypes::title_player_account);
  groups->ListMembership(&player, Ref<Object>(object()));
}

void MilitaryUnitManager::OnListMembership(const std::string& reply) {
  // An unreadable reply also parses as no groups, so it clears the unit just as an empty
  // membership does.
  ResetUnitData();
  const std::vector<GroupWithRoles> groups = GroupReplies::membership(reply);
  if (groups.empty()) {
    if (btnMyUnit) btnMyUnit->setActive(false);
    logInfo("No group");
    return;
  }
  const GroupWithRoles& first = groups.front();
  myUnitID = first.Group.id;
  myUnitTag = first.GroupName;
  if (!first.Roles.empty()) {
    myUnitRoleName = first.Roles.front().RoleName;
    myUnitRoleId = first.Roles.front().RoleId;
  }
  // The stored id keeps the notice to one per change of group: with "A" stored and "B" received it
  // shows and stores "B", and the next reply with "B" is silent. For the role "admins" both the
  // notice and the store are skipped.
  if (Preferences::getString("myUnitID") != myUnitID && myUnitRoleId != "admins") {
    MessageBoxCaller::notice(
        object(), "Congratulations! You are now member of\n" + toUpper(myUnitTag), colors::kGreen);
    Preferences::setString("myUnitID", myUnitID);
  }
  if (btnMyUnit) btnMyUnit->setActive(true);
}

}  // namespace skyrend
