/*
 * Turns a string into placed letters. readLetters decodes the text and obeys its tags through a
 * stack of looks; layOut then cuts the letters into lines with lineLength, measures each with
 * widthOf and sets the pens. Vertical alignment comes last, since the full height is known only
 * after the last line. measure() runs the same layout, so its size agrees with what layOut gives
 * for that width.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>

#include "engine/base/text.h"
#include "engine/render/font.h"

namespace skyrend {
namespace {

using Letter = TextLayout::Letter;

constexpr float kAscent = 0.98f;  // ems from the top of a line to its baseline
constexpr char32_t kReplacement = U'?';

/// Takes one character off the front.
char32_t takeCharacter(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Bytes from 0x80 to 0xbf can only continue a character, so one in front is a stray.
  if (lead < 0xc0) return kReplacement;
  int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  // The mask keeps the lead byte's own bits: 0x1f, 0x0f or 0x07 for one, two or three following
  // bytes. For 0xc3 0xa9 this gives 3, and the loop makes it 3 << 6 | 0x29, which is 0xe9.
  char32_t code = lead & (0x3f >> following);
  for (; following > 0; --following) {
    // The byte that breaks the sequence stays in the text, so the next call starts afresh with it.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

std::optional<Color> parseColor(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, Color>, 10> kNamed{{
      {"white", colors::kWhite},
      {"black", colors::kBlack},
      {"grey", colors::kGrey},
      {"red", Color::hex(0xff4a3d)},
      {"green", Color::hex(0x4cc85a)},
      {"lime", colors::kGreen},
      {"blue", Color::hex(0x5a9cff)},
      {"cyan", colors::kCyan},
      {"yellow", colors::kYellow},
      {"orange", Color::hex(0xffa500)},
  }};
  for (const auto& [name, color] : kNamed) {
    if (name == text) return color;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so anything short of the end means
  // a malformed colour.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Color::hex(static_cast<int>(bits));
  // Eight digits end in alpha: #ff000080 gives the colour 0xff0000 and an alpha of 128 / 255,
  // about 0.5.
  return Color::hex(static_cast<int>(bits >> 8)).withAlpha(static_cast<float>(bits & 255) / 255);
}

Typeface emboldened(Typeface face) {
  switch (face) {
    case Typeface::Regular: return Typeface::Bold;
    case Typeface::Italic: return Typeface::BoldItalic;
    case Typeface::Mono: return Typeface::MonoBold;
    // Faces that are already bold stay as they are, so nested bold tags change nothing.
    default: return face;
  }
}

Typeface slanted(Typeface face) {
  if (face == Typeface::Regular) return Typeface::Italic;
  return face == Typeface::Bold ? Typeface::BoldItalic : face;
}

/// Obeys the tag at the front of the text and takes it off. What is no tag stays, as text.
bool takeTag(std::string_view& text, std::vector<Letter>& looks) {
  const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return false;
  // Lower case and without quotes, so <Color="Red"> reads the same as <color=red>.
  const std::string tag = replaced(toLower(text.substr(1, end - 1)), "\"", "");
  Letter look = looks.back();
  if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
    // A closing tag undoes the latest look, whichever tag opened it. The bottom entry, the style
    // itself, must stay, as looks.front() and looks.back() are read without a check.
    if (looks.size() > 1) looks.pop_back();
  } else {
    if (tag == "b") {
      look.face = emboldened(look.face);
    } else if (tag == "i") {
      look.face = slanted(look.face);
    } else if (tag.starts_with("color=")) {
      const Color color = parseColor(tag.substr(6)).value_or(look.color);
      look.color = color.withAlpha(color.a * looks.front().color.a);
    } else if (tag.starts_with("size=")) {
      // Sizes are absolute, not relative, and limited to eight times the style's: in a style of
      // size 10, <size=200> gives 80.
      look.size = clamp(parseFloat(tag.substr(5)).value_or(look.size), 1, 8 * looks.front().size);
    } else {
      return false;
    }
    looks.push_back(look);
  }
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Letter> readLetters(std::string_view text, const TextStyle& style) {
  std::vector<Letter> letters;
  std::vector<Letter> looks{{.face = style.face, .size = style.size, .color = style.color}};
  while (!text.empty()) {
    // A refused tag falls through, and its '<' is then read as an ordinary letter.
    if (style.markup && takeTag(text, looks)) continue;
    Letter letter = looks.back();
    letter.code = takeCharacter(text);
    if (letter.code == '\t') letter.code = ' ';
    // Other control characters vanish, such as the carriage return of a Windows line end. The
    // newline stays for lineLength to find.
    if (letter.code < ' ' && letter.code != '\n') continue;
    if (letter.code != '\n') {
      // Advance and spacing are in ems, so both grow with the letter's size.
      letter.advance =
          (Font::advance(letter.face, letter.code) + style.letterSpacing) * letter.size;
    }
    letters.push_back(letter);
  }
  return letters;
}

/// How many letters make the first line, with the break or the blanks that end it.
std::size_t lineLength(std::span<const Letter> letters, float maxWidth) {
  std::size_t afterBlank = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code == '\n') return i + 1;
    width += letters[i].advance;
    if (letters[i].code == ' ') {
      // Blanks do not cause a break themselves; they may hang over the edge, since widthOf leaves
      // them out.
      afterBlank = i + 1;
    } else if (width > maxWidth && i > 0) {
      // With advances of 1 and a maxWidth of 5, "one two" overflows at the w and breaks after the
      // blank, at 4. A word too long for a line is cut before letter i. As i > 0, a line holds at
      // least one letter, without which the loop in layOut would not end.
      return afterBlank > 0 ? afterBlank : i;
    }
  }
  return letters.size();
}

/// Without the blanks at its end.
float widthOf(std::span<const Letter> line) {
  float pen = 0;
  float width = 0;
  for (const Letter& letter : line) {
    pen += letter.advance;
    if (letter.code > ' ') width = pen;
  }
  return width;
}

}  // namespace

Vec2 Font::measure(std::string_view text, const TextStyle& style, float maxWidth) {
  // A finite width keeps the pens finite: an infinite one times a left anchor of 0 would not be a
  // number.
  return layOut(text, style, {0, 0, std::min(maxWidth, 1e9f), 0}).size;
}

TextLayout Font::layOut(std::string_view text, const TextStyle& style, Rect rect) {
  const auto align = static_cast<int>(style.align);
  // The alignments are read as rows of three: a value of 5 is column 2 of row 1, so the anchor is
  // {1, 0.5}.
  const Vec2 anchor = Vec2(align % 3, align / 3) / 2.f;
  // Text that was measured to fit must not wrap over a rounding error.
  const float maxWidth = style.wrap ? rect.width + style.size / 100 : kInfinity;

  TextLayout layout{readLetters(text, style)};
  float top = 0;
  for (std::span<Letter> rest = layout.letters; !rest.empty(); ++layout.lines) {
    const std::span<Letter> line = rest.first(lineLength(rest, maxWidth));
    rest = rest.subspan(line.size());
    // The largest letter sets the baseline and height for its line, so mixed sizes stand on one
    // baseline. A line is never empty, which max needs.
    const float size = std::ranges::max(line, {}, &Letter::size).size;
    const float width = widthOf(line);
    Vec2 pen(rect.x + (rect.width - width) * anchor.x, top + kAscent * size);
    for (Letter& letter : line) {
      letter.pen = pen;
      pen.x += letter.advance;
    }
    // The height ends with the last line itself; lineSpacing only moves the start of the next one.
    layout.size = {std::max(layout.size.x, width), top + kLineHeight * size};
    top += kLineHeight * size * style.lineSpacing;
  }
  // Breaks can go only now: until here they end lines and give blank lines a height. One at the
  // very end of the text adds no further line.
  std::erase_if(layout.letters, [](const Letter& letter) { return letter.code == '\n'; });
  for (Letter& letter : layout.letters) {
    letter.pen.y += rect.y + (rect.height - layout.size.y) * anchor.y;
  }
  return layout;
}

}  // namespace skyrend
