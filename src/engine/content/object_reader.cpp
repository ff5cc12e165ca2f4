/*
 * Applies content maps to live objects and finds what reference texts point to. `readObject` has a
 * TreeReader create objects and components recursively, then pass each component's map to
 * `readFields`. That writes through the class's field table, and a reference among the fields
 * comes back through the codec to `resolveReference`, which walks the object tree with
 * `followPath`. Mistakes are raised as errors at the node that holds them.
 */
#include "engine/content/object_reader.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/codec.h"
#include "engine/content/template.h"

namespace skyrend {
namespace {

using detail::failUnknown;

/// "Light" or "Light#2".
struct ComponentKey {
  // "Light#2" gives the type Light and the number 2. Without a number, or with one that does not
  // parse, it means the first.
  ComponentKey(const Node& where, std::string_view key) {
    const std::vector<std::string> words = split(key, '#');
    type = ComponentType::find(words[0]);
    if (!type) failUnknown(where, "component", words[0]);
    if (words.size() > 1) number = parseInt(words[1]).value_or(1);
  }

  Component* findOn(const Object& object) const {
    int seen = 0;
    for (const auto& component : object.components()) {
      // Derived classes count too, in the order of the object's components. The type is tested
      // first, so that `seen` advances only on a match.
      if (component->type().isA(*type) && ++seen == number) return component.get();
    }
    return nullptr;
  }

  const ComponentType* type;
  int number = 1;
};

// Searches outwards: the children of the owner, its subtree, then the same for each parent up to
// the root, so a near object wins over a distant one of the same name. A word like "#Player" is
// compared with tags instead of names.
Ref<Object> findAround(Object& owner, std::string_view word) {
  const auto matches = [&](const Object& object) {
    return word.starts_with('#') ? object.tag().view() == word.substr(1) : object.name() == word;
  };
  for (Ref<Object> scope = owner; scope; scope = scope->parent()) {
    if (const Ref<Object> child = scope->findChild(word)) return child;
    for (Object* object : scope->subtree(Search::All)) {
      if (matches(*object)) return object;
    }
  }
  return nullptr;
}

/// A child, or else any descendant: the rows and columns of a panel need no names.
Ref<Object> findBelow(const Object& parent, std::string_view name) {
  const Ref<Object> child = parent.findChild(name);
  return child ? child : parent.findDescendant(name);
}

// Only the first word is searched for outwards; later ones must lie below what was found. In
// "/Hangar/Door" the empty first word jumps to the root, and empty words further on are ignored. A
// "." stays in place but uses up the first turn, so "./Door" looks only below the owner while
// "Door" may match elsewhere. Going above the root, or missing a word, gives null.
Ref<Object> followPath(Object& owner, std::string_view path) {
  Ref<Object> object = owner;
  bool first = true;
  for (const std::string& word : split(path, '/')) {
    if (!object) break;
    if (word == "..") {
      object = object->parent();
    } else if (word.empty()) {
      if (first) object = object->root();
    } else if (word != ".") {
      object = first ? findAround(owner, word) : findBelow(*object, word);
    }
    first = false;
  }
  return object;
}

/// Builds the whole tree first and reads the fields after, so that references may point anywhere.
class TreeReader {
 public:
  void read(const Node& node, Object& object) {
    build(node, object);
    // `unread_` points into `node`, which therefore has to live until this loop is done.
    // Components are filled in the order they were met, those of a parent before those of its
    // children.
    for (const auto& [fields, component] : unread_) readFields(*fields, *component);
  }

