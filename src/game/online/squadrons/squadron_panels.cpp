/*
 * Runs the squadron screens: the list, founding, the player's own squadron, its editors and abuse
 * reports. Groups and roles are handled through PlayfabGroupLib, which is given the object that
 * should answer; its replies arrive there as messages such as OnListMembership. The display record
 * with name, motto, notice and member limit comes from UnitWWWLib, and routines wait for it frame
 * by frame. PanelMyUnitManager keeps the current copy of the player's squadron, which the editors,
 * the leave button and the report read. Replies can also reach objects below the one that asked,
 * so some handlers check a flag first.
 */
#include "game/online/squadrons/squadron_panels.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/global_security.h"
#include "game/online/login_skr_account_panel_controller.h"
#include "game/online/military_unit_manager.h"
#include "game/online/playfab_login.h"
#include "game/online/squadrons/playfab_group_lib.h"
#include "game/online/squadrons/unit_www_lib.h"

namespace skyrend {
namespace {

// These are role ids as they stand in the group replies, not the titles on screen. The routine
// that founds a squadron spells the same three ids out as literals, so a change here must be made
// there too.
constexpr const char* kCommander = "admins";
constexpr const char* kOfficer = "officers";
constexpr const char* kPrivate = "members";
// Applicants beyond this number get no row; they move up once earlier ones are accepted or refused
// and the panel reloads.
constexpr int kMostApplicants = 25;
// Cuts the name shown in a row only. The full name stays in playerName, which the questions and
// notices use.
constexpr std::size_t kShownName = 25;

void redBox(Object& from, const std::string& text) {
  MessageBoxCaller::notice(from, text, colors::kRed);
}
void greenBox(Object& from, const std::string& text) {
  MessageBoxCaller::notice(from, text, colors::kGreen);
}

EntityKey ownKey() {
  return PlayfabGroupLib::EntityKeyMaker(PlayfabLogin::playerEntityKey.id,
                                         EntityTypes::title_player_account);
}

// Prefers the library set on the panel and otherwise searches for one. The result can still be
// empty, so callers test it before use.
Ref<PlayfabGroupLib> groupLib(const Ref<PlayfabGroupLib>& given = {}) {
  return given ? given : PlayfabGroupLib::find();
}

Ref<PanelMyUnitManager> myUnitPanel() { return Scene::first<PanelMyUnitManager>(Search::All); }

// Sends the whole count rather than a difference, so the caller has to adjust its own number
// first.
void updateCount(const std::string& groupId, int count) {
  if (const Ref<UnitWWWLib> web = UnitWWWLib::find()) web->UnitMemberCountUpdate(groupId, count);
}

// A field that is not set reads as an empty entry, so the checks on form input treat both alike.
std::string text(const Ref<TextField>& field) { return field ? field->text : std::string(); }

}  // namespace

// The two characters separate fields and entries in the squadron records. Empty text passes, while
// "Red;Wing" fails.
bool cleanUnitText(const std::string& text) {
  return text.find_first_of(";~") == std::string::npos;
}

// ---------------------------------------------------------------------------------------------
// Member rows and the member editor.

COMPONENT(PanelMemberItem,
          FIELDS(txtName, txtRole, playerName, groupID, playerPlayFabID, roleName, roleId,
                 editButton, panelPlayerEdit),
          MESSAGES(acceptButton_Click, MsgBoxYesButton_clicked, MsgBoxNoButton_clicked,
                   OnAcceptApplication, OnRemoveGroupApplication, editButton_Click));

// A Commander may edit any row but the own one, an Officer only Privates, and a Private nobody.
// For example, viewer "officers" with row "officers" gives false. An empty viewer role, as when
// the squadron panel is not found, also gives false.
bool PanelMemberItem::editable(const std::string& viewerRole, const std::string& rowRole,
                               bool ownRow) {
  if (ownRow) return false;
  return viewerRole == kCommander || (viewerRole == kOfficer && rowRole == kPrivate);
}

// Reads roleId and playerEntityKey, so both must be set before the row is switched on; addRow
// activates its rows last for this reason.
void PanelMemberItem::onEnable() {
  if (!editButton) return;
  // The button stays off until the viewer's role has been compared with the row's.
  editButton->interactive = false;
  const Ref<PanelMyUnitManager> panel = myUnitPanel();
  const std::string viewer = panel ? panel->myRoleId : std::string();
  editButton->interactive =
      editable(viewer, roleId, playerEntityKey.id == PlayfabLogin::playerEntityKey.id);
}

// Only asks the question. The answer comes back as the Yes or No message, and both of them act on
// the application.
void PanelMemberItem::acceptButton_Click() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "Allow " + toUpper(playerName) + " to join the unit?", colors::kGreen);
}

void PanelMemberItem::MsgBoxYesButton_clicked() {
  if (const Ref<PlayfabGroupLib> groups = groupLib()) {
    groups->AcceptGroupApplication(groupID, playerEntityKey, Ref<Object>(object()));
  }
}

// No is a refusal here, not a cancel: it removes the application.
void PanelMemberItem::MsgBoxNoButton_clicked() {
  if (const Ref<PlayfabGroupLib> groups = groupLib()) {
    groups->RemoveGroupApplication(groupID, playerEntityKey, Ref<Object>(object()));
  }
}

// Adds the new member to the panel's count at once and sends it on; the reload that follows then
// counts the members afresh from the group's own list.
void PanelMemberItem::OnAcceptApplication(const std::string&) {
  if (const Ref<PanelMyUnitManager> panel = myUnitPanel()) {
    ++panel->mygroupMemberCount;
    updateCount(groupID, panel->mygroupMemberCount);
  }
  greenBox(object(), playerName + "'s application is now accepted.");
  sendUp("RefreshData");
}

void PanelMemberItem::OnRemoveGroupApplication() { sendUp("RefreshData"); }

// Hands this row's member to the shared editor.
void PanelMemberItem::editButton_Click() {
  if (!panelPlayerEdit) return;
  panelPlayerEdit->playerName = playerName;
  panelPlayerEdit->playerEntityKey = playerEntityKey;
  panelPlayerEdit->playerPlayFabID = playerPlayFabID;
  panelPlayerEdit->groupID = groupID;
  // Switching the editor off and on makes its onEnable run again even if it is already open for
  // another member. The fields above must be set before that, since onEnable reads them.
  panelPlayerEdit->object().setActive(false);
  panelPlayerEdit->object().setActive(true);
}

// Colours the Box of a member row by the role held in the PanelMemberItem on the same object.
COMPONENT(PanelMemberItemColorRole, FIELDS(myRole));
STATICS(PanelMemberItemColorRole, roleAdmins, roleOfficers, roleMembers);

// An empty or unknown role id gives white, so a row without a role still gets a defined colour.
Color PanelMemberItemColorRole::colorOf(const std::string& roleId) {
  if (roleId == kCommander) return roleAdmins;
  if (roleId == kPrivate) return roleMembers;
  if (roleId == kOfficer) return roleOfficers;
  return colors::kWhite;
}

// Takes the role when the row is switched on; a roleId set later would not change the colour until
// the row is enabled again.
void PanelMemberItemColorRole::onEnable() {
  const Ref<PanelMemberItem> item = get<PanelMemberItem>();
  myRole = item ? item->roleId : std::string();
  if (const Ref<Box> box = get<Box>()) box->fill = colorOf(myRole);
}

