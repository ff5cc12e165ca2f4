#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value.h"

namespace skyrend {

/// A mistake in content. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that knows where it stands.
class Node {
 public:
  enum class Kind { None, Scalar, List, Map };

  static Node parse(const std::string& yaml, const std::string& fileName);

  Kind kind() const { return kind_; }
  bool isScalar() const { return kind_ == Kind::Scalar; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }
  explicit operator bool() const { return kind_ != Kind::None; }

  /// Its key, if it is an entry of a map.
  const std::string& key() const { return key_; }
  /// Fails unless it is a scalar.
  const std::string& text() const;
  /// The entries of a list or a map, as written.
  const std::vector<Node>& entries() const { return entries_; }
  /// None when the key is absent.
  const Node& operator[](std::string_view key) const;
  /// Fails when the key is absent.
  const Node& require(std::string_view key) const;
  /// As any type that a field may have; see codec.h.
  template <class T>
  T as() const;
  /// As what it looks like: a flag, a number, two or three numbers, a list or a text.
  Value guess() const;

  /// This map with the entries of `changes` laid over it, maps within it likewise.
  Node overlaidWith(const Node& changes) const;
  Node without(std::string_view key) const;

  [[noreturn]] void fail(std::string_view problem) const;

 private:
  friend struct NodeReader;

  Kind kind_ = Kind::None;
  bool quoted_ = false;
  int line_ = 0;
  Name file_;
  std::string key_;
  std::string text_;
  std::vector<Node> entries_;
};

}  // namespace skyrend
