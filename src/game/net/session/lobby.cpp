#include "game/net/session/lobby.h"

#include "engine/ui/text.h"
#include "game/core/profile/global_game_session.h"
#include "services/realtime/realtime.h"

namespace skyrend {

STATICS(NetworkIssueController, networkErrorString);

void RoomSelectPanelController::CreateRoom(bool privateRoom, int maxPlayerCount,
                                           const std::string& roomName, bool isVisible) {
  GlobalGameSession::isPrivateRoom = privateRoom;
  Room room{.name = roomName, .maxPlayers = maxPlayerCount, .visible = isVisible};
  const std::pair<const char*, Value> listed[] = {{"1", 0},
                                                  {"2", 0},
                                                  {"map_desc", ""},
                                                  {"room_desc", ""},
                                                  {"joiner_team_id", 0},
                                                  {"joiner_loadout_id", 0},
                                                  {"joiner_misc_upgrade", 0},
                                                  {"joiner_equipment", ""},
                                                  {"joiner_type", ""},
                                                  {"joiner_engine_upgrade", 0}};
  for (const auto& [key, value] : listed) {
    room.properties[key] = value;
    room.lobbyKeys.emplace_back(key);
  }
  Realtime::createRoom(room);
}

COMPONENT(RoomChatBox, FIELDS(output), MESSAGES(AddMessage));

void RoomChatBox::AddMessage(const std::string& line) {
  constexpr std::size_t kLinesShown = 5;
  if (lines_.size() == kLinesShown) lines_.erase(lines_.begin());
  lines_.push_back(line);
  output->text = join(lines_, "\n");
}

}  // namespace skyrend