// Edits one member chosen by PanelMemberItem: change of role, removal or ban. Removal and ban each
// start with a question, and asking_ holds which of the two is open so that an answer to anything
// else is ignored.
COMPONENT(PanelMemberEditManager,
          FIELDS(txtPlayerName, dropRole, playerName, groupID, playerPlayFabID, originalRoleId,
                 btnSave, btnPermanentlyBan, unclickablePanel),
          MESSAGES(OnListMembership, SaveButton_Click, OnChangeMemberRole, RemoveMember_Click,
                   BanPlayerPermanently_Click, MsgBoxYesButton_clicked, MsgBoxNoButton_clicked,
                   MsgBoxOKButton_clicked, MsgBoxCancelButton_clicked, OnRemoveMember,
                   OnBlockGroupEntity, OnBlockGroupEntityError));

// Tells whether one more officer may be appointed, given the officers there are now. The present
// number must not exceed a fifth of the members. With 10 members and 2 officers, 2.0 < 2 is false
// and a third is allowed; with 3 officers, 2.0 < 3 refuses. With 4 members the first officer is
// allowed and the second is not.
bool PanelMemberEditManager::officerAllowed(int members, int officers) {
  return !(static_cast<float>(members) * 0.2f < static_cast<float>(officers));
}

// Runs each time the editor is opened for a member. Officers get neither the role choice nor
// saving nor the ban; the controls are set both ways because the same panel is used again and
// again.
void PanelMemberEditManager::onEnable() {
  // Lifts the cover that a refused appointment in SaveButton_Click leaves over the editor.
  if (unclickablePanel) unclickablePanel->setActive(false);
  const Ref<PanelMyUnitManager> panel = myUnitPanel();
  const bool officer = panel && panel->myRoleId == kOfficer;
  if (dropRole) dropRole->object().setActive(!officer);
  if (btnSave) btnSave->object().setActive(!officer);
  if (btnPermanentlyBan) btnPermanentlyBan->object().setActive(!officer);
  if (txtPlayerName) txtPlayerName->text = playerName;
  if (const Ref<PlayfabGroupLib> groups = groupLib()) {
    const EntityKey member =
        PlayfabGroupLib::EntityKeyMaker(playerEntityKey.id, EntityTypes::title_player_account);
    // Asks for the groups of the edited member, not of the player. The reply supplies
    // originalRoleId, which SaveButton_Click needs.
    groups->ListMembership(&member, Ref<Object>(object()));
  }
}

// Takes the first role of the first group in the reply. Without a group or a role the editor keeps
// the values it had.
void PanelMemberEditManager::OnListMembership(const std::string& reply) {
  const std::vector<GroupWithRoles> groups = GroupReplies::membership(reply);
  if (groups.empty() || groups.front().Roles.empty()) {
    logInfo("No group");
    return;
  }
  originalRoleId = groups.front().Roles.front().RoleId;
  if (!dropRole) return;
  // Entry 0 of the dropdown is Officer and entry 1 is Private; SaveButton_Click reads them back in
  // the same order. For a Commander neither line applies and the dropdown stays as it is.
  if (originalRoleId == kOfficer) dropRole->value = 0;
  if (originalRoleId == kPrivate) dropRole->value = 1;
}

void PanelMemberEditManager::SaveButton_Click() {
  // Any choice other than entry 0 means Private, and so does a missing dropdown.
  const std::string destination = dropRole && dropRole->value == 0 ? kOfficer : kPrivate;
  const Ref<PanelMyUnitManager> panel = myUnitPanel();
  // The limit counts only for an appointment to Officer. It uses the counts that listMembers last
  // stored in the panel, and is skipped if the panel is not found.
  if (destination == kOfficer && panel &&
      !officerAllowed(panel->mygroupMemberCount, panel->mygroupOfficerCount)) {
    redBox(object(),
           "Unable to appoint new OFFICER at the moment.\nMore members needed in order to increase "
           "the number of OFFICER.");
    if (unclickablePanel) unclickablePanel->setActive(true);
    return;
  }
  const Ref<PlayfabGroupLib> groups = groupLib();
  if (!groups) return;
  groups->ChangeMemberRole(groupID, playerEntityKey, destination, originalRoleId,
                           Ref<Object>(object()));
  // With an unchanged role the editor closes here. Otherwise it stays open until
  // OnChangeMemberRole reports that the change went through.
  if (destination == originalRoleId) {
    sendUp("RefreshData");
    close();
  }
}

void PanelMemberEditManager::OnChangeMemberRole() {
  sendUp("RefreshData");
  close();
}

void PanelMemberEditManager::RemoveMember_Click() {
  asking_ = Asking::Removal;
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "Are you sure to remove " + toUpper(playerName) + " from this group?",
                        colors::kRed);
}

void PanelMemberEditManager::BanPlayerPermanently_Click() {
  asking_ = Asking::Ban;
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOKCancel,
                        "Tap OK to permanently ban " + toUpper(playerName) + " from this group?",
                        colors::kRed);
}

// Acts only on an open removal question. asking_ is cleared before the request goes out, so a
// second Yes does nothing.
void PanelMemberEditManager::MsgBoxYesButton_clicked() {
  if (asking_ != Asking::Removal) return;
  asking_ = Asking::Nothing;
  if (const Ref<PlayfabGroupLib> groups = groupLib()) {
    groups->RemoveMember(groupID, playerEntityKey, Ref<Object>(object()));
  }
  sendUp("RefreshData");
}

// Refusing the question also closes the editor, not just the message box.
void PanelMemberEditManager::MsgBoxNoButton_clicked() {
  asking_ = Asking::Nothing;
  sendUp("RefreshData");
  close();
}

// A ban takes two steps: the block is requested here, and the removal follows in
// OnBlockGroupEntity.
void PanelMemberEditManager::MsgBoxOKButton_clicked() {
  if (asking_ != Asking::Ban) return;
  asking_ = Asking::Nothing;
  if (const Ref<PlayfabGroupLib> groups = groupLib()) {
    groups->BlockGroupEntity(groupID, playerEntityKey, Ref<Object>(object()));
  }
}

void PanelMemberEditManager::MsgBoxCancelButton_clicked() {
  asking_ = Asking::Nothing;
  sendUp("RefreshData");
  close();
}

// The member is taken out only after the block has succeeded. If the block fails,
// OnBlockGroupEntityError arrives instead and no removal is requested, so the member stays in the
// group.
void PanelMemberEditManager::OnBlockGroupEntity() {
  if (const Ref<PlayfabGroupLib> groups = groupLib()) {
    groups->RemoveMember(groupID, playerEntityKey, Ref<Object>(object()));
  }
  sendUp("RefreshData");
}

void PanelMemberEditManager::OnBlockGroupEntityError() {}

// Plain removal and ban both end here. The panel's count goes down by one and is sent on before
// the editor closes.
void PanelMemberEditManager::OnRemoveMember() {
  if (const Ref<PanelMyUnitManager> panel = myUnitPanel()) {
    --panel->mygroupMemberCount;
    updateCount(groupID, panel->mygroupMemberCount);
  }
  close();
}

void PanelMemberEditManager::close() { object().setActive(false); }

// ---------------------------------------------------------------------------------------------
// The own squadron.

COMPONENT(PanelMyUnitManager,
          FIELDS(txtUnitName, txtUnitScore, inpWeblink, inpNotice, memberContentPanel,
                 memberItem_prefab, memberPendingContentPanel, memberPendingItem_prefab,
                 btnEditProfile, btnEditNotice, panelPending),
          MESSAGES(RefreshData, RefreshButton_Click, OnListMembership,
                   OnListMembershipOpportunities, OnRemoveGroupApplication, OnListGroupMembers,
                   OnListGroupApplications, GetGroupInfo, DeleteGroupButton_Click));

