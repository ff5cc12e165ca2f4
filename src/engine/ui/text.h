#pragma once

#include <string>

#include "engine/ui/box.h"

namespace skyrend {

struct TextStyle;

/// Words, with an icon before them if one is named. Also the base of the controls, so a
/// `Ref<Text>` may be a button's caption.
class Text : public Box {
 public:
  std::string text;
  std::string icon;            ///< a name in content/icons.yaml, in place of the style's
  std::optional<Color> color;  ///< in place of the style's, as are the next two
  std::optional<float> fontSize;
  std::optional<Anchor> align;
  bool wrap = true;  ///< otherwise a line that is too long is set smaller
  bool markup =
      false;  ///< obeys <b>, <i>, <size=..> and <color=..>; leave it off for players' words

  void setText(std::string words) { text = std::move(words); }
  /// The colour in which it is drawn, before opacity.
  Color shownColor() const { return color.value_or(look().color); }
  /// What a player reads.
  std::string caption() const;

  void draw(Painter& painter) override;
  void onFieldsChanged() override;

 protected:
  std::string_view defaultStyle() const override { return "body"; }
  float contentWidth() override;
  float contentHeight(float innerWidth) override;
  void layoutInputs(LayoutInputs& inputs) const override;
  virtual std::string shownText() const { return text; }

  /// Draws the icon and the words within that many pixels, and tells where the words end.
  Vec2 drawCaption(Painter& painter, Rect area, Color ink);
  float textSize() const { return fontSize.value_or(look().size); }

 private:
  const std::string& shownIcon() const { return icon.empty() ? look().icon : icon; }
  float iconRoom() const;
  std::string setWords() const;
  TextStyle textStyle(float scale) const;
  Vec2 wordsSize(float room) const;

  /// The last measurement, since most words stay the same for many layouts.
  struct Measure {
    std::string words;
    Vec2 type;  ///< size and weight
    Vec2 unbroken;
    Vec2 broken;
    float room = -1;
  };
  mutable Measure measure_;
};

}  // namespace skyrend
