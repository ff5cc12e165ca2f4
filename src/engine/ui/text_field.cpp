/*
 * Edits text from the keyboard and shows it, its placeholder or stars. UiSystem holds the focus,
 * so at most one field has it at a time. Each call of edit passes the typed characters through
 * accepts, then reports a change before a submit, and returns false when Return or Escape is
 * pressed.
 */
#include "engine/ui/text_field.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/ui/painting.h"
#include "engine/ui/ui_system.h"

namespace skyrend {

COMPONENT(TextField, BASE(Control), FIELDS(placeholder, limit, content, onChange, onSubmit),
          CALLED(focus));

void TextField::focus() { theSystem<UiSystem>().focus = this; }

bool TextField::focused() const { return theSystem<UiSystem>().focus.get() == this; }

// Needs at least one byte, since it reads the first; edit stops before passing less. A `limit` of
// 0 means none.
bool TextField::accepts(std::string_view character) const {
  const auto first = static_cast<unsigned char>(character.front());
  if (first < ' ' || (limit > 0 && characterCount(text) >= limit)) return false;
  if (content == Content::Integer) return std::isdigit(first) || (first == '-' && text.empty());
  if (content == Content::Email) return first != ' ' && !(first == '@' && contains(text, "@"));
  return true;
}

bool TextField::edit() {
  const std::string before = text;
  if (Input::repeated("Backspace") && !text.empty()) {
    text = firstCharacters(text, characterCount(text) - 1);
  }
  for (std::string_view typed = Input::typedText(); !typed.empty();) {
    // One at a time, as each test depends on the text so far: in an integer field "-5-3" typed at
    // once becomes "-53".
    const std::string character = firstCharacters(typed, 1);
    if (character.empty()) break;
    if (accepts(character)) text += character;
    typed.remove_prefix(character.size());
  }
  if (text != before) onChange(text);
  if (Input::pressed("Return")) onSubmit(text);
  return !Input::pressed("Return") && !Input::pressed("Escape");
}

void TextField::layoutInputs(LayoutInputs& inputs) const {
  Control::layoutInputs(inputs);
  inputs.add(placeholder);
  inputs.add(content);
  // Focus hides the placeholder, which changes the words to measure.
  inputs.add(focused());
}

std::string TextField::shownText() const {
  if (text.empty()) return focused() ? "" : placeholder;
  return content == Content::Password ? std::string(characterCount(text), '*') : text;
}

void TextField::draw(Painter& painter) {
  constexpr float kPlaceholderOpacity = 0.45f;
  constexpr float kCaretWidth = 2;
  Box::draw(painter);
  const Color ink = faded(shownColor());
  const Vec2 end = drawCaption(painter, innerRect(),
                               text.empty() ? ink.withAlpha(ink.a * kPlaceholderOpacity) : ink);
  // The caret shows for the first 0.6 of each second, by the unscaled clock.
  if (!focused() || std::fmod(Clock::unscaled(), 1) > 0.6) return;
  const Vec2 caret = Vec2(kCaretWidth, textSize()) * placement().scale;
  const float top = innerRect().center().y - caret.y / 2;
  paintPlate(painter, {end.x + 1, top, caret.x, caret.y}, 0, faded(look().accent));
}

}  // namespace skyrend