// What is shown here depends on the player's role, so it stays hidden until OnListMembership has
// learned that role.
void PanelMyUnitManager::onCreate() {
  for (const Ref<Object>& shown : {btnEditProfile, btnEditNotice, panelPending}) {
    if (shown) shown->setActive(false);
  }
}

void PanelMyUnitManager::onEnable() { RefreshData(); }

// Starts the whole reload. The membership reply leads to OnListMembership, which asks for the
// member list and the record; listMembers then asks for the applications. Rows and editors trigger
// the same reload with the "RefreshData" message.
void PanelMyUnitManager::RefreshData() {
  MilitaryUnitManager::ResetUnitData();
  // Both are reset together so that the member list of this round waits for the record of this
  // round, and a list kept from an earlier round is not shown.
  recordRead_ = false;
  waitingMembers_.clear();
  if (const Ref<PlayfabGroupLib> groups = groupLib()) {
    const EntityKey player = ownKey();
    groups->ListMembership(&player, Ref<Object>(object()));
  }
}

void PanelMyUnitManager::RefreshButton_Click() {
  // Ignores presses within five seconds of the last one that counted; a prevTime of 0 means there
  // was none yet. After a press at 100, one at 105 is still ignored and one at 106 goes through.
  // RefreshData itself has no such limit.
  if (Clock::now() - prevTime <= 5 && prevTime > 0) return;
  prevTime = Clock::now();
  RefreshData();
}

void PanelMyUnitManager::DeleteGroupButton_Click() {
  if (myGroupID.empty()) return;
  if (const Ref<PlayfabGroupLib> groups = groupLib()) groups->DeleteGroup(myGroupID);
}

// Settles which squadron the player belongs to. The first group in the reply is kept and the
// player is taken out of all further ones, so that one membership remains. With no group the panel
// explains itself and closes.
void PanelMyUnitManager::OnListMembership(const std::string& reply) {
  const std::vector<GroupWithRoles> groups = GroupReplies::membership(reply);
  if (groups.empty()) {
    logInfo("No group");
    redBox(object(), "You are not member of an UNIT.\nApply to JOIN or CREATE a new UNIT.");
    object().setActive(false);
    return;
  }
  const Ref<PlayfabGroupLib> library = groupLib();
  if (!library) return;
  const EntityKey player = ownKey();
  // A member needs no open applications elsewhere, so they are fetched here and withdrawn in
  // OnListMembershipOpportunities.
  library->ListMembershipOpportunities(&player, Ref<Object>(object()));
  // Nobody hears these removals: the panel's leave button and member editor take "OnRemoveMember"
  // for their own, and would close the panel and empty the membership.
  for (std::size_t i = 1; i < groups.size(); ++i) {
    library->RemoveMember(groups[i].Group.id, player, Ref<Object>());
  }
  // Old rows go now rather than when the new list arrives, so they do not stand under another
  // squadron's data in the meantime.
  if (memberContentPanel) {
    for (Object* row : memberContentPanel->children()) row->destroy();
  }
  const GroupWithRoles& first = groups.front();
  myGroupID = first.Group.id;
  myGroupName = first.GroupName;
  // A membership without roles gives empty role texts, which match none of the three roles below
  // and give no editing rights.
  myRoleName = first.Roles.empty() ? std::string() : first.Roles.front().RoleName;
  myRoleId = first.Roles.empty() ? std::string() : first.Roles.front().RoleId;
  MilitaryUnitManager::myUnitRoleId = myRoleId;
  MilitaryUnitManager::myUnitRoleName = myRoleName;
  MilitaryUnitManager::myUnitID = myGroupID;
  // Groups are created and renamed with the squadron's tag, so the group name in this reply is the
  // tag. The copy has to be taken here, because readRecord later puts the full name into
  // myGroupName.
  MilitaryUnitManager::myUnitTag = myGroupName;
  const auto show = [](const Ref<Object>& shown, bool visible) {
    if (shown) shown->setActive(visible);
  };
  // Commanders get everything, Officers the notice and the applications, Privates none of it. Any
  // other role leaves the controls as they were.
  if (myRoleId == kCommander) {
    show(btnEditProfile, true);
    show(btnEditNotice, true);
    show(panelPending, true);
  } else if (myRoleId == kOfficer) {
    show(btnEditProfile, false);
    show(btnEditNotice, true);
    show(panelPending, true);
  } else if (myRoleId == kPrivate) {
    show(btnEditProfile, false);
    show(btnEditNotice, false);
    show(panelPending, false);
  }
  // The squadron's id serves as the name of its chat channel, and it is announced before the chat
  // is started.
  broadcast("SetChatChannel", myGroupID);
  broadcast("StartChat");
  // The member list and the record are requested side by side and may arrive in either order;
  // OnListGroupMembers and GetGroupInfo sort that out between them.
  library->ListGroupMembers(myGroupID, Ref<Object>(object()));
  broadcast("GetGroupInfo", 0.f);
}

// Withdraws the player's open applications. The list is only requested once the player is known to
// belong to a squadron.
void PanelMyUnitManager::OnListMembershipOpportunities(const std::string& reply) {
  const Ref<PlayfabGroupLib> library = groupLib();
  if (!library) return;
  // Nor these withdrawals: every member row would ask for a reload of the whole panel.
  for (const GroupEntity& application : GroupReplies::applications(reply)) {
    library->RemoveGroupApplication(application.Group.id, ownKey(), Ref<Object>());
  }
}

void PanelMyUnitManager::OnRemoveGroupApplication() {}

// The list is cut to the record's maximum, which may not have arrived yet: the list then waits.
void PanelMyUnitManager::OnListGroupMembers(const std::string& reply) {
  // Keeps the reply until GetGroupInfo has read the record and passes it on. A newer reply
  // replaces one that is still waiting.
  if (!recordRead_) {
    waitingMembers_ = reply;
    return;
  }
  listMembers(reply);
}

// Rebuilds the member rows and counts members and officers. Rows stop at the record's maximum but
// counting goes on: with a maximum of 30 and 32 members, 30 rows are requested and the count
// becomes 32.
void PanelMyUnitManager::listMembers(const std::string& reply) {
  if (memberContentPanel) {
    for (Object* row : memberContentPanel->children()) row->destroy();
  }
  int number = 0;
  int officers = 0;
  for (const GroupRoleMembers& block : GroupReplies::members(reply)) {
    for (const GroupEntity& member : block.Members) {
      // number still excludes the current member, hence the + 1: with a maximum of 30 the last row
      // is made while number is 29.
      if (number + 1 <= mygroupMemberMax) {
        addRow(member.Entity.id, member.accountId(), block.RoleId, "[" + block.RoleName + "] ",
               memberItem_prefab, memberContentPanel);
      }
      ++number;
      if (block.RoleId == kOfficer) ++officers;
    }
  }
  // These counts come from the group itself and replace the one from the record. officerAllowed
  // works with both of them.
  mygroupMemberCount = number;
  mygroupOfficerCount = officers;
  updateCount(myGroupID, mygroupMemberCount);
  // Only the Commander and the Officers see applications; the server refuses them to Privates.
  if (myRoleId != kCommander && myRoleId != kOfficer) return;
  if (const Ref<PlayfabGroupLib> library = groupLib()) {
    library->ListGroupApplications(myGroupID, Ref<Object>(object()));
  }
}

void PanelMyUnitManager::OnListGroupApplications(const std::string& reply) {
  if (memberPendingContentPanel) {
    for (Object* row : memberPendingContentPanel->children()) row->destroy();
  }
  const std::vector<GroupEntity> applications = GroupReplies::applications(reply);
  for (std::size_t i = 0; i < applications.size() && i < kMostApplicants; ++i) {
    // An applicant has no role yet, so the role id and the role text are passed empty.
    addRow(applications[i].Entity.id, applications[i].accountId(), {}, {}, memberPendingItem_prefab,
           memberPendingContentPanel);
  }
}

