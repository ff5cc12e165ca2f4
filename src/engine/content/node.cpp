/*
 * Copies a parsed YAML tree into nodes that carry their file and line, so that `fail` can name the
 * place of a mistake. `parse` builds the tree through `NodeReader`, turning the parser's own
 * exceptions into ContentError. Look-ups return references into the tree, while `overlaidWith` and
 * `without` leave it alone and return a new one.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/base/text.h"

namespace skyrend {

struct NodeReader {
  Name file;

  Node read(const YAML::Node& yaml) const {
    Node node;
    node.file_ = file;
    // yaml-cpp counts lines from 0. A key without a value matches no branch below and keeps the
    // kind None, so it reads as absent.
    node.line_ = yaml.Mark().line + 1;
    if (yaml.IsScalar()) {
      node.kind_ = Node::Kind::Scalar;
      node.text_ = yaml.Scalar();
      // yaml-cpp gives a quoted scalar the tag "!". `guess` needs this to keep "12" in quotes a
      // text.
      node.quoted_ = yaml.Tag() == "!";
    } else if (yaml.IsSequence()) {
      node.kind_ = Node::Kind::List;
      for (const YAML::Node& entry : yaml) node.entries_.push_back(read(entry));
    } else if (yaml.IsMap()) {
      node.kind_ = Node::Kind::Map;
      for (const auto& pair : yaml) addEntry(node, pair.first, pair.second);
    }
    return node;
  }

  void addEntry(Node& map, const YAML::Node& key, const YAML::Node& value) const {
    Node entry = read(value);
    entry.key_ = key.Scalar();
    // A nested map or list starts on a later line than its key; errors should point to the key.
    entry.line_ = key.Mark().line + 1;
    // `operator[]` stops at the first match, so a second entry with the same key would never be
    // seen by it.
    if (std::ranges::count(map.entries_, entry.key_, &Node::key_) > 0) {
      entry.fail(fmt::format("\"{}\" is given twice", entry.key_));
    }
    map.entries_.push_back(std::move(entry));
  }
};

Node Node::parse(const std::string& yaml, const std::string& fileName) {
  try {
    return NodeReader{fileName}.read(YAML::Load(yaml));
  } catch (const YAML::Exception& failure) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
  }
}

const std::string& Node::text() const {
  if (!isScalar()) fail(key_.empty() ? "expected one value" : "expected one value for " + key_);
  return text_;
}

const Node& Node::operator[](std::string_view key) const {
  // Static, so that the returned reference stays valid and look-ups can be chained:
  // `node["a"]["b"]` is None if "a" is absent.
  static const Node none;
  const auto found = std::ranges::find(entries_, key, &Node::key_);
  return found == entries_.end() ? none : *found;
}

const Node& Node::require(std::string_view key) const {
  const Node& entry = (*this)[key];
  if (!entry) fail(fmt::format("\"{}\" is missing", key));
  return entry;
}

Value Node::guess() const {
  if (!*this) return {};
  if (isList()) {
    Values list;
    for (const Node& entry : entries_) list.push_back(entry.guess());
    // When the list does not convert to numbers, this is empty, both size tests fail and the list
    // is returned as it is.
    const auto numbers = Value(list).to<std::vector<float>>().value_or(std::vector<float>());
    if (numbers.size() == 2) return Vec2(numbers[0], numbers[1]);
    if (numbers.size() == 3) return Vec3(numbers[0], numbers[1], numbers[2]);
    return list;
  }
  if (quoted_) return text();
  // `text()` fails for a map, which is the one kind still unhandled here. Whole numbers are tried
  // before real ones, so 3 becomes an int and 3.5 a float.
  if (text() == "true" || text_ == "false") return text_ == "true";
  if (const auto whole = parseInt(text_)) return *whole;
  if (const auto real = parseFloat(text_)) return *real;
  return text_;
}

// Laying {b: {c: 5}} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}}. Lists and scalars
// are replaced whole, and a key given without a value replaces the old entry with None. The result
// takes its key, file and line from `changes`; new keys go to the end.
Node Node::overlaidWith(const Node& changes) const {
  if (!isMap() || !changes.isMap()) return changes;
  Node result = changes;
  result.entries_ = entries_;
  for (const Node& change : changes.entries_) {
    const auto old = std::ranges::find(result.entries_, change.key_, &Node::key_);
    if (old == result.entries_.end()) {
      result.entries_.push_back(change);
    } else {
      *old = old->overlaidWith(change);
    }
  }
  return result;
}

Node Node::without(std::string_view key) const {
  Node result = *this;
  std::erase_if(result.entries_, [&](const Node& entry) { return entry.key_ == key; });
  return result;
}

void Node::fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}:{}: {}", file_.view(), line_, problem));
}

}  // namespace skyrend
