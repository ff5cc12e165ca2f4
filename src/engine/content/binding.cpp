/*
 * Holds a list of things to do when an event fires: call a component's method, switch an object on
 * or off, or run a handler from code. Entries come from the add functions or from content through
 * read, which looks up targets and methods at once, so that firing needs no search by name. Firing
 * runs them in the order they were added. After a clone, remap turns the copied entries to the
 * copied objects.
 */
#include "engine/content/binding.h"

#include "engine/content/codec.h"
#include "engine/content/object_reader.h"

namespace skyrend {
namespace {

// Returning the object relies on node.fail not coming back.
Object& objectAt(const Node& node, Object& owner) {
  Ref<Object> object;
  readField(node, object, &owner);
  if (!object) node.fail("expected an object");
  return *object;
}

/// Of "Class" without a path: at or above the owner, else wherever it is in the file.
Component& nearestOfClass(const Node& where, const std::string& className, Object& owner) {
  // An unknown class skips the climb and is left to resolveReference. On each object the first
  // component that is of the type, or derives from it, wins.
  const ComponentType* type = ComponentType::find(className);
  for (Ref<Object> object = owner; object && type; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->type().isA(*type)) return *component;
    }
  }
  return static_cast<Component&>(*resolveReference(where, "/:" + className, owner).front());
}

}  // namespace

void Binding::add(Component& target, Name method, std::optional<Value> constant) {
  const Method* found = target.type().findMethod(method);
  if (!found) throw std::logic_error(target.describe() + " has no message " + method.str());
  entries_.push_back({target, found, std::move(constant)});
}

void Binding::addSetActive(Object& target, bool active) {
  // A null method marks the entry as a switch, with the wanted state kept as its constant.
  entries_.push_back({target, nullptr, active});
}

void Binding::add(Handler handler) { entries_.push_back({.handler = std::move(handler)}); }

void Binding::operator()(const Value& value) const {
  // A copy, since a call may replace the binding.
  for (const Entry& entry : std::vector(entries_)) {
    if (entry.handler) {
      entry.handler(value);
    } else if (entry.target && entry.method) {
      // A constant from the content takes the place of the value that the event brings.
      const Value& argument = entry.constant ? *entry.constant : value;
      static_cast<Component&>(*entry.target).call(*entry.method, {&argument, 1});
    } else if (entry.target) {
      static_cast<Object&>(*entry.target).setActive(entry.constant == Value(true));
    }
  }
}

void Binding::read(const Node& node, Object* owner) {
  if (!owner) node.fail("a binding has no meaning here");
  // Reading replaces what was there, so an absent node leaves the binding empty.
  clear();
  if (node.isList()) {
    for (const Node& entry : node.entries()) readEntry(entry, *owner);
  } else if (node) {
    readEntry(node, *owner);
  }
}

void Binding::readEntry(const Node& node, Object& owner) {
  // The short form is bare text such as "Door.open"; a map is needed for "show", "hide" or a call
  // with a constant.
  if (!node.isMap()) return readCall(node, std::nullopt, owner);
  for (const Node& entry : node.entries()) {
    const std::string& key = entry.key();
    if (key == "show" || key == "hide") {
      addSetActive(objectAt(entry, owner), key == "show");
    } else if (key == "call") {
      std::optional<Value> constant;
      // Looked up from the map itself, so "with" may stand before or after "call". Where both keys
      // are given, "withObject" wins.
      if (node["with"]) constant = node["with"].guess();
      if (node["withObject"]) constant = Value(objectAt(node["withObject"], owner));
      readCall(entry, constant, owner);
    } else if (key != "with" && key != "withObject") {
      detail::failUnknown(entry, "key", key);
    }
  }
}

void Binding::readCall(const Node& call, std::optional<Value> constant, Object& owner) {
  const std::string& text = call.text();
  // The last dot parts the method from the target, so a reference may hold dots of its own.
  // "Door.open" gives "Door", which has no colon and is sought as a class from the owner upwards.
  const std::size_t dot = text.rfind('.');
  if (dot == std::string::npos) call.fail("expected Class.Method, found \"" + text + "\"");
  const std::string reference = text.substr(0, dot);
  Component& target = reference.find(':') == std::string::npos
                          ? nearestOfClass(call, reference, owner)
                          : static_cast<Component&>(*resolveReference(call, reference, owner)[0]);

  const Method* method = target.type().findMethod(text.substr(dot + 1));
  if (!method) detail::failUnknown(call, "method", text);
  // Checked while reading, so that a wrong constant is reported at its place in the content and
  // not when the event fires.
  if (constant && !method->accepts({&*constant, 1})) {
    call.fail(text + " does not take " + constant->describe());
  }
  entries_.push_back({target, method, std::move(constant)});
}

void Binding::remap(const CloneMap& map) {
  // What a handler has captured cannot be turned to the copies, so the clone goes without it.
  std::erase_if(entries_, [](const Entry& entry) { return entry.handler != nullptr; });
  for (Entry& entry : entries_) {
    remapField(entry.target, map);
    // A constant that refers to an object must follow the clone too; other constants stay as they
    // are.
    if (const auto* object = entry.constant ? entry.constant->exactly<Ref<Entity>>() : nullptr) {
      entry.constant = Value(map.copyOf(object->get()));
    }
  }
}

}  // namespace skyrend