// Fetches the player's name first and builds the row in the callback, so rows appear in the order
// in which the names arrive, which can differ from the order of the list.
void PanelMyUnitManager::addRow(const std::string& entityId, const std::string& playerId,
                                const std::string& roleId, const std::string& roleText,
                                const Template& row, Ref<Object> container) {
  const Ref<PlayfabGroupLib> library = groupLib();
  if (!library || !row || !container) return;
  // The callback may run after the panel or the container has gone, so both are tested there. The
  // template is captured by reference and must outlive the request; both callers pass one that
  // this panel holds, so the test of self covers it too.
  const Ref<PanelMyUnitManager> self(this);
  library->GetPlayerProfile(
      playerId, [self, entityId, roleId, roleText, &row, container](const std::string& name) {
        if (!self || !container) return;
        Object& created = row.instantiate(container.get());
        if (const Ref<PanelMemberItem> item = created.get<PanelMemberItem>()) {
          if (item->txtName)
            item->txtName->text = name.substr(0, std::min(name.size(), kShownName));
          if (item->txtRole) item->txtRole->text = roleText;
          item->groupID = self->myGroupID;
          item->roleId = roleId;
          item->roleName = roleText;
          item->playerEntityKey =
              PlayfabGroupLib::EntityKeyMaker(entityId, EntityTypes::title_player_account);
          item->playerName = name;
          // The editor is a single one below this panel, shared by all rows.
          item->panelPlayerEdit = self->object().getBelow<PanelMemberEditManager>(Search::All);
        }
        // Must stay last: switching the row on runs the onEnable methods that read the role and
        // the key set above.
        created.setActive(true);
      });
}

// Reads the squadron's record after the given delay. A caller that has just sent an update passes
// a delay so that the new record is read and not the old one.
Routine PanelMyUnitManager::GetGroupInfo(float delay) {
  co_await seconds(delay);
  const Ref<UnitWWWLib> web = UnitWWWLib::find();
  if (!web) co_return;
  const WebRequest request = web->UnitGet(myGroupID);
  while (!request.isDone()) co_await nextFrame();
  readRecord(request);
  // A member list that waited for the record's maximum goes on now, whatever the record held:
  // the counts and the applications depend on it.
  recordRead_ = true;
  // std::exchange empties the waiting reply as it is handed over, so the same list is not built a
  // second time by a later read.
  if (!waitingMembers_.empty()) listMembers(std::exchange(waitingMembers_, {}));
}

// Copies the record into the panel. A failed request is shown to the player, and an answer that is
// no record changes nothing.
void PanelMyUnitManager::readRecord(const WebRequest& request) {
  if (!request.error().empty()) {
    logWarning("squadron record: {}", request.error());
    return redBox(object(), request.error());
  }
  bool complete = false;
  const std::optional<UnitRecord> record = UnitWWWLib::parseRecord(request.text(), &complete);
  if (!record) return;
  myGroupTag = record->tag;
  myGroupName = record->name;
  mygroupMotto = record->motto;
  mygroupDesc = record->description;
  mygroupNotice = record->notice;
  mygroupScore = record->totalScore;
  mygroupEmail = record->email;
  // A record that is not complete updates only the fields above. Count, maximum, link and the
  // texts on screen keep their former values.
  if (!complete) return;
  // Holds until listMembers next runs and replaces it with the number counted from the group.
  mygroupMemberCount = record->memberCount;
  mygroupMemberMax = record->memberMax;
  mygroupWebLink = record->webLink;
  if (inpNotice) inpNotice->text = mygroupNotice;
  if (txtUnitName) {
    // Shows at most 20 characters of the name, then the tag: a name of 26 characters with the tag
    // "WOLF" becomes its first 20 characters followed by "[WOLF]".
    txtUnitName->text = myGroupName.substr(0, std::min<std::size_t>(myGroupName.size(), 20)) + "[" +
                        myGroupTag + "]";
  }
  if (txtUnitScore) txtUnitScore->text = "Total Score: " + toText(mygroupScore);
  if (inpWeblink) {
    // Without a link the whole field is hidden instead of standing empty.
    inpWeblink->object().setActive(!mygroupWebLink.empty());
    inpWeblink->text = mygroupWebLink;
  }
}

COMPONENT(PanelNoticeEditScript, FIELDS(myUnit, inpNotice), MESSAGES(SaveButton_click));

// Starts from the panel's copy of the notice, so the player edits the present text.
void PanelNoticeEditScript::onEnable() {
  if (myUnit && inpNotice) inpNotice->text = myUnit->mygroupNotice;
}

void PanelNoticeEditScript::SaveButton_click() {
  if (!myUnit) return;
  const std::string notice = text(inpNotice);
  if (!cleanUnitText(notice)) {
    return redBox(object(), "Character '~' and ';' are not allowed in the notice.");
  }
  if (const Ref<UnitWWWLib> web = UnitWWWLib::find()) {
    // The update carries the whole record, not just the notice. All other values are taken from
    // the panel, so its copies must be current or older ones would be written back.
    web->UnitUpdate(myUnit->myGroupID, myUnit->myGroupName, myUnit->myGroupTag,
                    myUnit->mygroupMotto, myUnit->mygroupDesc, notice, myUnit->mygroupEmail,
                    myUnit->mygroupWebLink);
  }
  // The panel's own copy of the notice is not changed here; it follows when the record is read
  // again two seconds later.
  myUnit->broadcast("GetGroupInfo", 2.f);
  object().setActive(false);
}

// Lets the player leave the squadron, or dissolve it if the player is its Commander. The steps are
// the question, a request for the member list, and then the deletion or the removal.
COMPONENT(ButtonLeaveUnitController, FIELDS(panelMyUnit),
          MESSAGES(LeaveUnitButton_click, MsgBoxYesButton_clicked, OnListGroupMembers,
                   OnRemoveMember));

// myRequest marks a member list that this button asked for. The panel's own lists can arrive here
// as well, and without the flag an ordinary refresh would make the player leave.
void ButtonLeaveUnitController::onEnable() { myRequest = false; }

// Has the player's squadron loaded again when the button goes away, since leaving or dissolving
// may have changed it.
void ButtonLeaveUnitController::onDisable() {
  if (const Ref<MilitaryUnitManager> manager = Scene::first<MilitaryUnitManager>(Search::All)) {
    manager->LoadMyUnit();
  }
}

void ButtonLeaveUnitController::LeaveUnitButton_click() {
  if (!panelMyUnit || panelMyUnit->myGroupID.empty()) return;
  std::string question = "Do you want to leave this UNIT?\n" + toUpper(panelMyUnit->myGroupName);
  if (MilitaryUnitManager::myUnitRoleId == kCommander) {
    question += "\n This UNIT will be dissolved after you leave.";
  }
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO, question, colors::kRed);
}

void ButtonLeaveUnitController::MsgBoxYesButton_clicked() {
  if (!panelMyUnit) return;
  myRequest = true;
  if (const Ref<PlayfabGroupLib> library = groupLib()) {
    // The content of the list is not used; its arrival is the go-ahead for OnListGroupMembers.
    library->ListGroupMembers(panelMyUnit->myGroupID, Ref<Object>(object()));
  }
}

