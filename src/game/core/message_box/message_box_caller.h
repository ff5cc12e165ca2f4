#pragma once

#include <optional>
#include <string>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/ui/text_field.h"

namespace skyrend {

class MessageBox;

/// Opens message boxes for everything at or below its object. Senders describe the box by upward
/// messages and end with a show message; `notice`, `ask` and `prompt` do all that in one call.
///
/// The answer is broadcast into the asking object, so give it no other answerer below it:
/// "MsgBoxOKButton_clicked", "MsgBoxCancelButton_clicked", "MsgBoxYesButton_clicked",
/// "MsgBoxNoButton_clicked", or "MsgBoxOKInputButton_clicked" with the entered text.
class MessageBoxCaller final : public Component {
 public:
  // Each of these stays in force for later boxes, until it is sent again.
  static constexpr const char* MessageBox_Text = "SetMessageBox_Text";
  static constexpr const char* MessageBox_Color = "SetMessageBox_Color";
  static constexpr const char* MessageBoxInputLimit = "SetMessageBoxInputLimit";
  static constexpr const char* MessageBoxInputContentType = "SetMessageBoxInputContentType";

  // The show messages. All but the first carry the asking object.
  static constexpr const char* MessageBoxOKNoReturn = "ShowMessageBox_OK_NoReturn";
  static constexpr const char* MessageBoxOK = "ShowMessageBox_OK";
  static constexpr const char* MessageBoxYESNO = "ShowMessageBox_YesNo";
  static constexpr const char* MessageBoxOKCancel = "ShowMessageBox_OKCancel";
  static constexpr const char* MessageBoxInput = "ShowMessageBox_Input";

  /// What an input box accepts.
  using Entry = TextField::Content;

  /// An OK box that answers nobody.
  static void notice(Object& sender, const std::string& text, std::optional<Color> border = {});
  /// `show` is MessageBoxOK, MessageBoxYESNO or MessageBoxOKCancel.
  static void ask(Object& asker, Name show, const std::string& text,
                  std::optional<Color> border = {});
  static void prompt(Object& asker, const std::string& text, int limit, Entry entry,
                     std::optional<Color> border = {});

  Template boxTemplate;          ///< "panels/MessageBox" unless given
  Ref<Object> messageBoxParent;  ///< its own object unless given

 private:
  void SetMessageBox_Text(const std::string& text) { strMessage = text; }
  void SetMessageBox_Color(Color border) { color = border; }
  void SetMessageBoxInputLimit(int limit) { characterLimit = limit; }
  void SetMessageBoxInputContentType(Entry entry) { contentType = entry; }
  void ShowMessageBox_OK_NoReturn();
  void ShowMessageBox_OK(Ref<Object> asker);
  void ShowMessageBox_YesNo(Ref<Object> asker);
  void ShowMessageBox_OKCancel(Ref<Object> asker);
  void ShowMessageBox_Input(Ref<Object> asker);
  MessageBox& open(Ref<Object> asker);

  std::string strMessage;
  Color color = Color::bytes(47, 47, 47);
  int characterLimit = 10;
  Entry contentType = Entry::Standard;
};

}  // namespace skyrend
