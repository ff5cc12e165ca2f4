#pragma once

// What a battle needs of the lobby.

#include "engine/core.h"

namespace skyrend {

class Text;

/// In the menus, says once why the last battle could not connect.
class NetworkIssueController final : public Component {
 public:
  static inline std::string networkErrorString;  ///< why the last battle could not connect

  /// What the player is told of that cause.
  static std::string notice(const std::string& cause);

 private:
  void onStart() override;
};

/// Shows the room's last few announcements.
class RoomChatBox final : public Component {
 public:
  Ref<Text> output;

  void AddMessage(const std::string& line);

 private:
  std::vector<std::string> lines_;
};

}  // namespace skyrend
