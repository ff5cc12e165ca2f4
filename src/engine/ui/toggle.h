#pragma once

#include "engine/ui/button.h"

namespace skyrend {

/// A tick box; with the style "tab", a tab.
class Toggle final : public Control {
 public:
  bool on = false;   ///< writing it directly reports nothing
  Binding onChange;  ///< with the new state

  /// Reports a real change, and switches off the others of its group.
  void setOn(bool state);

 private:
  std::string_view defaultStyle() const override { return "toggle"; }
  bool lit() const override { return on; }
  void onClicked() override;
};

/// At most one of the toggles below it is on.
class ToggleGroup final : public Component {
 public:
  bool allowNone = false;  ///< a click may switch off the one that is on

  Ref<Toggle> chosen() const;
};

}  // namespace skyrend
