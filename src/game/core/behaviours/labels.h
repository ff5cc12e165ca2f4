#pragma once

// Components that dress widgets.

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class Text;

/// Alternates a label's words with `blankText`.
class TextBlink final : public Component {
 public:
  Ref<Text> TextToBlink;
  std::string blankText;
  bool isBlinking = true;  ///< clearing it ends the blinking for good, with the words shown

 private:
  void onStart() override;
  Routine blink(std::string words);
};

/// Flashes a label in red.
class TextBlinking final : public Component {
 public:
  Ref<Text> text;
  float delay = 0.25f;  ///< s, on and off

 private:
  void onStart() override;
  void SlowUpdate();

  bool lit_ = false;
};

/// Writes a slider's value, rounded, into the label on its own object.
class ShowSliderValue final : public Component {
 public:
  std::string unitString = "%";

  /// These two show a hundred times the value.
  void UpdateLabel(float value) { UpdateLabelRaw(value * 100); }
  void UpdateTodo(float value) { UpdateLabel(value); }
  void UpdateLabelRaw(float value);
};

/// Gives its parent's box the size of its own.
class AutoAdjustWH final : public Component {
 private:
  void onEnable() override;
};

}  // namespace skyrend
