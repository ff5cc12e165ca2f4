/*
 * Collects a box's text, colour and entry rules from upward messages, then builds the box from
 * those stored values when a show message arrives. The static helpers send these messages in the
 * order needed, from the asker's own object. The show handlers share one function that makes the
 * box, and differ in the asker they pass on and the buttons or entry field they add.
 */
#include "game/core/message_box/message_box_caller.h"

#include "engine/core.h"
#include "engine/ui/picture.h"
#include "engine/ui/theme.h"
#include "game/core/message_box/message_box.h"

namespace skyrend {
namespace {

void describeBox(Object& sender, const std::string& text, std::optional<Color> border) {
  // Without a border nothing is sent, so the box wears the colour of the last sender that gave
  // one, or the initial colour if none did.
  if (border) sender.sendUp(MessageBoxCaller::MessageBox_Color, *border);
  sender.sendUp(MessageBoxCaller::MessageBox_Text, text);
}

/// Callers name the plain colour of a mood; the box wears the theme's shade of it.
Color inTheme(Color color) {
  const std::pair<Color, const char*> shades[] = {{colors::kRed, "red"},
                                                  {colors::kGreen, "green"},
                                                  {colors::kBlue, "blue"},
                                                  {colors::kGrey, "muted"}};
  for (const auto& [plain, shade] : shades) {
    if (color == plain) return Style::color(shade);
  }
  // A colour that matches none of the four is worn as given.
  return color;
}

}  // namespace

COMPONENT(MessageBoxCaller,
          FIELDS(boxTemplate, messageBoxParent, strMessage, color, characterLimit, contentType),
          MESSAGES(SetMessageBox_Text, SetMessageBox_Color, SetMessageBoxInputLimit,
                   SetMessageBoxInputContentType, ShowMessageBox_OK_NoReturn, ShowMessageBox_OK,
                   ShowMessageBox_YesNo, ShowMessageBox_OKCancel, ShowMessageBox_Input));

void MessageBoxCaller::notice(Object& sender, const std::string& text,
                              std::optional<Color> border) {
  describeBox(sender, text, border);
  // The show message must come last, since the box takes whatever text and colour are stored at
  // that moment.
  sender.sendUpRequired(MessageBoxOKNoReturn);
}

void MessageBoxCaller::ask(Object& asker, Name show, const std::string& text,
                           std::optional<Color> border) {
  describeBox(asker, text, border);
  // The asker travels as the message's value and ends up as the box's goCaller.
  asker.sendUpRequired(show, asker);
}

void MessageBoxCaller::prompt(Object& asker, const std::string& text, int limit, Entry entry,
                              std::optional<Color> border) {
  describeBox(asker, text, border);
  // Both entry rules have to be stored before the show message, whose handler reads them at once.
  asker.sendUp(MessageBoxInputLimit, limit);
  asker.sendUp(MessageBoxInputContentType, entry);
  asker.sendUpRequired(MessageBoxInput, asker);
}

void MessageBoxCaller::ShowMessageBox_OK_NoReturn() { open(nullptr); }

void MessageBoxCaller::ShowMessageBox_OK(Ref<Object> asker) { open(asker); }

void MessageBoxCaller::ShowMessageBox_YesNo(Ref<Object> asker) {
  open(asker).offerChoice("Yes", "No");
}

void MessageBoxCaller::ShowMessageBox_OKCancel(Ref<Object> asker) {
  open(asker).offerChoice("OK", "Cancel");
}

void MessageBoxCaller::ShowMessageBox_Input(Ref<Object> asker) {
  open(asker).offerEntry(characterLimit, contentType);
}

MessageBox& MessageBoxCaller::open(Ref<Object> asker) {
  // Both defaults are filled in at the first box and kept for later ones.
  if (!boxTemplate) boxTemplate = Template::get("panels/MessageBox");
  if (!messageBoxParent) messageBoxParent = object();
  MessageBox& box = *boxTemplate.instantiate(messageBoxParent.get()).get<MessageBox>();
  // Null for a notice, which therefore closes without a reply.
  box.goCaller = asker;
  box.SetText(strMessage);
  // The stored colour stays the plain one; its theme shade is looked up afresh for each box.
  box.topBorderImage->color = inTheme(color);
  return box;
}

}  // namespace skyrend
