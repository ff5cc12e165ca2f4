#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "services/chat/chat_client.h"

namespace skyrend {

class Text;
class TextField;
class Toggle;

/// The squadron's chat window on the own-squadron panel: its channel is the squadron's id. The
/// services know the player by the session and name the writer of each line, which is shown as
/// typed, markup and all.
class ChatGui_CRVT_v1 final : public Component, public ChatListener {
 public:
  std::string selectedChannelName;
  int HistoryLengthToFetch = 20;
  std::string UserName;
  Ref<Object> ConnectingLabel;
  Ref<TextField> InputFieldChat;
  Ref<Text> CurrentChannelText;
  Ref<Text> miniChatTextWindow;
  std::map<std::string, Ref<Toggle>> channelToggles;
  bool ShowState = true;
  int TestLength = 2048;                ///< bytes of the private message that "test" sends
  std::vector<std::uint8_t> testBytes;  ///< made anew when the length changed

  void SetChatChannel(const std::string& channel);
  void StartChat();
  void Connect();
  void OnEnterSend();
  void OnClickSend();
  /// For an input field that sends on every change.
  void OnInputValueChange();
  void SendChatMessage(const std::string& line);
  void ShowChannel(const std::string& channelName);
  void AddMessageToSelectedChannel(const std::string& message);

  // The chat client's listener.
  void OnDisconnected() override;
  void OnConnected() override;
  void OnChatStateChange(ChatState state) override;
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override;
  void OnPrivateMessage(const std::string& sender, const std::string& message,
                        const std::string& channel) override;
  void OnPrivateBytes(const std::string& sender, const std::vector<std::uint8_t>& bytes,
                      const std::string& channel) override;
  void OnSubscribed(const std::vector<std::string>& channels) override;
  void OnUnsubscribed(const std::vector<std::string>& channels) override;
  void OnStatusUpdate(const std::string& user, int status, const std::string& message) override;
  void DebugReturn(int level, const std::string& message) override;

  /// "sender: line", a line each.
  static std::string channelText(const ChatChannel& channel);

 private:
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

  std::unique_ptr<ChatClient> chatClient;
};

}  // namespace skyrend
