#include "game/core/message_box/message_box_caller.h"

#include "engine/core.h"

namespace skyrend {
namespace {

void describeBox(Object& sender, const std::string& text, std::optional<Color> border) {
  if (border) sender.sendUp(MessageBoxCaller::MessageBox_Color, *border);
  sender.sendUp(MessageBoxCaller::MessageBox_Text, text);
}

}  // namespace

void MessageBoxCaller::notice(Object& sender, const std::string& text,
                              std::optional<Color> border) {
  describeBox(sender, text, border);
  sender.sendUpRequired(MessageBoxOKNoReturn);
}

void MessageBoxCaller::ask(Object& asker, Name show, const std::string& text,
                           std::optional<Color> border) {
  describeBox(asker, text, border);
  asker.sendUpRequired(show, asker);
}

void MessageBoxCaller::prompt(Object& asker, const std::string& text, int limit, Entry entry,
                              std::optional<Color> border) {
  describeBox(asker, text, border);
  asker.sendUp(MessageBoxInputLimit, limit);
  asker.sendUp(MessageBoxInputContentType, entry);
  asker.sendUpRequired(MessageBoxInput, asker);
}

}  // namespace skyrend
