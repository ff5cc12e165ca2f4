#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// The line across the top of the screen that spells out the game's notices.
class MessageLine : public Component {
 public:
  virtual void showText(const std::string& text) = 0;
};

}  // namespace skyrend