void ButtonLeaveUnitController::OnListGroupMembers(const std::string&) {
  // Reads and clears the flag in one step, so one confirmed question leads to one departure at
  // most.
  if (!std::exchange(myRequest, false) || !panelMyUnit) return;
  const Ref<PlayfabGroupLib> library = groupLib();
  if (!library) return;
  const std::string group = panelMyUnit->myGroupID;
  // A Commander's departure ends the squadron: both the group and its record are deleted, and the
  // list is loaded again after two seconds. This branch closes the panel itself because it does
  // not wait for OnRemoveMember.
  if (panelMyUnit->myRoleId == kCommander) {
    library->DeleteGroup(group);
    if (const Ref<UnitWWWLib> web = UnitWWWLib::find()) web->UnitDelete(group);
    if (const Ref<PanelUnitManager> list = Scene::first<PanelUnitManager>(Search::All)) {
      list->broadcast("_UnitList", 2.f);
    }
    panelMyUnit->object().setActive(false);
    return;
  }
  library->RemoveMember(group, ownKey(), Ref<Object>(object()));
}

// Completes the departure of a member who is not the Commander. The reset clears the shared
// squadron data, while the count is sent with the id that the panel still holds.
void ButtonLeaveUnitController::OnRemoveMember() {
  if (!panelMyUnit) return;
  MilitaryUnitManager::ResetUnitData();
  --panelMyUnit->mygroupMemberCount;
  updateCount(panelMyUnit->myGroupID, panelMyUnit->mygroupMemberCount);
  sendUp("_UnitList", 2.f);
  panelMyUnit->object().setActive(false);
}

// ---------------------------------------------------------------------------------------------
// The list.

COMPONENT(PanelUnitManager,
          FIELDS(playfab, unit_item_prefab, allUnitContentPanel, unitMemberContentPanel,
                 unitDetailPanel, buttonNext, buttonPrev, detailName, detailTag, detailMotto,
                 detailDescription, detailScore, detailApply),
          MESSAGES(Find_Button_Click, MsgBoxOKInputButton_clicked, buttonNextPage, buttonPrevPage,
                   ApplyButton_Click, _UnitList, OnListMembership, OnApplyToGroup,
                   OnApplyToGroupError),
          CALLED(Refresh, SelectGroup));
STATICS(PanelUnitManager, page_limit);

void PanelUnitManager::onEnable() { Refresh(); }

void PanelUnitManager::Refresh() {
  // A second call within a second is ignored, so switching the panel on and refreshing it together
  // loads the list once.
  if (Clock::now() - prevTime <= 1) return;
  page_index = 0;
  list_offset = 0;
  // A refresh drops the search as well as the page, so the full list comes back.
  findName.clear();
  broadcast("_UnitList", 0.f);
  prevTime = Clock::now();
}

void PanelUnitManager::Find_Button_Click() {
  MessageBoxCaller::prompt(object(), "What unit name you would like to find?", 30,
                           MessageBoxCaller::Entry::Standard, colors::kGreen);
}

// Each search starts on the first page, as the old offset could lie beyond the results. An empty
// name brings back the full list, because _UnitList then uses UnitList instead of UnitFind.
void PanelUnitManager::MsgBoxOKInputButton_clicked(const std::string& unitName) {
  page_index = 0;
  list_offset = 0;
  findName = unitName;
  broadcast("_UnitList", 0.f);
}

void PanelUnitManager::buttonNextPage() {
  ++page_index;
  // The offset is derived from the page number each time instead of being added up. With a
  // page_limit of 20, page_index 2 gives offset 40.
  list_offset = page_index * page_limit;
  broadcast("_UnitList", 0.f);
}

void PanelUnitManager::buttonPrevPage() {
  // Stops at the first page, so the offset cannot become negative.
  page_index = std::max(0, page_index - 1);
  list_offset = page_index * page_limit;
  broadcast("_UnitList", 0.f);
}

void PanelUnitManager::SelectGroup(const std::string& groupID) { selectedGroupID = groupID; }

// Loads one page of the list or of the search results. The old rows and the detail view go before
// the delay, so they cannot be clicked while the new page is on its way.
Routine PanelUnitManager::_UnitList(float delay) {
  for (const Ref<Object>& container : {allUnitContentPanel, unitMemberContentPanel}) {
    if (!container) continue;
    for (Object* row : container->children()) row->destroy();
  }
  if (unitDetailPanel) unitDetailPanel->setActive(false);
  co_await seconds(delay);
  // The service lists the squadrons to players who are signed in.
  while (PlayfabLogin::playerPlayfabID.empty()) co_await nextFrame();
  const Ref<UnitWWWLib> web = UnitWWWLib::find();
  if (!web) co_return;
  const WebRequest request = findName.empty() ? web->UnitList(list_offset, page_limit)
                                              : web->UnitFind(list_offset, page_limit, findName);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) {
    logWarning("squadron list: {}", request.error());
    co_return redBox(object(), request.error());
  }
  // Despite its name this holds the number of rows on the loaded page. It decides whether a next
  // page is offered and is the base for the price of founding.
  totalUnitCount = 0;
  if (request.text().empty()) co_return logInfo("Return is null or empty");
  logInfo("squadron list: {}", request.text());
  // Another run of this routine may have filled the list during the waits. Rows found in either
  // container end this run, so that no squadron is listed twice.
  for (const Ref<Object>& container : {allUnitContentPanel, unitMemberContentPanel}) {
    if (container && !container->children().empty()) co_return;
  }
  const std::vector<UnitListRecord> records = UnitWWWLib::parseList(request.text());
  for (std::size_t i = 0; i < records.size() && allUnitContentPanel; ++i) {
    ++totalUnitCount;
    Object& row = unit_item_prefab.instantiate(allUnitContentPanel.get());
    if (const Ref<PanelUnitItem> item = row.get<PanelUnitItem>()) {
      // The rank goes on across pages: offset 40 and the first record give 41.
      item->groupRank = list_offset + static_cast<int>(i) + 1;
      item->groupID = records[i].id;
      item->groupName = records[i].name;
      item->groupMemberCount = records[i].memberCount;
      item->groupMemberMax = records[i].memberMax;
      // All rows point to the same detail fields, and the row that was clicked writes into them.
      item->unitName = detailName;
      item->unitTag = detailTag;
      item->unitMotto = detailMotto;
      item->unitDesc = detailDescription;
      item->unitScore = detailScore;
      item->memberContentPanel = unitMemberContentPanel;
      item->panelUnitDetail = unitDetailPanel;
      item->buttonApply = detailApply;
    }
    // The row's onEnable writes name, count and rank to the screen, so the row is switched on
    // after they are set.
    row.setActive(true);
  }
}

// Sets the page buttons each frame. On the first page Next is always offered; on later pages only
// if the page is full, which is taken as a sign of more. With a limit of 20, 20 rows offer it and
// 13 do not.
void PanelUnitManager::onFrame() {
  if (page_index == 0) {
    if (buttonNext) buttonNext->setActive(true);
    if (buttonPrev) buttonPrev->setActive(false);
  } else {
    if (buttonPrev) buttonPrev->setActive(true);
    if (buttonNext) buttonNext->setActive(totalUnitCount >= page_limit);
  }
}

// Applying takes two steps: the player's membership is checked first, and OnListMembership then
// sends the application.
void PanelUnitManager::ApplyButton_Click() {
  if (selectedGroupID.empty()) return redBox(object(), "Please select a unit to apply.");
  // Prefers the library set on this panel over a search for one.
  if (const Ref<PlayfabGroupLib> library = groupLib(playfab)) {
    library->ListMembership(nullptr, Ref<Object>(object()));
  }
}

