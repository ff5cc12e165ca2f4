#pragma once

// What a battle needs of the lobby.

#include "engine/core.h"
#include "game/net/chat/room_chat.h"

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

}  // namespace skyrend
