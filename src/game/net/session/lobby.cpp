#include "game/net/session/lobby.h"

#include "engine/ui/text.h"

namespace skyrend {

STATICS(NetworkIssueController, networkErrorString);

COMPONENT(RoomChatBox, FIELDS(output), MESSAGES(AddMessage));

void RoomChatBox::AddMessage(const std::string& line) {
  constexpr std::size_t kLinesShown = 5;
  if (lines_.size() == kLinesShown) lines_.erase(lines_.begin());
  lines_.push_back(line);
  output->text = join(lines_, "\n");
}

}  // namespace skyrend
