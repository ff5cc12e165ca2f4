/*
 * Turns theme entries and inline style nodes into finished Looks, one for each state with the
 * control off and one with it on. Inheritance is flattened first. The plain entries then make the
 * normal look, and the state maps are laid over it, so picking a look later is just an index.
 * Copies of a Style share their looks, and named styles stay cached for the life of the program.
 */
#include "engine/ui/theme.h"

#include "engine/core.h"

namespace skyrend {
namespace {

// In the order of Style::State, because look() uses the enum's value as the index.
constexpr std::array<std::string_view, 4> kStateKeys{"", "hover", "pressed", "disabled"};
constexpr int kDeepestInheritance = 16;

const Node& theme() { return ContentFiles::read("theme"); }

/// A name from the theme's palette, or a colour written out.
Color readColor(const Node& node) {
  // The palette is asked first; a scalar that it lacks falls through to be read as a colour
  // itself.
  const Node& named = node.isScalar() ? theme()["colors"][node.text()] : node;
  return (named ? named : node).as<Color>();
}

/// The style's entries laid over those of the styles that it comes from.
Node flattened(const Node& style, int depth = 0) {
  const Node& parentName = style.isScalar() ? style : style["from"];
  if (!parentName) return style;
  // Two styles that name each other would recurse without end. A plain chain fails here too if the
  // style at depth 17 still names a parent.
  if (depth > kDeepestInheritance) parentName.fail("styles come from each other in a circle");
  const Node& parent = theme()["styles"][parentName.text()];
  if (!parent) detail::failUnknown(parentName, "style", parentName.text());
  const Node base = flattened(parent, depth + 1);
  // "from" has done its work and must go, since readEntry() knows no such key and changed() would
  // refuse it.
  return style.isScalar() ? base : base.overlaidWith(style.without("from"));
}

bool readEntry(const Node& entry, Look& look) {
  bool known = false;
  const auto offer = [&]<class T>(std::string_view key, T& member) {
    if (key != entry.key()) return;
    known = true;
    // Colours take the way through the palette; other types are read directly.
    if constexpr (std::same_as<T, Color> || std::same_as<T, std::optional<Color>>) {
      member = readColor(entry);
    } else {
      readField(entry, member);
    }
  };
  offer("fill", look.fill);
  offer("fade", look.fade);
  offer("fadeAcross", look.fadeAcross);
  offer("border", look.border);
  offer("stripe", look.stripe);
  offer("color", look.color);
  offer("outline", look.outline);
  offer("accent", look.accent);
  offer("track", look.track);
  offer("borderWidth", look.borderWidth);
  offer("radius", look.radius);
  offer("size", look.size);
  offer("bold", look.bold);
  offer("capitals", look.capitals);
  offer("align", look.align);
  offer("icon", look.icon);
  offer("padding", look.padding);
  offer("gap", look.gap);
  offer("minSize", look.minSize);
  return known;
}

Look changed(Look look, const Node& changes) {
  for (const Node& entry : detail::mapEntries(changes)) {
    // State maps are skipped here because fromNode() applies them one at a time; any other unknown
    // key is an error, which catches misspellings.
    const bool isState = entry.key() == "on" || std::ranges::count(kStateKeys, entry.key()) > 0;
    if (!isState && !readEntry(entry, look)) detail::failUnknown(entry, "key", entry.key());
  }
  return look;
}

}  // namespace

// Works from the enumerator's name, so renaming one can move its point. Top gives (0.5, 0),
// BottomRight (1, 1), and Fill and Center, which name no side, (0.5, 0.5).
Vec2 anchorPoint(Anchor anchor) {
  const std::string_view name = enumName(anchor);
  const auto along = [&](std::string_view start, std::string_view end) {
    return contains(name, start) ? 0.f : contains(name, end) ? 1.f : 0.5f;
  };
  return {along("Left", "Right"), along("Top", "Bottom")};
}

Rect Insets::inside(Rect rect) const {
  // Never negative: insets of 8 on each side leave a width of 0 in a rectangle 10 wide.
  const Vec2 size = glm::max(rect.size() - total(), Vec2());
  return {rect.x + left, rect.y + top, size.x, size.y};
}

void Insets::read(const Node& node, Object* /*owner*/) {
  Vec4 sides;
  if (!node.isList()) {
    sides = Vec4(node.as<float>());
  } else if (node.entries().size() == 2) {
    // The pair is used twice: [12, 4] gives left 12, top 4, right 12, bottom 4.
    sides = Vec4(node.as<Vec2>(), node.as<Vec2>());
  } else {
    sides = node.as<Vec4>();
  }
  *this = {sides.x, sides.y, sides.z, sides.w};
}

struct Style::Looks {
  std::array<Look, kStateKeys.size()> off;
  std::array<Look, kStateKeys.size()> on;
};

Style Style::fromNode(const Node& node) {
  const Node entries = flattened(node);
  const Look normal = changed({}, entries);
  auto looks = std::make_shared<Looks>();
  for (std::size_t state = 0; state < kStateKeys.size(); ++state) {
    const std::string_view key = kStateKeys[state];
    looks->off[state] = changed(normal, entries[key]);
    // Layers from weak to strong: normal, the state, "on", then the state within "on". A fill in
    // "on" therefore beats one in "hover", unless "on" has its own "hover".
    looks->on[state] = changed(changed(looks->off[state], entries["on"]), entries["on"][key]);
  }
  Style style;
  style.looks_ = std::move(looks);
  return style;
}

Style Style::named(std::string_view name) {
  static std::map<std::string, Style, std::less<>> known;
  const auto found = known.find(name);
  // Built at first use only. A style that fails to build throws before it is added, so no
  // half-made entry stays behind.
  if (found != known.end()) return found->second;
  return known.emplace(name, fromNode(theme()["styles"].require(name))).first->second;
}

Color Style::color(std::string_view name) { return theme()["colors"].require(name).as<Color>(); }

// Needs a style that has been read or named; a default-constructed one has no looks to index.
const Look& Style::look(State state, bool on) const {
  return (on ? looks_->on : looks_->off)[static_cast<std::size_t>(state)];
}

void Style::read(const Node& node, Object* /*owner*/) {
  // An unknown name goes to fromNode() as well, where flattened() reports it.
  const bool isNamed = node.isScalar() && theme()["styles"][node.text()];
  *this = isNamed ? named(node.text()) : fromNode(node);
}

}  // namespace skyrend
