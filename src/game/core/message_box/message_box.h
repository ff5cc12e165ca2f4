#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text_field.h"

namespace skyrend {

class Picture;

/// One open box, made by MessageBoxCaller. Its template shows the OK button alone. While it is open
/// the menu's camera stands still and the HUD's marks are off.
class MessageBox final : public Component {
 public:
  Ref<Text> MessageText;
  Ref<Text> yesText, noText;  ///< the captions, which also name the replies
  Ref<TextField> inputfield;
  Ref<Picture> topBorderImage;
  Ref<Object> OkButton, YesButton, NoButton;
  Ref<Object> goCaller;  ///< gets the reply, if there is one

  void SetText(const std::string& message);
  /// Two buttons in place of the one.
  void offerChoice(const std::string& yes, const std::string& no);
  void offerEntry(int limit, TextField::Content content);

  void OkButton_clicked();
  /// Refuses an empty entry by staying open.
  void YesButton_clicked();
  void NoButton_clicked();

 private:
  void onCreate() override;
  void onStart() override;
  void onDisable() override;
  /// Replies "MsgBox<answer>Button_clicked".
  void close(const std::string& answer, Arguments args = {});

  std::optional<bool> savedHUDActiveStage1;
};

}  // namespace skyrend
