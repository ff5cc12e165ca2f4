#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/library.h"
#include "engine/content/node.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Names an inactive object tree that is made at its first use, from YAML or by a builder.
/// Instantiating is cloning. A field of this type is given by its path in content.
class Template {
 public:
  /// Fills a root that is named after the path's last word. No callback runs meanwhile, and only
  /// registered FIELDS reach the instances.
  using Builder = std::function<void(Object& root)>;

  Template() = default;
  /// Empty if there is none.
  static Template find(std::string_view path);
  /// Throws if there is none.
  static Template get(std::string_view path);
  /// Call from RESOURCES(...).
  static void define(std::string_view path, Builder build, Lifetime lifetime = Lifetime::Program);
  static std::vector<std::string> paths();

  explicit operator bool() const { return !path_.empty(); }
  std::string_view path() const { return path_.view(); }
  /// The tree itself, for reading what it carries.
  const Object& root() const;

  Object& instantiate(Object* parent = nullptr) const { return root().clone(parent); }
  Object& instantiate(Vec3 position, Quat rotation = {}, Object* parent = nullptr) const {
    return root().clone(position, rotation, parent);
  }

  void read(const Node& node, Object* owner);
  Value toValue() const { return path_; }
  bool operator==(const Template& other) const { return path_ == other.path_; }

 private:
  Name path_;
  mutable Ref<Object> root_;  ///< saves the look-up for as long as the library keeps the tree
};

/// Makes each template that a component of those trees names, and each that those name in turn,
/// as a loading screen does: left to the moment of use, the first round to strike something would
/// read its effect's file and make its sounds in the frame in which it struck. Returns how many it
/// made.
int makeTemplatesNamedBy(std::vector<const Object*> trees);

}  // namespace skyrend
