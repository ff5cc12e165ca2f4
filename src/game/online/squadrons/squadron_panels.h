#pragma once

// The menu's squadron panels: the list with its search and applications, the own squadron with
// its members, applicants, notice and leaving, the member editor, founding and the profile, and
// abuse reports.

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "game/core/store/web_request.h"
#include "services/backend/backend.h"

namespace skyrend {

class Button;
class Dropdown;
class PanelMyUnitManager;
class PanelMemberEditManager;
class PlayfabGroupLib;
class Text;
class TextField;
class Toggle;

/// Whether a text may travel in the squadron records, whose fields ";" and "~" separate.
bool cleanUnitText(const std::string& text);

/// One row of a member or applicant list.
class PanelMemberItem final : public Component {
 public:
  Ref<Text> txtName;
  Ref<Text> txtRole;
  std::string playerName;
  std::string groupID;
  std::string playerPlayFabID;
  EntityKey playerEntityKey;
  std::string roleName;
  std::string roleId;
  Ref<Button> editButton;
  Ref<PanelMemberEditManager> panelPlayerEdit;

  void acceptButton_Click();
  void MsgBoxYesButton_clicked();
  void MsgBoxNoButton_clicked();
  void OnAcceptApplication(const std::string& reply);
  void OnRemoveGroupApplication();
  void editButton_Click();

  /// Whether the viewer may edit a row's player: the Commander anyone else, an Officer Privates.
  static bool editable(const std::string& viewerRole, const std::string& rowRole, bool ownRow);

 private:
  void onEnable() override;
};

/// Tints its row by the member's role.
class PanelMemberItemColorRole final : public Component {
 public:
  static inline Color roleAdmins{1, 0, 0, 1};
  static inline Color roleOfficers{1, 235 / 255.f, 4 / 255.f, 1};
  static inline Color roleMembers{0, 1, 0, 1};
  std::string myRole;

  static Color colorOf(const std::string& roleId);

 private:
  void onEnable() override;
};

/// The member editor: the Commander changes a role or bans; the Commander or an Officer removes.
class PanelMemberEditManager final : public Component {
 public:
  Ref<Text> txtPlayerName;
  Ref<Dropdown> dropRole;  ///< 0 Officer, 1 Private
  std::string playerName;
  std::string groupID;
  std::string playerPlayFabID;
  EntityKey playerEntityKey;
  std::string originalRoleId;
  Ref<Button> btnSave;
  Ref<Button> btnPermanentlyBan;
  Ref<Object> unclickablePanel;

  void OnListMembership(const std::string& reply);
  void SaveButton_Click();
  void OnChangeMemberRole();
  void RemoveMember_Click();
  void BanPlayerPermanently_Click();
  void MsgBoxYesButton_clicked();
  void MsgBoxNoButton_clicked();
  void MsgBoxOKButton_clicked();
  void MsgBoxCancelButton_clicked();
  void OnRemoveMember();
  void OnBlockGroupEntity();
  void OnBlockGroupEntityError();

  /// Whether the Officers leave room for one more: at most a fifth of the members.
  static bool officerAllowed(int members, int officers);

 private:
  void onEnable() override;
  void close();

  enum class Asking { Nothing, Removal, Ban } asking_ = Asking::Nothing;
};

/// The own squadron: record, members, applicants, chat; the editors by role; leaving.
class PanelMyUnitManager final : public Component {
 public:
  std::string myGroupID;
  std::string myGroupName;
  std::string myGroupTag;
  std::string mygroupEmail;
  std::string mygroupMotto;
  std::string mygroupDesc;
  std::string mygroupNotice;
  int mygroupScore = 0;
  int mygroupMemberCount = 0;
  int mygroupMemberMax = 0;
  int mygroupOfficerCount = 0;
  std::string mygroupWebLink;
  std::string myRoleName;
  std::string myRoleId;
  Ref<Text> txtUnitName;
  Ref<Text> txtUnitScore;
  Ref<Text> inpWeblink;
  Ref<Text> inpNotice;
  Ref<Object> memberContentPanel;
  Template memberItem_prefab;
  Ref<Object> memberPendingContentPanel;
  Template memberPendingItem_prefab;
  Ref<Object> btnEditProfile;
  Ref<Object> btnEditNotice;
  Ref<Object> panelPending;
  float prevTime = 0;

  void RefreshData();
  void RefreshButton_Click();
  void DeleteGroupButton_Click();
  void OnListMembership(const std::string& reply);
  void OnListMembershipOpportunities(const std::string& reply);
  void OnRemoveGroupApplication();
  void OnListGroupMembers(const std::string& reply);
  void OnListGroupApplications(const std::string& reply);
  Routine GetGroupInfo(float delay);

 private:
  void onCreate() override;
  void onEnable() override;
  void readRecord(const WebRequest& request);
  void listMembers(const std::string& reply);
  void addRow(const std::string& entityId, const std::string& playerId, const std::string& roleId,
              const std::string& roleText, const Template& row, Ref<Object> container);

  bool recordRead_ = false;
  std::string waitingMembers_;  ///< a member list that came before the record's maximum
};

class PanelNoticeEditScript final : public Component {
 public:
  Ref<PanelMyUnitManager> myUnit;
  Ref<TextField> inpNotice;