void PanelUnitManager::OnListMembership(const std::string& reply) {
  if (!GroupReplies::membership(reply).empty()) {
    return redBox(object(),
                  "You are already a member of a different unit.\nLeave first before apply to a "
                  "new unit.");
  }
  if (const Ref<PlayfabGroupLib> library = groupLib(playfab)) {
    library->ApplyToGroup(selectedGroupID, nullptr, Ref<Object>(object()));
  }
}

void PanelUnitManager::OnApplyToGroup(const std::string&) {
  redBox(object(), "Application has been sent for approval!");
}

// The packed text holds an error code and a name. Two codes get a sentence of their own; for
// others the name is shown.
void PanelUnitManager::OnApplyToGroupError(const std::string& packed) {
  const BackendError error = GroupReplies::unpackError(packed);
  if (error.code == 1357) return redBox(object(), "You are permanently banned for this group.");
  if (error.code == 1359) return redBox(object(), "You are already member of this unit.");
  redBox(object(), "Unknown Error: " + error.name);
}

// One row of the list. A click loads the squadron's record and its members into the detail view
// that all rows share, and then finds out whether the player may apply.
COMPONENT(PanelUnitItem,
          FIELDS(txtRank, txtName, txtTag, unitName, unitTag, unitMotto, unitDesc, unitScore,
                 memberContentPanel, memberItem_prefab, panelUnitDetail, buttonApply),
          MESSAGES(detailButton_Click, GetUnitDetailInfo, OnListGroupMembers, OnListMembership));
STATICS(PanelUnitItem, prev_time);

// Each new row also blanks the shared detail fields and hides the apply button, so a new page
// starts without the details of a squadron from the last one.
void PanelUnitItem::onEnable() {
  if (txtName) txtName->text = groupName;
  // Shows the member count, for example "(12)", although the field is named for the tag.
  if (txtTag) txtTag->text = "(" + toText(groupMemberCount) + ")";
  if (txtRank) txtRank->text = "#" + toText(groupRank);
  for (const Ref<Text>& detail : {unitName, unitTag, unitMotto, unitDesc, unitScore}) {
    if (detail) detail->text.clear();
  }
  if (buttonApply) buttonApply->setActive(false);
}

void PanelUnitItem::detailButton_Click() {
  // Hidden until OnListMembership has the answer for this squadron; otherwise the button would
  // still reflect the row clicked before.
  if (buttonApply) buttonApply->setActive(false);
  const Ref<Toggle> toggle = get<Toggle>();
  // Ignores a click that leaves the toggle off. prev_time is static, so the pause of half a second
  // counts across all rows and not for each one.
  if ((toggle && !toggle->on) || Clock::now() - prev_time < 0.5f) return;
  prev_time = Clock::now();
  if (panelUnitDetail) panelUnitDetail->setActive(true);
  broadcast("GetUnitDetailInfo");
  if (const Ref<PlayfabGroupLib> library = groupLib()) {
    library->ListGroupMembers(groupID, Ref<Object>(object()));
  }
  // Tells the list which squadron its apply button refers to.
  if (const Ref<PanelUnitManager> list = getAbove<PanelUnitManager>()) list->SelectGroup(groupID);
  broadcast("UIImageSelectColor_Select");
}

// Fills the detail fields from the record. Unlike readRecord it does not ask whether the record is
// complete, so whatever was parsed is shown.
Routine PanelUnitItem::GetUnitDetailInfo() {
  const Ref<UnitWWWLib> web = UnitWWWLib::find();
  if (!web) co_return;
  const WebRequest request = web->UnitGet(groupID);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) {
    logWarning("squadron record: {}", request.error());
    co_return redBox(object(), request.error());
  }
  const std::optional<UnitRecord> record = UnitWWWLib::parseRecord(request.text());
  if (!record) co_return;
  groupTag = record->tag;
  groupName = record->name;
  groupMotto = record->motto;
  groupDesc = record->description;
  groupScore = record->totalScore;
  if (unitName) unitName->text = groupName;
  if (unitTag) unitTag->text = "[ " + groupTag + " ]";
  if (unitMotto) unitMotto->text = "- " + groupMotto + " -";
  if (unitDesc) unitDesc->text = groupDesc;
  if (unitScore) unitScore->text = toText(groupScore);
}

// Counts the members and shows as many as the squadron may have. Counting ends at 101, which
// stands for more than 100: two blocks of 60 give 60, then 100, and the next member makes it 101
// and ends both loops. With a maximum of 30 and 35 members, positions 0 to 29 get rows and the
// count is 35.
void PanelUnitItem::OnListGroupMembers(const std::string& reply) {
  if (memberContentPanel) {
    for (Object* row : memberContentPanel->children()) row->destroy();
  }
  const Ref<PlayfabGroupLib> library = groupLib();
  int count = 0;
  for (const GroupRoleMembers& block : GroupReplies::members(reply)) {
    if (count >= 101) break;
    for (const GroupEntity& member : block.Members) {
      if (count >= 100) {
        ++count;
        break;
      }
      const int position = count++;
      if (!memberContentPanel || position >= groupMemberMax || !library) continue;
      const Ref<PanelUnitItem> self(this);
      // Copied for the callback, because the parsed blocks are gone by the time the name arrives.
      const std::string roleName = block.RoleName;
      const std::string roleId = block.RoleId;
      library->GetPlayerProfile(
          member.accountId(), [self, roleName, roleId](const std::string& name) {
            if (!self || !self->memberContentPanel) return;
            Object& row = self->memberItem_prefab.instantiate(self->memberContentPanel.get());
            if (const Ref<PanelMemberItem> item = row.get<PanelMemberItem>()) {
              if (item->txtName)
                item->txtName->text = name.substr(0, std::min(name.size(), kShownName));
              if (item->txtRole) item->txtRole->text = "[" + roleName + "]";
              item->playerName = name;
              item->roleId = roleId;
              item->roleName = roleName;
            }
            row.setActive(true);
          });
    }
  }
  // Must be set before the membership reply, which compares it with the maximum.
  groupMemberCount = count;
  updateCount(groupID, count);
  if (library) {
    askedMembership_ = true;
    library->ListMembership(nullptr, Ref<Object>(object()));
  }
}

// The list panel's own membership check reaches its rows too; only the row that asked answers.
void PanelUnitItem::OnListMembership(const std::string& reply) {
  if (!std::exchange(askedMembership_, false) || !buttonApply) return;
  // Applying is offered only to a player without a squadron, and only while there is room: 29 of
  // 30 shows the button, 30 of 30 hides it.
  buttonApply->setActive(GroupReplies::membership(reply).empty() &&
                         groupMemberCount < groupMemberMax);
}

// ---------------------------------------------------------------------------------------------
// Founding and the profile.

COMPONENT(PanelUnitCreate,
          FIELDS(playfabGroup, inpName, inpTag, inpEmail, inpMotto, inpDescription, unitManager,
                 myUnitManager),
          MESSAGES(SaveButtonClick, MsgBoxYesButton_clicked, OnListMembership, OnCreateGroupSuccess,
                   OnCreateGroupFailed));
STATICS(PanelUnitCreate, minimum_victory_require, maximum_unit_allow);

void PanelUnitCreate::onEnable() { GlobalPilotProfile::_LoadSettings(); }

// Each squadron counted adds 100 to the price, up to 3000: none is free, 12 cost 1200, and 45
// would cost 4500 but are held at 3000.
int PanelUnitCreate::price(int units) { return std::clamp(units * 100, 0, 3000); }

