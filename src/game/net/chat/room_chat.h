#pragma once

// The battle's chat: lines to one's own side, or to both with a period in them; the check of
// prohibited words and the "clr" command before a line goes; and the master's ban.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/battle/room_chat_lines.h"

namespace skyrend {

class Box;
class Player;
class Text;
class TextField;

/// The word lists of content/chat.yaml.
class ProfanityFilter {
 public:
  /// Whether any list's word stands in the text as a word of its own, in any letter case.
  static bool prohibited(std::string_view text);
};

/// The room's lines: the chat of its players and the room's own announcements.
class RoomChatBox final : public RoomChatLines {
 public:
  Ref<Text> chatText;
  Ref<Box> panelTextChat;
  std::vector<std::string> messages;
  std::string chatInput;
  int maxChatMessage = 6;
  int msgMaxLen = 60;
  int stepCount = 0;
  bool firstTime = true;
  Ref<TextField> keyboard;  ///< the line being written, shown while it is open

  void AddMessage(const std::string& line) override;
  void ClearChat();
  void SendChatForReal(const std::string& text);
  void RPC_SendChatMessage(const std::string& text, int side);
  void TouchTap(const std::string& source);
  void PhotonNetworkJoinedRoom();
  void OnJoinedRoom();
  void KeyboardDone(const std::string& text);
  void hideChatText();
  void showChatText(float seconds);

  /// The line as a receiver on `localSide` shows it; empty when it is not for that side.
  static std::string received(const std::string& text, int side, int localSide,
                              const std::string& sender, std::size_t longest);
  /// How the realtime client names a player in a line.
  static std::string describePlayer(const Player& player);

 private:
  void onStart() override;
  void send();
};

/// Checks a battle line before it goes, and ends the battle of a player that the master bans.
class PlayerBanController final : public Component {
 public:
  Ref<Object> FlightEnvironment;
  static inline std::string badwords;

  Routine ChatMessageEntered(std::string text);
  void RPC_Ban(int actorNumber);
};

}  // namespace skyrend
