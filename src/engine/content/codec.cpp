/*
 * Turns content nodes into field values, raising an error that names the place when a node does
 * not fit. `readField` in codec.h chooses a `readPlain` overload or one of the helpers by the
 * field's type at compile time. Several overloads go back through `Node::as`, and so through
 * `readField`, to share another type's checks: a float is read as a double, a rotation as a Vec3.
 * References are handed on to `resolveReference`, which needs the owning object. No state is kept
 * between calls.
 */
#include "engine/content/codec.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/text.h"
#include "engine/content/object_reader.h"

namespace skyrend::detail {
namespace {

[[noreturn]] void failExpecting(const Node& node, std::string_view expected) {
  node.fail(fmt::format("expected {}, found \"{}\"", expected, node.text()));
}

// Reads through the array branch of `readField`, where `listEntries` checks the length, so a Vec2
// given three numbers fails instead of dropping one.
template <std::size_t N>
std::array<float, N> numbers(const Node& node) {
  return node.as<std::array<float, N>>();
}

// "#c0ffee" has 7 characters, so "ff" is added and it becomes opaque. Of the resulting 0xc0ffeeff,
// the shift leaves 0xc0ffee as the colour and the low byte gives 255 / 255 = 1 as alpha. Eight
// digits just fit 32 bits. Comparing `ptr` with `end` rejects a text like "#c0ffeg", where parsing
// stops early.
Color readHexColor(const Node& node) {
  const std::string& text = node.text();
  const std::string digits = text.size() == 7 ? text + "ff" : text;
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 9 || digits[0] != '#' ||
      std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
    failExpecting(node, "a colour such as \"#c0ffee\"");
  }
  return Color::hex(static_cast<int>(rgba >> 8)).withAlpha(static_cast<float>(rgba & 255) / 255);
}

}  // namespace

void readPlain(const Node& node, bool& out) {
  out = node.text() == "true";
  if (!out && node.text() != "false") failExpecting(node, "true or false");
}

void readPlain(const Node& node, int& out) {
  const auto number = parseInt(node.text());
  if (!number) failExpecting(node, "a whole number");
  out = *number;
}

// Mostly layer masks: a number (-1 for all), or the list of the layers.
void readPlain(const Node& node, unsigned& out) {
  // The cast turns -1 into a mask with all bits set. A scalar has no entries, so the loop below
  // adds bits only for a list; an empty list gives 0.
  out = node.isList() ? 0 : static_cast<unsigned>(node.as<int>());
  for (const Node& layer : node.entries()) out |= layerBit(layer.as<int>());
}

void readPlain(const Node& node, double& out) {
  const auto number = parseDouble(node.text());
  if (!number) failExpecting(node, "a number");
  out = *number;
}

void readPlain(const Node& node, float& out) { out = static_cast<float>(node.as<double>()); }
// Unlike the numbers, an absent node is accepted here and gives an empty text. Names inherit this,
// as they are read as a string first.
void readPlain(const Node& node, std::string& out) { out = node ? node.text() : ""; }
void readPlain(const Node& node, Name& out) { out = node.as<std::string>(); }
void readPlain(const Node& node, Quat& out) { out = fromEuler(node.as<Vec3>()); }
void readPlain(const Node& node, Value& out) { out = node.guess(); }

void readPlain(const Node& node, Vec2& out) {
  const auto [x, y] = numbers<2>(node);
  out = {x, y};
}

void readPlain(const Node& node, Vec3& out) {
  const auto [x, y, z] = numbers<3>(node);
  out = {x, y, z};
}

void readPlain(const Node& node, Vec4& out) {
  const auto [x, y, z, w] = numbers<4>(node);
  out = {x, y, z, w};
}

void readPlain(const Node& node, Rect& out) {
  const auto [x, y, width, height] = numbers<4>(node);
  out = {x, y, width, height};
}

void readPlain(const Node& node, Color& out) {
  if (!node.isList()) {
    out = readHexColor(node);
    return;
  }
  // Three numbers get an alpha of 1. A list of another length than three or four fails while being
  // read as a Vec4.
  const Vec4 rgba = node.entries().size() == 3 ? Vec4(node.as<Vec3>(), 1) : node.as<Vec4>();
  out = {rgba.r, rgba.g, rgba.b, rgba.a};
}

int readEnumerator(const Node& node, std::string_view (*nameOf)(int)) {
  if (const auto number = parseInt(node.text())) return *number;
  constexpr int kLongestEnumeration = 256;  // one may specialise enumName to name more than usual
  std::vector<std::string> names;
  for (int i = 0; i < kLongestEnumeration; ++i) {
    // Unnamed values are skipped, not taken as the end, so an enumeration may have gaps. Skipping
    // them first also keeps an empty text from matching one.
    if (nameOf(i).empty()) continue;
    if (nameOf(i) == node.text()) return i;
    names.emplace_back(nameOf(i));
  }
  failExpecting(node, "one of " + join(names, ", "));
}

// An absent node means null. `Node::as` passes no owner, so a reference read that way fails. The
// candidates are tried in order and the first of the wanted type wins, which lets one path serve
// for an object or for a component on it.
Entity* readReference(const Node& node, Object* owner, bool (*accepts)(Entity&)) {
  if (!node) return nullptr;
  if (!owner) node.fail("a reference has no meaning here");
  for (Entity* candidate : resolveReference(node, node.text(), *owner)) {
    if (accepts(*candidate)) return candidate;
  }
  node.fail(fmt::format("\"{}\" has no component of the kind that is needed", node.text()));
}

// An absent node counts as an empty list, but still fails if a size other than 0 is asked for. The
// result refers into `node` and must not outlive it.
const std::vector<Node>& listEntries(const Node& node, std::optional<std::size_t> size) {
  if (node && !node.isList()) node.fail("expected a list");
  if (size && node.entries().size() != *size) node.fail(fmt::format("expected {} values", *size));
  return node.entries();
}

const std::vector<Node>& mapEntries(const Node& node) {
  if (node && !node.isMap()) node.fail("expected keys with values");
  return node.entries();
}

void failUnknown(const Node& node, std::string_view what, std::string_view name) {
  node.fail(fmt::format("unknown {} \"{}\"", what, name));
}

}  // namespace skyrend::detail
