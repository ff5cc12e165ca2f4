#pragma once

// What a battle needs of the lobby.

#include "engine/core.h"

namespace skyrend {

class Text;

class NetworkIssueController {
 public:
  static inline std::string networkErrorString;  ///< why the last battle could not connect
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
