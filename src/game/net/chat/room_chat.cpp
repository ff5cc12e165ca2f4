/*
 * Carries a typed line from the keyboard to the players' chat boxes. KeyboardDone broadcasts
 * ChatMessageEntered; PlayerBanController checks the line a frame later and broadcasts
 * SendChatForReal, which calls RPC_SendChatMessage on all. There received decides by side whether
 * the line is shown, and AddMessage puts it in the box. An empty text is the sign, along this
 * path, that nothing is to be sent. Apart from that, showChatText opens the panel and a repeated
 * hideChatText shrinks it.
 */
#include "game/net/chat/room_chat.h"

#include "engine/audio/audio_source.h"
#include "engine/content/files.h"
#include "engine/content/node.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/core/global.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kPanelWidth = 600;
constexpr int kPanelHeight = 100;
constexpr std::size_t kShownCharacters = 240;

// The cast is needed because isalnum is undefined for negative values, which a plain char may
// hold.
bool wordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

const std::vector<std::string>& prohibitedWords() {
  // Read at the first check and kept, so later changes to the content are not seen. The words are
  // lowered to match the lowered text.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    for (const Node& list : ContentFiles::read("chat").require("prohibited").entries()) {
      for (const Node& word : list.entries()) all.push_back(toLower(word.text()));
    }
    return all;
  }();
  return words;
}

}  // namespace

bool ProfanityFilter::prohibited(std::string_view text) {
  const std::string lower = toLower(text);
  for (const std::string& word : prohibitedWords()) {
    // The search goes on one character after a hit, because a hit inside a longer word proves
    // nothing: for "ham" in "shame ham", the one at 1 fails and the one at 6 counts.
    for (std::size_t at = lower.find(word); at != std::string::npos;
         at = lower.find(word, at + 1)) {
      const bool starts = at == 0 || !wordCharacter(lower[at - 1]);
      const std::size_t end = at + word.size();
      const bool ends = end == lower.size() || !wordCharacter(lower[end]);
      if (starts && ends) return true;
    }
  }
  return false;
}

COMPONENT(RoomChatBox, FIELDS(chatText, panelTextChat, maxChatMessage, msgMaxLen, keyboard),
          MESSAGES(AddMessage, ClearChat, SendChatForReal, RPC_SendChatMessage, TouchTap,
                   PhotonNetworkJoinedRoom, OnJoinedRoom, KeyboardDone, hideChatText));

std::string RoomChatBox::describePlayer(const Player& player) {
  // Player 7 without a name becomes "#07 ", the master among them "#07 (master)". The space stays
  // at the end, since the caller appends the number in brackets.
  std::string text =
      player.name.empty() ? fmt::format("#{:02}", player.actorNumber) : "'" + player.name + "'";
  text += " ";
  if (player.isMaster()) text += "(master)";
  return text;
}

std::string RoomChatBox::received(const std::string& text, int side, int localSide,
                                  const std::string& sender, std::size_t longest) {
  std::string line = text;
  if (contains(text, ".")) {
    line = "[ALL]: " + text;
  } else if (side != localSide) {
    return {};
  }
  // The limit covers the "[ALL]: " mark but not the sender: of 60 characters, a line to both sides
  // keeps 53 of its own.
  return "[" + sender + "] " + line.substr(0, std::min(line.size(), longest));
}

void RoomChatBox::onStart() { showChatText(5); }

void RoomChatBox::showChatText(float seconds) {
  // Ends a shrink still under way, which would otherwise go on eating into the reopened panel.
  cancel("hideChatText");
  if (panelTextChat) {
    panelTextChat->width = Length(kPanelWidth);
    panelTextChat->height = Length(static_cast<float>(kPanelHeight));
  }
  stepCount = kPanelHeight;
  repeat("hideChatText", seconds, 0.05f);
}

void RoomChatBox::hideChatText() {
  stepCount -= 2;
  // Without a font size a line counts as 16, so the shrink from 100 in steps of 2 stops at 30, the
  // first height not above 1.9 × 16 = 30.4. Nearly two lines stay visible.
  const float line = chatText && chatText->fontSize ? *chatText->fontSize * 1.2f : 16;
  if (1.9f * line >= static_cast<float>(stepCount)) cancel("hideChatText");
  if (panelTextChat) panelTextChat->height = Length(static_cast<float>(stepCount));
}

