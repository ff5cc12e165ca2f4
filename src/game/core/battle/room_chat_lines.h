#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// The room's chat box, as a carrier's crew calls its orders into it.
class RoomChatLines : public Component {
 public:
  virtual void AddMessage(const std::string& line) = 0;
};

}  // namespace skyrend
