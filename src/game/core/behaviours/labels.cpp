/*
 * Drives label text, label colour and box size from timers, incoming values and enabling; each
 * component works alone and writes straight into its widget.
 */
#include "game/core/behaviours/labels.h"

#include "engine/core.h"
#include "engine/ui/text.h"

namespace skyrend {

COMPONENT(TextBlink, FIELDS(TextToBlink, blankText, isBlinking));

void TextBlink::onStart() { start(blink(TextToBlink->text)); }

// The words are passed by value because the label itself holds blankText for half of each cycle.
// isBlinking is read once per cycle, so clearing it lets the current one finish.
Routine TextBlink::blink(std::string words) {
  constexpr float kHalfPeriod = 0.5f;  // s
  while (isBlinking) {
    TextToBlink->text = blankText;
    co_await seconds(kHalfPeriod);
    TextToBlink->text = words;
    logInfo("{}", words);
    co_await seconds(kHalfPeriod);
  }
}

COMPONENT(TextBlinking, FIELDS(text, delay), MESSAGES(SlowUpdate));

void TextBlinking::onStart() { repeat("SlowUpdate", delay, delay); }

void TextBlinking::SlowUpdate() {
  lit_ = !lit_;
  text->color = lit_ ? colors::kRed : colors::kClear;
}

COMPONENT(ShowSliderValue, FIELDS(unitString), MESSAGES(UpdateLabel, UpdateLabelRaw),
          UNSENT(UpdateTodo));

// With the default unit, UpdateLabel(0.756) arrives here as 75.6 and shows "76%".
void ShowSliderValue::UpdateLabelRaw(float value) {
  if (const Ref<Text> label = get<Text>()) label->text = toText(roundToInt(value)) + unitString;
}

COMPONENT(AutoAdjustWH);

void AutoAdjustWH::onEnable() {
  const Vec2 size = get<Box>()->size();
  Box& frame = *object().parent()->get<Box>();
  frame.width = size.x;
  frame.height = size.y;
}

}  // namespace skyrend