 private:
  void build(const Node& node, Object& object) {
    // The copy comes first, so that the entries below can change what it brought. Overrides
    // follow, before the node's own children are added, and so find the included objects without
    // confusing them with those children.
    if (const Node& include = node["include"]) object.adoptCopyOf(include.as<Template>().root());
    for (const Node& entry : detail::mapEntries(node)) {
      const char initial = entry.key().empty() ? ' ' : entry.key()[0];
      // A capital initial is enough to be treated as a component, so a misspelt class is reported
      // as an unknown component and not as an unknown key.
      if ((initial >= 'A' && initial <= 'Z') || ComponentType::find(entry.key())) {
        addComponent(entry, object);
      } else {
        setProperty(entry, object);
      }
    }
    for (const Node& change : detail::mapEntries(node["overrides"])) {
      const Ref<Object> target = followPath(object, change.key());
      // `followPath` may search outwards and end up outside this object; an override must not
      // reach there.
      if (!target || !target->isAtOrBelow(object)) failUnknown(change, "object", change.key());
      build(change, *target);
    }
    for (const Node& child : detail::listEntries(node["children"])) {
      const Node& include = child["include"];
      // The child starts with the name of the included root; its own `name` entry, read in
      // `build`, can still replace it.
      build(child, object.addChild(include ? include.as<Template>().root().name() : ""));
    }
  }

  void addComponent(const Node& entry, Object& object) {
    const ComponentKey key(entry, entry.key());
    Component* existing = key.findOn(object);
    if (!existing && !key.type->create) entry.fail(entry.key() + " is abstract");
    // A component already there, perhaps from an include, is changed instead of doubled, while
    // "Light#2" on an object with one Light adds another. An abstract class may be named as long
    // as a component derived from it exists, since only adding needs `create`.
    unread_.emplace_back(&entry, existing ? existing : &object.add(*key.type));
  }

  static void setProperty(const Node& entry, Object& object) {
    const std::string& key = entry.key();
    if (key == "name") {
      object.setName(entry.text());
    } else if (key == "tag") {
      object.setTag(entry.as<Name>());
    } else if (key == "layer") {
      object.setLayer(entry.as<int>());
    } else if (key == "active") {
      object.setActive(entry.as<bool>());
    } else if (key == "position") {
      object.setLocalPosition(entry.as<Vec3>());
    } else if (key == "rotation") {
      object.setLocalRotation(entry.as<Quat>());
    } else if (key == "scale") {
      // A single number scales evenly: 2 means (2, 2, 2).
      object.setLocalScale(entry.isList() ? entry.as<Vec3>() : Vec3(entry.as<float>()));
    } else if (key != "include" && key != "overrides" && key != "children") {
      failUnknown(entry, "key", key);
    }
  }

  std::vector<std::pair<const Node*, Component*>> unread_;
};

}  // namespace

void readObject(const Node& node, Object& object) { TreeReader().read(node, object); }

void readFields(const Node& fields, Component& component) {
  for (const Node& entry : detail::mapEntries(fields)) {
    if (const Field* field = component.type().findField(entry.key())) {
      // The component's object goes along as the owner, from which relative references are
      // followed.
      field->type->read(field->address(component), entry, &component.object());
    } else if (entry.key() == "enabled") {
      component.setEnabled(entry.as<bool>());
    } else {
      failUnknown(entry, "field", component.type().name.str() + "." + entry.key());
    }
  }
  // Called once, after the last entry, so the component sees all its new values together. It also
  // runs for an empty map, but not when an entry has failed.
  component.onFieldsChanged();
}

// Without a colon, "Door" offers the object itself and then components from its subtree, and
// `readReference` takes the first that fits the field. With one, "Door:Light" names the class and
// the result holds exactly one component.
std::vector<Entity*> resolveReference(const Node& where, std::string_view reference,
                                      Object& owner) {
  const std::size_t colon = reference.find(':');
  const std::string_view path = reference.substr(0, colon);
  // An empty path, as in ":Light", means the owner itself.
  const Ref<Object> object = path.empty() ? Ref<Object>(owner) : followPath(owner, path);
  if (!object) failUnknown(where, "object", path);

  if (colon == std::string_view::npos) {
    std::vector<Entity*> candidates{object.get()};
    for (const auto component : object->allBelow<Component>(Search::All)) {
      candidates.push_back(component.get());
    }
    return candidates;
  }
  const ComponentKey key(where, reference.substr(colon + 1));
  // The number is counted afresh on each object, so "Door:Light#2" needs one object that holds two
  // Lights; one Light on each of two objects does not match.
  for (const Object* holder : object->subtree(Search::All)) {
    if (Component* component = key.findOn(*holder)) return {component};
  }
  where.fail(fmt::format("\"{}\" has no {}", object->name(), reference.substr(colon + 1)));
}

}  // namespace skyrend
