/*
 * Runs a chat window on top of ChatClient: it sends typed lines to the selected channel and
 * redraws that channel when something arrives. SetChatChannel has to come before the connection
 * stands, because OnConnected subscribes to the channel selected at that moment; StartChat then
 * connects, and onFrame services the client. The listener callbacks for messages use their
 * arguments only to match the channel or to log, and ShowChannel rebuilds the text from what the
 * client has stored.
 */
#include "game/online/squadrons/squadron_chat.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/online/online_services.h"
#include "services/http/http.h"

namespace skyrend {

COMPONENT(ChatGui_CRVT_v1,
          FIELDS(selectedChannelName, HistoryLengthToFetch, ConnectingLabel, InputFieldChat,
                 CurrentChannelText, miniChatTextWindow, ShowState, TestLength),
          MESSAGES(SetChatChannel, StartChat, OnEnterSend, OnClickSend),
          UNSENT(OnInputValueChange, ShowChannel, AddMessageToSelectedChannel));

// Senders and messages are parallel lists, paired by index, so there must be a sender for each
// message. Senders "A", "B" with messages "hi", "yo" give "A: hi" and "B: yo", each ending in a
// line break.
std::string ChatGui_CRVT_v1::channelText(const ChatChannel& channel) {
  std::string text;
  for (std::size_t i = 0; i < channel.messages.size(); ++i) {
    text += channel.senders[i] + ": " + channel.messages[i] + "\n";
  }
  return text;
}

// Only the name is stored. After OnConnected this redirects sending and the channel match, but
// subscribes to nothing.
void ChatGui_CRVT_v1::SetChatChannel(const std::string& channel) { selectedChannelName = channel; }

void ChatGui_CRVT_v1::StartChat() {
  if (ConnectingLabel) ConnectingLabel->setActive(true);
  UserName = GlobalPilotProfile::profileCallsign;
  Connect();
}

void ChatGui_CRVT_v1::Connect() {
  // A client left from an earlier connection is reused. It is built on this component as its
  // listener, so it must not outlive it.
  if (!chatClient) chatClient = std::make_unique<ChatClient>(*this);
  logInfo("Connecting as: {}", UserName);
  chatClient->Connect(OnlineServices::address(), Http::sessionToken());
  if (ConnectingLabel) ConnectingLabel->setActive(true);
}

void ChatGui_CRVT_v1::onFrame() {
  if (chatClient) chatClient->Service();
}

// The client object is kept for a later Connect; enabling the component again does not reconnect
// by itself.
void ChatGui_CRVT_v1::onDisable() {
  if (chatClient) chatClient->Disconnect();
}

void ChatGui_CRVT_v1::onDestroy() { chatClient.reset(); }

void ChatGui_CRVT_v1::OnConnected() {
  if (!selectedChannelName.empty()) {
    chatClient->Subscribe({selectedChannelName}, HistoryLengthToFetch);
  }
  if (ConnectingLabel) ConnectingLabel->setActive(false);
  chatClient->SetOnlineStatus(ChatClient::kOnline);
}

void ChatGui_CRVT_v1::OnDisconnected() {
  if (ConnectingLabel) ConnectingLabel->setActive(false);
}

void ChatGui_CRVT_v1::OnChatStateChange(ChatState) {}

void ChatGui_CRVT_v1::OnEnterSend() { OnClickSend(); }

// The services name the writer; the line goes as typed.
void ChatGui_CRVT_v1::OnClickSend() {
  if (!InputFieldChat || InputFieldChat->text.empty()) return;
  // The field is emptied before the line is sent, so a second trigger for the same entry, such as
  // enter followed by a click, finds nothing to send.
  SendChatMessage(std::exchange(InputFieldChat->text, {}));
}

void ChatGui_CRVT_v1::OnInputValueChange() { OnClickSend(); }

void ChatGui_CRVT_v1::SendChatMessage(const std::string& line) {
  if (line.empty() || !chatClient) return;
  // "test" first sends the writer a private message of bytes, which shows that bytes go through.
  if (line == "test") {
    // Without the lower bound of 0, a negative length would turn into a huge unsigned size.
    const auto length = static_cast<std::size_t>(std::max(TestLength, 0));
    if (testBytes.size() != length) {
      testBytes.resize(length);
      // The cast keeps the low eight bits, so the values run from 0 to 255 and start over: index
      // 257 holds 1.
      for (std::size_t i = 0; i < length; ++i) testBytes[i] = static_cast<std::uint8_t>(i);
    }
    // This does not replace the line: "test" itself still goes to the selected channel below.
    chatClient->SendPrivateMessage(chatClient->UserId(), testBytes);
  }
  if (selectedChannelName.empty()) logError("Chat not working");
  const auto privateChannel = chatClient->PrivateChannels().find(selectedChannelName);
  if (privateChannel != chatClient->PrivateChannels().end()) {
    // The receiver is what follows the first colon: "ann:bob" has it at 3 and gives "bob". Without
    // a colon, npos + 1 wraps to 0 and the whole name is used.
    const std::size_t colon = selectedChannelName.find(':');
    chatClient->SendPrivateMessage(selectedChannelName.substr(colon + 1), line);
    return;
  }
  chatClient->PublishMessage(selectedChannelName, line);
}

// Selects a public channel and draws it. An unknown name only logs a warning, and the selection
// and the shown text stay as they were.
void ChatGui_CRVT_v1::ShowChannel(const std::string& channelName) {
  if (!chatClient) return;
  const auto found = chatClient->PublicChannels().find(channelName);
  if (found == chatClient->PublicChannels().end()) {
    logWarning("ShowChannel failed to find channel: {}", channelName);
    return;
  }
  selectedChannelName = channelName;
  const ChatChannel& channel = found->second;
  if (CurrentChannelText) CurrentChannelText->text = channelText(channel);
  // back() on an empty list is undefined, so with no messages the small window keeps its former
  // line.
  if (miniChatTextWindow && !channel.messages.empty()) {
    miniChatTextWindow->text = channel.senders.back() + ": " + channel.messages.back();
  }
}

void ChatGui_CRVT_v1::OnGetMessages(const std::string& channel, const std::vector<std::string>&,
                                    const std::vector<std::string>&) {
  if (channel == selectedChannelName) ShowChannel(channel);
}

void ChatGui_CRVT_v1::OnPrivateMessage(const std::string&, const std::string&,
                                       const std::string& channel) {
  if (channel == selectedChannelName) ShowChannel(channel);
}

void ChatGui_CRVT_v1::OnPrivateBytes(const std::string&, const std::vector<std::uint8_t>& bytes,
                                     const std::string& channel) {
  logInfo("Message with byte[].Length: {}", bytes.size());
  if (channel == selectedChannelName) ShowChannel(channel);
}

void ChatGui_CRVT_v1::OnSubscribed(const std::vector<std::string>& channels) {
  logInfo("OnSubscribed: {}", join(channels, ", "));
  // OnConnected subscribes to a single channel, so comparing the first name is enough.
  if (!channels.empty() && channels.front() == selectedChannelName)
    ShowChannel(selectedChannelName);
}

void ChatGui_CRVT_v1::OnUnsubscribed(const std::vector<std::string>& channels) {
  for (const std::string& channel : channels) {
    const auto toggle = channelToggles.find(channel);
    if (toggle == channelToggles.end()) {
      logInfo("Can't unsubscribe from channel '{}' because you are currently not subscribed to it.",
              channel);
      continue;
    }
    // The toggle is destroyed before the erase, since the map entry holds the Ref that leads to
    // it.
    if (toggle->second) toggle->second->object().destroy();
    channelToggles.erase(toggle);
    logInfo("Unsubscribed from channel '{}'.", channel);
    // Checked after the erase, so the channel just left cannot be picked again; the map is
    // ordered, so the first name in sort order is taken.
    if (channel == selectedChannelName && !channelToggles.empty()) {
      ShowChannel(channelToggles.begin()->first);
    }
  }
}

void ChatGui_CRVT_v1::OnStatusUpdate(const std::string& user, int status,
                                     const std::string& message) {
  logInfo("status: {} is {}. Msg:{}", user, status, message);
}

// Nothing is redrawn here, so the window changes only with the next ShowChannel.
void ChatGui_CRVT_v1::AddMessageToSelectedChannel(const std::string& message) {
  ChatChannel* channel = chatClient ? chatClient->TryGetChannel(selectedChannelName) : nullptr;
  if (!channel) {
    logWarning("AddMessageToSelectedChannel failed to find channel: {}", selectedChannelName);
    return;
  }
  channel->Add("Bot", message);
}

// Level 0 and levels from 3 upwards go to the plain log.
void ChatGui_CRVT_v1::DebugReturn(int level, const std::string& message) {
  if (level == 1) {
    logError("{}", message);
  } else if (level == 2) {
    logWarning("{}", message);
  } else {
    logInfo("{}", message);
  }
}

}  // namespace skyrend
