#pragma once

#include "engine/ui/button.h"

namespace skyrend {

/// One line that the player types into `text`.
class TextField final : public Control {
 public:
  enum class Content { Standard = 0, Integer = 2, Email = 6, Password = 7 };

  std::string placeholder;
  int limit = 0;  ///< characters; 0 for any number
  Content content = Content::Standard;
  Binding onChange;  ///< with the text, after each edit
  Binding onSubmit;  ///< with the text, on Return

  /// Takes the keyboard until Return, Escape or a press elsewhere.
  void focus();
  bool focused() const;
  /// Applies this frame's keys; false when they end the editing.
  bool edit();

  void draw(Painter& painter) override;

 private:
  std::string_view defaultStyle() const override { return "field"; }
  std::string shownText() const override;
  void layoutInputs(LayoutInputs& inputs) const override;
  bool lit() const override { return focused(); }
  float contentWidth() override { return 0; }
  void onClicked() override { focus(); }
  bool accepts(std::string_view character) const;
};

}  // namespace skyrend