// Returns the text for the first rule that is broken, or an empty string if the squadron may be
// founded. The order of the checks decides which message the player sees when several apply.
std::string PanelUnitCreate::refusal(int units, const std::string& name, const std::string& tag,
                                     const std::string& motto, const std::string& description,
                                     const std::string& email, int victories) {
  if (units >= maximum_unit_allow) {
    return "Sorry, too many units have been created!\nPlease consider join an unit instead of "
           "create a new one!";
  }
  // size() counts bytes, so a letter stored in more than one byte counts more than once.
  if (name.size() < 8 || tag.size() < 4) {
    return "Unit's NAME must be at least 8 characters.\nUnit's TAG must be at least 4 "
           "characters.";
  }
  if (!cleanUnitText(name) || !cleanUnitText(tag) || !cleanUnitText(motto) ||
      !cleanUnitText(description)) {
    return "Character '~' and ';' are not allowed in unit name, tag, motto and description.";
  }
  // Asks only for an '@' somewhere in the text; the rest of the address is not examined.
  if (email.empty() || email.find('@') == std::string::npos) {
    return "Please provide a valid email address for abusive report.";
  }
  // The message has its number written out, so it must be changed along with
  // minimum_victory_require.
  if (victories < minimum_victory_require) {
    return "You need to have at least 10 total victory points to create a military unit.";
  }
  return {};
}

void PanelUnitCreate::SaveButtonClick() {
  // The only count of squadrons at hand is the rows of the list's page last loaded.
  const int units = unitManager ? unitManager->totalUnitCount : 0;
  // Has to come before refusal, which is given the victory points from these statistics.
  GlobalPilotProfile::GetTotalStats();
  const std::string refused =
      refusal(units, text(inpName), text(inpTag), text(inpMotto), text(inpDescription),
              text(inpEmail), GlobalPilotProfile::total_victory_point);
  if (!refused.empty()) return redBox(object(), refused);
  // Kept in the object because the answer to the question and the reply to the creation both
  // arrive later and need the same price.
  unit_create_cost = price(units);
  // Nothing to pay means nothing to confirm, so this goes straight on as if the player had said
  // yes.
  if (unit_create_cost == 0) return MsgBoxYesButton_clicked();
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        "Create this military unit will cost you: " + toText(unit_create_cost) +
                            "G.\nDo you want to continue?",
                        colors::kRed);
}

// Checks the gold, then the membership, and only then is the group created in OnListMembership.
// Nothing is charged here; that happens once the group exists.
void PanelUnitCreate::MsgBoxYesButton_clicked() {
  if (GlobalPilotProfile::player_goldMedal_amount < unit_create_cost) {
    return MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                                 "Sorry you don't have enought GOLD to complete this action!\n"
                                 "Please purchase more GOLD.",
                                 colors::kRed);
  }
  if (const Ref<PlayfabGroupLib> library = groupLib(playfabGroup)) {
    library->ListMembership(nullptr, Ref<Object>(object()));
  }
}

void PanelUnitCreate::OnListMembership(const std::string& reply) {
  if (!GroupReplies::membership(reply).empty()) {
    return redBox(object(),
                  "You are already member of an UNIT!\nLeave your UNIT first before create a new "
                  "UNIT.");
  }
  if (const Ref<PlayfabGroupLib> library = groupLib(playfabGroup)) {
    // The group takes the tag as its name, which is why the tag is what gets refused as already in
    // use, and not the squadron's full name.
    library->CreateGroup(text(inpTag), nullptr, Ref<Object>(object()));
  }
}

namespace {

// Holds copies of the form's entries and the price, so the steps that run over several waits do
// not depend on the form still being there or unchanged.
struct Founding {
  std::string groupId, tag, name, motto, description, email;
  int price = 0;
};

/// Runs on the group library's object, which stays active when the form is closed, so that the
/// roles are set up and the price is charged however soon the player leaves the form.
Routine found(Ref<PlayfabGroupLib> library, Founding founding, Ref<Object> form,
              Ref<Object> myUnitPanel) {
  if (form) greenBox(*form, "Unit create successfully!");
  if (const Ref<UnitWWWLib> web = UnitWWWLib::find()) {
    web->UnitCreate(founding.groupId, founding.tag, founding.name, founding.motto,
                    founding.description, founding.email);
  }
  // The role requests go out a quarter of a second apart, so that each comes after the one before.
  // The library is tested again after each pause because it may have gone meanwhile.
  co_await seconds(0.25f);
  // PlayFab gives a new group the roles "admins" and "members" by itself. Only "officers" has to
  // be created; the other two just get their titles.
  if (library) library->CreateRole(founding.groupId, "officers", "Officer");
  co_await seconds(0.25f);
  if (library) library->UpdateRole(founding.groupId, "members", "Private");
  co_await seconds(0.25f);
  if (library) library->UpdateRole(founding.groupId, "admins", "Commander");
  co_await seconds(0.25f);
  if (form) form->sendUp("_UnitList", 2.f);
  // Charged after about one second, four pauses of 0.25, with the price fixed in founding. The new
  // amount is set before SaveSettings so that it is the one saved.
  GlobalPilotProfile::SetGoldAmount(GlobalPilotProfile::player_goldMedal_amount - founding.price);
  GlobalPilotProfile::SaveSettings(false);
  GlobalPilotProfile::_ReadDataFromPrefs();
  // Switching the own squadron's panel on runs its RefreshData, which finds the new group.
  if (myUnitPanel) myUnitPanel->setActive(true);
  if (form) form->setActive(false);
}

}  // namespace

void PanelUnitCreate::OnCreateGroupSuccess(const std::string& reply) {
  const Ref<PlayfabGroupLib> library = groupLib(playfabGroup);
  if (!library) return;
  const Founding founding{GroupReplies::createdGroup(reply).id,
                          text(inpTag),
                          text(inpName),
                          text(inpMotto),
                          text(inpDescription),
                          text(inpEmail),
                          unit_create_cost};
  // Started on the library and not on this form, because the routine closes the form at its end
  // and must survive the player closing it sooner.
  library->start(found(library, founding, Ref<Object>(object()),
                       myUnitManager ? Ref<Object>(myUnitManager->object()) : Ref<Object>()));
}

void PanelUnitCreate::OnCreateGroupFailed(const std::string& packed) {
  const BackendError error = GroupReplies::unpackError(packed);
  logWarning("squadron creation failed: {} ({})", error.name, error.code);
  if (error.code == 1368) {
    return redBox(object(), toUpper(text(inpTag)) +
                                " tag already in use.\nPlease enter a different unit tag.");
  }
  redBox(object(), "Unknown Error: " + error.name);
}

// Edits the squadron's public details. The group is renamed first, and the record is written only
// when that has succeeded.
COMPONENT(PanelUnitEditProfile,
          FIELDS(playfabGroup, myUnitManager, inpUnitName, inpUnitTag, inpEmail, inpMotto,
                 inpDescription, inpWebLink),
          MESSAGES(SaveButton_Click, OnUpdateGroupSuccess, OnUpdateGroupFailed));

// Fills the form from the panel's copies, which SaveButton_Click also compares against to detect
// changes.
void PanelUnitEditProfile::onEnable() {
  if (!myUnitManager) return;
  const auto fill = [](const Ref<TextField>& field, const std::string& value) {
    if (field) field->text = value;
  };
  fill(inpUnitName, myUnitManager->myGroupName);
  fill(inpUnitTag, myUnitManager->myGroupTag);
  fill(inpEmail, myUnitManager->mygroupEmail);
  fill(inpMotto, myUnitManager->mygroupMotto);
  fill(inpDescription, myUnitManager->mygroupDesc);
  fill(inpWebLink, myUnitManager->mygroupWebLink);
}

