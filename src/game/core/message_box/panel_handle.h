#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class Button;
class Text;

/// A question that lies ready in the scene. Its user binds the two buttons.
class PanelHandle final : public Component {
 public:
  Ref<Object> questionPanel;
  Ref<Button> yesButton, noButton;
  Ref<Text> questionText, yesText, noText;

  void ButtonPressed();
  void QuestionText(const std::string& text);
  void YesNoText(const std::string& yes, const std::string& no);

 private:
  void onStart() override;
};

}  // namespace skyrend