  void SaveButton_click();

 private:
  void onEnable() override;
};

class ButtonLeaveUnitController final : public Component {
 public:
  Ref<PanelMyUnitManager> panelMyUnit;
  bool myRequest = false;

  void LeaveUnitButton_click();
  void MsgBoxYesButton_clicked();
  void OnListGroupMembers(const std::string& reply);
  void OnRemoveMember();

 private:
  void onEnable() override;
  void onDisable() override;
};

/// The squadron list, page by page, with its search and the application to join.
class PanelUnitManager final : public Component {
 public:
  static inline int page_limit = 25;
  Ref<PlayfabGroupLib> playfab;
  Template unit_item_prefab;
  Ref<Object> allUnitContentPanel;
  Ref<Object> unitMemberContentPanel;
  Ref<Object> unitDetailPanel;
  std::string selectedGroupID;
  int totalUnitCount = 0;
  Ref<Object> buttonNext;
  Ref<Object> buttonPrev;
  int page_index = 0;
  int list_offset = 0;
  std::string findName;
  float prevTime = -1000;
  /// The shared detail view, which each row fills when it is chosen.
  Ref<Text> detailName, detailTag, detailMotto, detailDescription, detailScore;
  Ref<Object> detailApply;

  void Refresh();
  void Find_Button_Click();
  void MsgBoxOKInputButton_clicked(const std::string& unitName);
  void buttonNextPage();
  void buttonPrevPage();
  void SelectGroup(const std::string& groupID);
  void ApplyButton_Click();
  Routine _UnitList(float delay);
  void OnListMembership(const std::string& reply);
  void OnApplyToGroup(const std::string& reply);
  void OnApplyToGroupError(const std::string& error);

 private:
  void onEnable() override;
  void onFrame() override;
};

/// One row of the squadron list; it also fills the shared detail view.
class PanelUnitItem final : public Component {
 public:
  Ref<Text> txtRank;
  Ref<Text> txtName;
  Ref<Text> txtTag;
  std::string groupID;
  std::string groupName;
  int groupMemberCount = 0;
  int groupMemberMax = 0;
  int groupRank = 0;
  std::string groupTag;
  std::string groupMotto;
  std::string groupDesc;
  int groupScore = 0;
  Ref<Text> unitName;
  Ref<Text> unitTag;
  Ref<Text> unitMotto;
  Ref<Text> unitDesc;
  Ref<Text> unitScore;
  Ref<Object> memberContentPanel;
  Template memberItem_prefab;
  Ref<Object> panelUnitDetail;
  Ref<Object> buttonApply;
  static inline float prev_time = -1000;

  void detailButton_Click();
  Routine GetUnitDetailInfo();
  void OnListGroupMembers(const std::string& reply);
  void OnListMembership(const std::string& reply);

 private:
  void onEnable() override;

  bool askedMembership_ = false;  ///< for the detail's apply button
};

/// Founding a squadron, for the victories and a price in gold.
class PanelUnitCreate final : public Component {
 public:
  static inline int minimum_victory_require = 10;
  static inline int maximum_unit_allow = 1000;
  Ref<PlayfabGroupLib> playfabGroup;
  Ref<TextField> inpName;
  Ref<TextField> inpTag;
  Ref<TextField> inpEmail;
  Ref<TextField> inpMotto;
  Ref<TextField> inpDescription;
  Ref<PanelUnitManager> unitManager;
  Ref<PanelMyUnitManager> myUnitManager;
  int unit_create_cost = 0;

  void SaveButtonClick();
  void MsgBoxYesButton_clicked();
  void OnListMembership(const std::string& reply);
  void OnCreateGroupSuccess(const std::string& reply);
  void OnCreateGroupFailed(const std::string& error);

  /// The text of the first check that fails; empty when all pass.
  static std::string refusal(int units, const std::string& name, const std::string& tag,
                             const std::string& motto, const std::string& description,
                             const std::string& email, int victories);
  static int price(int units);

 private:
  void onEnable() override;
};

/// The Commander's profile form of the own squadron.
class PanelUnitEditProfile final : public Component {
 public:
  Ref<PlayfabGroupLib> playfabGroup;
  Ref<PanelMyUnitManager> myUnitManager;
  Ref<TextField> inpUnitName;
  Ref<TextField> inpUnitTag;
  Ref<TextField> inpEmail;
  Ref<TextField> inpMotto;
  Ref<TextField> inpDescription;
  Ref<TextField> inpWebLink;

  void SaveButton_Click();
  void OnUpdateGroupSuccess(const std::string& reply);
  void OnUpdateGroupFailed(const std::string& error);

 private:
  void onEnable() override;
};

/// A report of abuse in the squadron, by mail to support and a copy to the squadron.
class PanelMyUnitReportAbuse final : public Component {
 public:
  static inline std::string skrSupportEmail = "support@skyrend.invalid";
  static inline std::string noReplyEmail = "no-reply@skyrend.invalid";
  static inline std::string senderLabel = "Skyrend";
  Ref<Text> txtNotice;
  Ref<Text> chatLog;
  Ref<PanelMyUnitManager> myUnit;
  float prevTime = 0;

  void ReportButton_Click();
  Routine MsgBoxOKInputButton_clicked(std::string input);
};

}  // namespace skyrend
