#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/component.h"

namespace skyrend {

/// What a control does: a list of calls. In content, one entry or a list of them:
///
///     onClick: Menu.Open                       # the nearest such component at or above the
///     control onClick: {call: "Hangar:Shop.Buy", with: 3}   # PATH:Class.Method, with a constant
///     onClick: [{hide: Menu}, {show: Options}]
///
/// A call without a constant passes on the control's own value. `withObject: PATH` passes an
/// object. The method must be among the class's MESSAGES; it is called even on an inactive object.
class Binding {
 public:
  using Handler = std::function<void(const Value&)>;

  void add(Component& target, Name method, std::optional<Value> constant = {});
  void addSetActive(Object& target, bool active);
  /// Unlike the other entries, code is not copied into clones.
  void add(Handler handler);
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  void operator()(const Value& value = {}) const;

  void read(const Node& node, Object* owner);
  void remap(const CloneMap& map);

 private:
  struct Entry {
    Ref<Entity> target;
    const Method* method = nullptr;  ///< null with a target: `constant` shows or hides it
    std::optional<Value> constant;
    Handler handler;
  };

  void readEntry(const Node& node, Object& owner);
  void readCall(const Node& call, std::optional<Value> constant, Object& owner);

  std::vector<Entry> entries_;
};

}  // namespace skyrend
