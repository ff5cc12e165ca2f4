#include "engine/ui/text.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(Text, BASE(Box), FIELDS(text, icon, color, fontSize, align, wrap, markup),
          MESSAGES(setText));

std::string Text::caption() const { return shownText(); }
float Text::contentWidth() {
  return std::max(Box::contentWidth(), characterCount(shownText()) * textSize() * 0.6f);
}
float Text::contentHeight(float innerWidth) {
  return std::max(Box::contentHeight(innerWidth), textSize() * 1.2f);
}
void Text::draw(Painter& painter) { Box::draw(painter); }
Vec2 Text::drawCaption(Painter&, Rect area, Color) { return area.corner(); }

}  // namespace skyrend