void RoomChatBox::PhotonNetworkJoinedRoom() {
  // The offline test comes first, so joining offline does not use up the one showing of these
  // hints.
  if (Realtime::offline() || !std::exchange(firstTime, false)) return;
  AddMessage("To chat with ALL people on both side,");
  AddMessage("include a period (.) in your sentence.");
  AddMessage("Enter \"clr\" to empty chat box.");
  showChatText(15);
}

void RoomChatBox::OnJoinedRoom() { setEnabled(true); }

void RoomChatBox::TouchTap(const std::string& source) {
  if (source != "tapChat" || Realtime::offline()) return;
  if (keyboard) {
    keyboard->text = chatInput;
    keyboard->object().setActive(true);
    keyboard->focus();
  }
  showChatText(5);
}

void RoomChatBox::KeyboardDone(const std::string& text) {
  chatInput = text;
  if (keyboard) {
    keyboard->text.clear();
    keyboard->object().setActive(false);
  }
  send();
  showChatText(5);
}

void RoomChatBox::send() {
  if (chatInput.empty()) return;
  // The exchange empties the input as it is passed on, so the same line is not sent twice.
  broadcast("ChatMessageEntered", std::exchange(chatInput, {}));
}

void RoomChatBox::SendChatForReal(const std::string& text) {
  if (text.empty()) return;
  if (const Ref<NetworkView> view = get<NetworkView>()) {
    view->call("RPC_SendChatMessage", CallTarget::All, text, Global::playerSide);
  }
}

void RoomChatBox::RPC_SendChatMessage(const std::string& text, int side) {
  const Ref<Player> sender = Realtime::sender();
  if (!sender) return;
  // Nothing is added to the box on sending, so the writer too sees his line through this call. A
  // negative limit is raised to 0, as it would turn into a huge one when made unsigned.
  const std::string line =
      received(text, side, Global::playerSide,
               describePlayer(*sender) + "(" + toText(sender->actorNumber) + ")",
               static_cast<std::size_t>(std::max(0, msgMaxLen)));
  if (!line.empty()) AddMessage(line);
}

void RoomChatBox::AddMessage(const std::string& line) {
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
  messages.push_back(line);
  while (static_cast<int>(messages.size()) > maxChatMessage) messages.erase(messages.begin());
  std::string shown;
  for (const std::string& each : messages) shown += each + "\n";
  // Keeps the newest end: of 300 characters the first 60 go, which may cut the oldest line in its
  // middle.
  if (shown.size() >= kShownCharacters) shown = shown.substr(shown.size() - kShownCharacters);
  if (chatText) chatText->text = shown;
}

void RoomChatBox::ClearChat() {
  messages.clear();
  if (chatText) chatText->text.clear();
}

COMPONENT(PlayerBanController, FIELDS(FlightEnvironment), MESSAGES(ChatMessageEntered),
          UNSENT(RPC_Ban));
STATICS(PlayerBanController, badwords);

Routine PlayerBanController::ChatMessageEntered(std::string text) {
  // The text is taken by value because the routine resumes a frame later, when a reference might
  // no longer be valid.
  co_await nextFrame();
  if (ProfanityFilter::prohibited(text)) {
    broadcast("AddMessage", "You have entered a prohibited word.");
    broadcast("AddMessage", "You will be banned if this action is repeated.");
    text.clear();
  }
  // The letters count anywhere in the line and in either case. A prohibited line is already empty
  // here, so it does not clear the box.
  if (contains(toLower(text), "clr")) {
    broadcast("ClearChat");
    text.clear();
  }
  broadcast("SendChatForReal", text);
}

/// Only the master's ban ends a battle: any other player's is a lie.
void PlayerBanController::RPC_Ban(int actorNumber) {
  const Ref<Player> sender = Realtime::sender();
  if (!sender || !sender->isMaster()) return;
  // Others who receive the call ignore it; only the player whose number is named goes on.
  if (actorNumber != Realtime::localPlayer().actorNumber) return;
  if (!FlightEnvironment) FlightEnvironment = Scene::findTagged("FlightEnvironment");
  if (FlightEnvironment) FlightEnvironment->broadcast("GameStop");
}

}  // namespace skyrend
