#pragma once

#include "engine/ui/button.h"

namespace skyrend {

/// Shows the chosen option, and on a click a list of all.
class Dropdown final : public Control {
 public:
  std::vector<std::string> options;
  int value = 0;     ///< the chosen option's index; writing it directly reports nothing
  Binding onChange;  ///< with the new index

  /// Clamps, and reports a real change.
  void setValue(int index);
  /// The chosen option; empty if there is none.
  std::string chosen() const;

  void draw(Painter& painter) override;

 private:
  std::string_view defaultStyle() const override { return "dropdown"; }
  std::string shownText() const override { return chosen(); }
  void layoutInputs(LayoutInputs& inputs) const override;
  bool lit() const override { return static_cast<bool>(list_); }
  void onClicked() override;
  void onDisable() override { close(); }
  void close();

  Ref<Object> list_;
};

}  // namespace skyrend
