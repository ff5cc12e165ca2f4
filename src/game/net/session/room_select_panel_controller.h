#pragma once

#include "engine/core.h"
#include "services/realtime/room.h"

namespace skyrend {

class RoomItemController;
class Text;
class Toggle;

/// What the name of a room made in the browser says: when it was made, by whom, whether it is
/// private, and whether it asks for a passcode. The passcode itself never travels in the name:
/// the server keeps it, and the name holds only a mark where it would be.
struct BrowserRoomName {
  static constexpr char kSeparator = '~';
  static constexpr std::string_view kPasscodeMark = "*";

  std::string madeAt;   ///< server time in seconds
  std::string creator;  ///< the player name
  std::string privacy;  ///< "(Private)" or empty
  bool asksPasscode = false;

  /// Empty for a name of any other form, such as a quick match's.
  static std::optional<BrowserRoomName> parse(std::string_view name);
  std::string text() const;
};

/// The room browser of the Hard and Realistic battles: lists the lobby's rooms, joins one, makes
/// one of a chosen size, public or behind a passcode, and joins a room named in advance.
class RoomSelectPanelController final : public Component {
 public:
  static inline bool isInviteMember = false;  ///< the invite toggle, as it was at the start
  /// A room to join at the next refresh, from the room directory or an invitation, and the
  /// passcode that came with it.
  static inline std::string presetRoomName;
  static inline std::string presetPasscode;
  /// The passcode of the room that this player made or joined, which its invitations carry.
  static inline std::string roomPasscode;

  Ref<Object> flightEnvironment;
  Ref<Toggle> toggleSmallRoom, toggleMediumRoom, toggleLargeRoom, toggleVeryLargeRoom;
  Ref<Toggle> togglePrivateRoom, togglePublicRoom, toggleInviteMember;
  Ref<Text> textPasscode;
  Ref<Object> roomListPanel;
  Ref<RoomItemController> roomItem;  ///< the inactive row that rows are copied from
  Ref<Object> uiLoadingPanel;
  Ref<Text> txtCreateRoomButtonText;
  std::string msg = "Warning! Larger game room could be very laggy and slow for low-end devices.";
  int maxPlayerCount = 10;
  std::string password;
  std::string passwordRequired;  ///< "(Private)" or empty

  static void CreateRoom(bool privateRoom, int maxPlayerCount, const std::string& roomName,
                         bool isVisible, const std::string& passcode = {});
  /// Asks for the passcode of that room, then joins it.
  void askPasscodeFor(const std::string& roomName);
  void RefreshRoomList();
  void JoiningGameRoom();

 private:
  void onStart() override;

  void JoinSpecificRoom(const std::string& roomName);
  void btnProceed_OnClick();
  void OnPrivateToggleSelected(bool on);
  void notifyRoomSizeLag_Large(bool on);
  void notifyRoomSizeLag_VeryLarge(bool on);
  void buttonExitGameplay();
  void MsgBoxOKButton_clicked();
  void MsgBoxOKInputButton_clicked(const std::string& typed);
  void MsgBoxCancelButton_clicked();
  void OnJoinRoomFailed(int code);

  void addRow(const Room& room, int position);
  void showLoading(bool shown);
  void join(const std::string& roomName, const std::string& passcode);

  enum class Asking { Nothing, NewPasscode, RoomPasscode, PresetGone };
  Asking asking_ = Asking::Nothing;
  std::string roomAsked_;   ///< whose passcode is asked for
  std::string shownRooms_;  ///< what the rows show
};

}  // namespace skyrend