void PanelUnitEditProfile::SaveButton_Click() {
  if (!myUnitManager) return;
  const std::string email = text(inpEmail);
  if (email.empty() || email.find('@') == std::string::npos) {
    return redBox(object(), "Please provide your email address for abusive report.");
  }
  const PanelMyUnitManager& unit = *myUnitManager;
  // With nothing changed the form closes without sending a request.
  if (text(inpUnitName) == unit.myGroupName && text(inpUnitTag) == unit.myGroupTag &&
      email == unit.mygroupEmail && text(inpMotto) == unit.mygroupMotto &&
      text(inpDescription) == unit.mygroupDesc && text(inpWebLink) == unit.mygroupWebLink) {
    object().setActive(false);
    return;
  }
  // Every field travels in the squadron's record, whose separators would corrupt every list.
  for (const Ref<TextField>& field :
       {inpUnitName, inpUnitTag, inpEmail, inpMotto, inpDescription, inpWebLink}) {
    if (!cleanUnitText(text(field))) {
      return redBox(object(),
                    "Character '~' and ';' are not allowed in unit name, tag, e-mail, motto, "
                    "description and web link.");
    }
  }
  // The tag goes first because it can be refused as already in use. The record is left alone until
  // OnUpdateGroupSuccess, so a refused tag leaves it as it was.
  if (const Ref<PlayfabGroupLib> library = groupLib(playfabGroup)) {
    library->UpdateGroup(unit.myGroupID, text(inpUnitTag), Ref<Object>(object()));
  }
}

void PanelUnitEditProfile::OnUpdateGroupSuccess(const std::string&) {
  if (!myUnitManager) return;
  PanelMyUnitManager& unit = *myUnitManager;
  if (const Ref<UnitWWWLib> web = UnitWWWLib::find()) {
    // The record is written as a whole, so the notice, which this form does not show, is passed on
    // from the panel.
    web->UnitUpdate(unit.myGroupID, text(inpUnitName), text(inpUnitTag), text(inpMotto),
                    text(inpDescription), unit.mygroupNotice, text(inpEmail), text(inpWebLink));
  }
  // The panel's copies are brought up to date by hand, since the refresh below is skipped if the
  // last one was under five seconds ago. The notice editor and the next opening of this form read
  // them.
  unit.myGroupName = text(inpUnitName);
  unit.myGroupTag = text(inpUnitTag);
  unit.mygroupEmail = text(inpEmail);
  unit.mygroupMotto = text(inpMotto);
  unit.mygroupDesc = text(inpDescription);
  // The link is kept too, or the next save of the notice would send the old one back.
  unit.mygroupWebLink = text(inpWebLink);
  greenBox(object(), "Unit profile has been saved.");
  unit.RefreshButton_Click();
  object().setActive(false);
}

// The form closes on failure too. It is filled from the panel's copies when it is opened again, so
// the refused entries have to be typed anew.
void PanelUnitEditProfile::OnUpdateGroupFailed(const std::string& packed) {
  const BackendError error = GroupReplies::unpackError(packed);
  if (error.code == 1368) {
    redBox(object(), text(inpUnitTag) + " tag already in use.\nPlease enter a different unit tag.");
  } else {
    redBox(object(), "Unknown Error: " + error.name);
  }
  object().setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Abuse reports.

COMPONENT(PanelMyUnitReportAbuse, FIELDS(txtNotice, chatLog, myUnit),
          MESSAGES(ReportButton_Click, MsgBoxOKInputButton_clicked));
STATICS(PanelMyUnitReportAbuse, skrSupportEmail, noReplyEmail, senderLabel);

void PanelMyUnitReportAbuse::ReportButton_Click() {
  // A prevTime of 0 means that no report was started yet. After one at 100, a try at 130 is
  // refused and one at 160 is allowed.
  if (prevTime > 0 && Clock::now() - prevTime < 60) {
    return redBox(object(),
                  "Report could be sent only every one minute.\nTry again after one minute");
  }
  // The minute starts when the prompt opens and not when the report is sent, so a cancelled prompt
  // counts as well.
  prevTime = Clock::now();
  MessageBoxCaller::prompt(object(),
                           "Anonymously report abusive behavior to the Developer.\nChat log will "
                           "also be sent automatically.\nPlease tell us what happend (No need to "
                           "identify who you are).",
                           500, MessageBoxCaller::Entry::Standard);
}

// Takes the text by value: a routine goes on after its caller has returned, and a reference could
// then point to a string that no longer exists. Sends a full report to support and, after that has
// gone out, a shorter one to the squadron's contact address.
Routine PanelMyUnitReportAbuse::MsgBoxOKInputButton_clicked(std::string input) {
  if (!myUnit) co_return;
  const Ref<UnitWWWLib> web = UnitWWWLib::find();
  if (!web) co_return;
  // Used only before the first wait. What is needed later is copied into strings here, as the
  // panel may not last that long.
  const PanelMyUnitManager& unit = *myUnit;
  const std::string unitEmail = unit.mygroupEmail;  // the panel may be gone once the wait is over
  // Takes the first 1000 bytes of the chat text at most; a shorter text goes whole.
  const std::string chat = chatLog ? chatLog->text.substr(0, 1000) : std::string();
  const std::string email = LoginSKRAccountPanelController::ReadLocallySavedEmail();
  // Identifies the player to support only. It is kept apart from content so that the second mail
  // can go without it.
  const std::string reporter = "\n\nREPORTER ID\n\n* Playfab ID: " + PlayfabLogin::playerPlayfabID +
                               "\n* Title ID:   " + PlayfabLogin::playerEntityKey.id +
                               "\n* Device ID:  " + GlobalSecurity::DeviceID() +
                               "\n* Email:      " + email +
                               "\n* Callsign:   " + GlobalPilotProfile::profileCallsign;
  const std::string unitBlock = "\n\nUNIT INFO\n\n* Unit Onwer: " + unit.mygroupEmail +
                                "\n* Unit Name:  " + unit.myGroupName +
                                "\n* Unit Tag:  " + unit.myGroupTag +
                                "\n* Unit ID: " + unit.myGroupID +
                                "\n* Unit Notice: " + (txtNotice ? txtNotice->text : std::string());
  const std::string content = "\n\nREPORT:\n\n" + input + "\n\nCHAT LOG:\n\n" + chat;
  const std::string label = unit.myGroupName + " [" + unit.myGroupTag + "][" + unit.myGroupID + "]";
  // Without a saved address that contains an '@', the report goes out under the no-reply address.
  const std::string from =
      !email.empty() && email.find('@') != std::string::npos ? email : noReplyEmail;
  const WebRequest sent =
      web->SendEmail(GlobalPilotProfile::profileCallsign, from, skrSupportEmail,
                     "Abusive Report For ---- " + label, reporter + content + unitBlock);
  // The player learns whether the report went, and why not.
  while (!sent.isDone()) co_await nextFrame();
  // A failed first mail ends the routine, so the squadron's contact is not written to either.
  if (!sent.error().empty()) co_return redBox(object(), sent.error());
  redBox(object(), "Report has been sent.\nThanks for your contribution!");
  co_await seconds(2);
  // The contact address comes from the record and may be empty, in which case no second mail is
  // sent.
  if (!unitEmail.empty() && unitEmail.find('@') != std::string::npos) {
    // The library is looked up again because it may have gone during the waits.
    if (const Ref<UnitWWWLib> still = UnitWWWLib::find()) {
      // Carries only the report and the chat log. The reporter's ids, address and callsign are
      // left out, in keeping with the promise of anonymity in the prompt.
      still->SendEmail(senderLabel, skrSupportEmail, unitEmail, "Abusive report for: " + label,
                       content);
    }
  }
}

}  // namespace skyrend
