/*
 * Measures and paints words with an optional icon before them. Measuring works in canvas units at
 * scale 1 and is cached in `measure_`; drawCaption multiplies the result by the placement's scale,
 * and shrinks the words if they are still too wide. Subclasses change what is shown through
 * shownText, which measuring and painting both reach by setWords.
 */
#include "engine/ui/text.h"

#include "engine/core.h"
#include "engine/render/painter.h"
#include "engine/ui/painting.h"

namespace skyrend {
namespace {

// In ems.
constexpr float kIconSize = 1.25f;
constexpr float kCapitalSpacing = 0.06f;
constexpr float kOutlineWidth = 0.09f;

/// Keeps a line that was measured to fit from breaking when it is set at another scale.
constexpr float kSlack = 1;

}  // namespace

COMPONENT(Text, BASE(Box), FIELDS(text, icon, color, fontSize, align, wrap, markup),
          CALLED(setText));

void Text::onFieldsChanged() {
  if (!icon.empty() && !ContentFiles::read("icons")[icon]) {
    logError("{}: there is no icon \"{}\"", describe(), icon);
  }
}

std::string Text::caption() const {
  std::string words = shownText();
  for (std::size_t open = 0; markup && (open = words.find('<', open)) != std::string::npos;) {
    const std::size_t close = words.find('>', open);
    if (close == std::string::npos) break;
    // The search goes on from where the tag stood, so tags side by side all go. An opening bracket
    // that is never closed stays, with all that follows.
    words.erase(open, close - open + 1);
  }
  return words;
}

std::string Text::setWords() const {
  // Markup is left as written, since capitals would alter its tags too.
  return look().capitals && !markup ? toUpper(shownText()) : shownText();
}

TextStyle Text::textStyle(float scale) const {
  const Look& shown = look();
  return {.size = textSize() * scale,
          .face = shown.bold ? Typeface::Bold : Typeface::Regular,
          .wrap = wrap,
          .markup = markup,
          .letterSpacing = shown.capitals ? kCapitalSpacing : 0,
          .outline = shown.outline.a > 0 ? textSize() * scale * kOutlineWidth : 0,
          .outlineColor = faded(shown.outline)};
}

float Text::iconRoom() const {
  if (shownIcon().empty()) return 0;
  return textSize() * kIconSize + (shownText().empty() ? 0 : look().gap);
}

Vec2 Text::wordsSize(float room) const {
  const std::string words = setWords();
  if (words.empty()) return {};
  const Vec2 key(textSize(), look().bold ? 1 : 0);
  if (measure_.words != words || measure_.type != key) {
    // Also puts `room` back to -1, so that the broken size of the old words is not reused.
    measure_ = {words, key, Font::measure(words, textStyle(1))};
  }
  if (!wrap || measure_.unbroken.x <= room + kSlack) return measure_.unbroken;
  if (measure_.room != room) measure_.broken = Font::measure(words, textStyle(1), room);
  measure_.room = room;
  return measure_.broken;
}

float Text::contentWidth() {
  return std::max(Box::contentWidth(), iconRoom() + wordsSize(kInfinity).x);
}

float Text::contentHeight(float innerWidth) {
  const float iconHeight = shownIcon().empty() ? 0 : textSize() * kIconSize;
  return std::max(
      {Box::contentHeight(innerWidth), wordsSize(innerWidth - iconRoom()).y, iconHeight});
}

void Text::layoutInputs(LayoutInputs& inputs) const {
  Box::layoutInputs(inputs);
  inputs.add(text);  // a control that shows something else adds what that is made of
  inputs.add(icon);
  inputs.add(fontSize);
  inputs.add(wrap);
  inputs.add(markup);
}

void Text::draw(Painter& painter) {
  Box::draw(painter);
  drawCaption(painter, innerRect(), faded(shownColor()));
}

Vec2 Text::drawCaption(Painter& painter, Rect area, Color ink) {
  const float scale = placement().scale;
  const float indent = iconRoom() * scale;
  const float room = std::max(area.width - indent, 1.f);
  const Vec2 natural = wordsSize(room / scale) * scale;
  // Even with wrapping, a single long word can be too wide. Words 240 wide in a room of 200 are
  // set at 200 / 240, about 0.83 of their size.
  const float squeeze = natural.x > room + kSlack * scale ? room / natural.x : 1;
  const Vec2 size = natural * squeeze;
  const Vec2 side = anchorPoint(align.value_or(look().align));
  // The anchor deals out the room left over: at 0.5 across, words 120 wide in a room of 200 move
  // in by 40.
  const Vec2 corner = area.corner() + (Vec2(room, area.height) - size) * side;

  if (!shownIcon().empty()) {
    const float iconSize = textSize() * kIconSize * scale;
    const float middle = size.y > 0 ? corner.y + size.y / 2 : area.center().y;
    paintIcon(painter, shownIcon(), {corner.x + iconSize / 2, middle}, iconSize, ink);
  }
  if (size.x > 0) {
    TextStyle style = textStyle(scale * squeeze);
    style.color = ink;
    // Breaks only what wordsSize broke, so rounding at this scale cannot split a line that was
    // measured whole. `measure_` holds these very words, as wordsSize ran above.
    style.wrap = wrap && natural != measure_.unbroken * scale;
    style.align = side.x < 0.5f   ? TextAlign::TopLeft
                  : side.x > 0.5f ? TextAlign::TopRight
                                  : TextAlign::Top;
    painter.text({area.x + indent, std::round(corner.y), room, size.y}, setWords(), style);
  }
  // The right end of the words, past the icon; TextField puts its caret there.
  return {corner.x + indent + size.x, corner.y};
}

}  // namespace skyrend
