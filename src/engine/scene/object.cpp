/*
 * Builds, copies, rearranges and searches the tree of objects, attaches components and carries
 * messages through it. An object lies in its parent's list of children, or for a root in the list
 * that LifeCycle holds. Work that can change what is active, such as a clone, a new parent or a
 * flipped switch, first settles the tree and then calls LifeCycle::refresh, from which the
 * callbacks follow. Copying takes two passes, the structure and then the fields, linked by a
 * CloneMap. Destruction is only noted here and carried out later.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/component_pool.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scheduler.h"

namespace skyrend {
namespace {

bool rootsReordered = false;  ///< the roots are no longer in the order of their joining

/// Its entry in the list of it and its siblings, in which the roots' gaps count.
auto entryOf(const Object& object, std::vector<std::unique_ptr<Object>>& list) {
  return std::ranges::find(list, &object, &std::unique_ptr<Object>::get);
}

void collectSubtree(Object& object, Search search, std::vector<Object*>& found) {
  found.push_back(&object);
  for (int i = 0; i < object.childCount(); ++i) {
    Object& child = object.child(i);
    if (search == Search::All || child.activeSelf()) collectSubtree(child, search, found);
  }
}

/// Those that are gone make room before the list grows.
template <class T>
void addWeakly(std::vector<Ref<T>>& list, T& newcomer) {
  if (list.size() == list.capacity()) {
    std::erase(list, nullptr);
    list.reserve(2 * list.size());  // or a nearly full list is swept for every newcomer
  }
  list.emplace_back(newcomer);
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {}

void* Object::operator new(std::size_t size) { return ComponentPool::take(size); }

void Object::operator delete(void* place, std::size_t size) { ComponentPool::give(place, size); }
// Members go in reverse order of their declaration: the name first, then the components, then the
// children. A component's destructor therefore must not read its object's name, but the children
// are still there.
Object::~Object() = default;

std::unique_ptr<Object> Object::make(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));  // the constructor is private
}

std::unique_ptr<Object> Object::makeTemplateRoot(std::string name) {
  auto root = make(std::move(name));
  root->templateRoot_ = true;
  return root;
}

void Object::setTag(Name tag) {
  auto& tagged = LifeCycle::instance().tagged;
  if (tag_.empty() && !tag.empty()) {
    addWeakly(tagged, *this);
  } else if (!tag_.empty() && tag.empty()) {
    std::erase(tagged, Ref<Object>(this));
  }
  tag_ = tag;
}

void Object::setLayer(int layer) {
  if (std::exchange(layer_, layer & 31) == layer_ || !watchedHere_) return;
  for (const auto& component : components_) {
    if (component->running_) component->onRearranged();
  }
}

void Object::setLayerBelow(int layer) {
  setLayer(layer);
  for (const auto& child : children_) child->setLayerBelow(layer);
}

std::string Object::describe() const { return parent_ ? parent_->describe() + "/" + name_ : name_; }

// Life cycle

void Object::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) LifeCycle::instance().refresh(*this);
}

void Object::destroy() {
  if (templateRoot_) throw std::logic_error("the template " + name_ + " cannot be destroyed");
  // Only this object is marked, and it is queued once however often this is called. Those below
  // learn of it through doomed(), which asks up the tree.
  if (!std::exchange(doomed_, true)) LifeCycle::instance().doomedObjects.emplace_back(this);
}

void Object::destroyAfter(float seconds) {
  CallQueue::instance().scheduleDestruction(*this, seconds);
}

bool Object::doomed() const { return doomed_ || (parent_ && parent_->doomed()); }

Object& Object::clone(Object* parent) const {
  // The copy is complete before it is attached, so a parent inside the original does not get the
  // copy copied into itself. The refresh comes last, so that the first callbacks find the fields
  // and the place in the tree settled.
  Object& copy = attach(copyTree(), parent);
  LifeCycle::instance().refresh(copy);
  return copy;
}

Object& Object::clone(Vec3 position, Quat rotation, Object* parent) const {
  Object& copy = attach(copyTree(), parent);
  copy.setPose(position, rotation);
  LifeCycle::instance().refresh(copy);
  return copy;
}

std::unique_ptr<Object> Object::copyTree() const {
  auto copy = make(name_);
  copy->adoptCopyOf(*this);
  return copy;
}

void Object::adoptCopyOf(const Object& original) {
  if (active_ || !components_.empty() || !children_.empty()) {
    throw std::logic_error(describe() + " must be empty and inactive to become a copy");
  }
  CloneMap map;
  // Every object and component must be in the map before any field is copied, since a reference
  // may lead to a part of the tree that comes later.
  copyStructure(original, map);
  map.seal();
  copyFields(original, map);
}

void Object::copyStructure(const Object& original, CloneMap& map) {
  map.add(original, *this);
  // Goes through setTag so that the copy enters the list of tagged objects. The persistent and
  // template flags are not taken over, so what clone makes of a template root can be destroyed.
  setTag(original.tag_);
  layer_ = original.layer_;
  activeSelf_ = original.activeSelf_;
  localPosition_ = original.localPosition_;
  localRotation_ = original.localRotation_;
  putLocalScale(original.localScale_);
  markStale();
  components_.reserve(original.components_.size());
  for (const auto& component : original.components_) {
    Component& twin = attachComponent(*component->type_);
    twin.enabled_ = component->enabled_;
    map.add(*component, twin);
  }
  for (const auto& child : original.children_) {
    // Children join in the order of the original's list and get rising numbers, so the copy needs
    // no childrenReordered_ even where the original has it set.
    attach(make(child->name_), this).copyStructure(*child, map);
  }
}

// Relies on copyStructure having made components and children in the original's order, so that
// index i means the same part in both trees.
void Object::copyFields(const Object& original, const CloneMap& map) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    for (const Field& field : components_[i]->type_->fields) {
      field.type->copy(field.address(*components_[i]), field.address(*original.components_[i]),
                       map);
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->copyFields(*original.children_[i], map);
  }
}

// The tree

Object& Object::root() { return parent_ ? parent_->root() : *this; }

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
  return parent_ ? parent_->children_ : LifeCycle::instance().roots;
}

Object& Object::attach(std::unique_ptr<Object> object, Object* parent) {
  static std::uint64_t joinings = 0;
  Object& attached = *object;
  // The parent is set first, since siblings() picks the list by it. The newest number goes to the
  // back, which keeps a list that was never reordered sorted by joined_.
  attached.parent_ = parent;
  attached.joined_ = ++joinings;
  attached.siblings().push_back(std::move(object));
  if (parent && attached.watchedBelow_) parent->markWatched();
  return attached;
}

std::unique_ptr<Object> Object::detach() {
  auto& list = siblings();
  const auto place = entryOf(*this, list);
  // Ownership is taken out before the erase, which would otherwise free the object along with its
  // entry.
  std::unique_ptr<Object> owned = std::move(*place);
  list.erase(place);
  parent_ = nullptr;
  return owned;
}

void Object::setParent(Ref<Object> parent, Keep keep) {
  if (parent.get() == parent_) return;
  // A parent at or below this object would close a loop, and walks up the tree such as root()
  // would never end.
  if (templateRoot_ || (parent && parent->isAtOrBelow(*this))) {
    throw std::logic_error(describe() + " cannot be given that parent");
  }
  const World before = world();
  attach(detach(), parent.get());
  if (keep == Keep::World) {
    const World above = parent_ ? parent_->world() : World();
    localPosition_ = parent_ ? parent_->pointToLocal(before.position) : before.position;
    localRotation_ = glm::normalize(glm::conjugate(above.rotation) * before.rotation);
    Vec3 scale = localScale_;
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent's 2 gives a local 3. Where the parent's scale is 0 there
      // is no quotient, and that axis keeps its local scale.
      if (above.scale[axis] != 0) scale[axis] = before.scale[axis] / above.scale[axis];
    }
    putLocalScale(scale);
  }
  // Needed for Keep::Local too, as the same local transform under another parent is another place
  // in the world.
  noteMoved();
  noteRearranged();
  LifeCycle::instance().refresh(*this);
}

Object& Object::addChild(std::string name, Vec3 localPosition, Quat localRotation) {
  Object& child = attach(make(std::move(name)), this);
  child.localPosition_ = localPosition;
  child.localRotation_ = localRotation;
  // Set directly, without a refresh: a new object is switched on and has no components, so it is
  // as active as its parent and is owed no callback.
  child.active_ = active_;
  return child;
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

std::vector<Object*> Object::subtree(Search search) {
  std::vector<Object*> found;
  collectSubtree(*this, search, found);
  return found;
}

Ref<Object> Object::findChild(std::string_view path) const {
  // For "Wing/Flap" the first name is "Wing" and the rest is "Flap". Names may repeat: if the
  // first Wing has no Flap, the next Wing is tried.
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (const Ref<Object> found = child->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::findDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (const Ref<Object> found = child->findDescendant(name)) return found;
  }
  return nullptr;
}

bool Object::isAtOrBelow(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isAtOrBelow(ancestor));
}

int Object::siblingIndex() const {
  auto& list = siblings();
  const auto place = entryOf(*this, list);
  // The gaps that removed roots leave until their batch ends are not siblings.
  if (!parent_) return static_cast<int>(std::count_if(list.begin(), place, std::identity()));
  return static_cast<int>(place - list.begin());
}

bool Object::comesBefore(const Object& sibling) const {
  const bool reordered = parent_ ? parent_->childrenReordered_ : rootsReordered;
  if (!reordered) return joined_ < sibling.joined_;
  auto& list = siblings();
  return entryOf(*this, list) < entryOf(sibling, list);
}

void Object::setSiblingIndex(int index) {
  (parent_ ? parent_->childrenReordered_ : rootsReordered) = true;
  if (!parent_) LifeCycle::instance().closeGaps();  // or they would count in the index
  auto& list = siblings();
  const auto from = entryOf(*this, list);
  const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  // Of A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
  // their order among themselves.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

// Components

Component& Object::attachComponent(const ComponentType& type) {
  if (!type.create) throw std::logic_error(type.name.str() + " is abstract");
  static std::uint64_t age = 0;
  constexpr int kLowestOrder = -(1 << 15);
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  // The type's order fills the top 16 bits and the age the lower 48. Order -1 gives 32767 on top
  // and order 0 gives 32768, so the lower order ranks first, and among equals the older component.
  // Orders must stay within -32768 to 32767.
  component.rank_ = static_cast<std::uint64_t>(type.order - kLowestOrder) << 48 | ++age;
  addWeakly(type.instances, component);
  methodMask_ |= type.methodMask;
  if (type.callbacks & kOnMoved) {
    watchedHere_ = true;
    markWatched();
  }
  return component;
}

Component& Object::add(const ComponentType& type) {
  Component& component = attachComponent(type);
  LifeCycle::instance().refresh(component);
  return component;
}

Component* Object::findHere(Matcher matcher) const {
  for (const auto& component : components_) {
    if (matcher(*component)) return component.get();
  }
  return nullptr;
}

Component* Object::findAbove(Matcher matcher) const {
  Component* here = findHere(matcher);
  return here || !parent_ ? here : parent_->findAbove(matcher);
}

// When collecting, it returns null throughout, which is what keeps the recursion going; the
// matches are then read from `all`.
Component* Object::findBelow(Matcher matcher, Search search, std::vector<Component*>* all) const {
  for (const auto& component : components_) {
    if (!matcher(*component)) continue;
    if (!all) return component.get();
    all->push_back(component.get());
  }
  for (const auto& child : children_) {
    if (search == Search::Active && !child->activeSelf_) continue;
    if (Component* found = child->findBelow(matcher, search, all)) return found;
  }
  return nullptr;
}

// Messages

bool Object::deliver(Name message, Arguments args) {
  bool received = false;
  // Goes by index up to a count taken at the start: a receiver may add components, which can move
  // the array, and the new ones do not get this message. The activity is read anew each time, so a
  // receiver that switches the object off ends the delivery.
  for (std::size_t i = 0, count = components_.size(); i < count && active_; ++i) {
    Component& component = *components_[i];
    const Method* method = component.type_->findMethod(message);
    if (!method || component.ended_) continue;
    component.call(*method, args);
    received = true;
  }
  return received;
}

bool Object::deliverBelow(Name message, std::uint64_t mask, Arguments args) {
  bool received = (methodMask_ & mask) == mask && deliver(message, args);
  if (children_.empty()) return received;

  // Receivers may rearrange the tree, so the children are noted first. Nested broadcasts share the
  // one stack, each above the last.
  static std::vector<Object*> waiting;
  // With three children noted at 0 to 2, a nested broadcast writes from 3 on and cuts the stack
  // back to 3. Indices are used because that growth may move the array.
  const std::size_t first = waiting.size();
  for (const auto& child : children_) waiting.push_back(child.get());
  for (std::size_t i = first, last = waiting.size(); i < last; ++i) {
    Object& child = *waiting[i];
    if (child.active_ && child.parent_ == this) received |= child.deliverBelow(message, mask, args);
  }
  waiting.resize(first);
  return received;
}

bool Object::sendValues(Name message, Arguments args) {
  const std::uint64_t mask = ComponentType::maskOf(message);
  // The mask only rules an object out; when it passes, deliver still looks the method up in each
  // component.
  return (methodMask_ & mask) == mask && deliver(message, args);
}

// A message sent up from a gun or a part passes an aircraft's root, which holds dozens of
// components and seldom one that answers: its mask says so without a look at each of them.
bool Object::sendUpValues(Name message, Arguments args) {
  const std::uint64_t mask = ComponentType::maskOf(message);
  bool received = false;
  // An inactive object receives nothing, but the climb goes on to its ancestors, which may be
  // active.
  for (Object* object = this; object;) {
    Object* const above = object->parent_;  // a receiver may break its object off
    if ((object->methodMask_ & mask) == mask) received |= object->deliver(message, args);
    object = above;
  }
  return received;
}

bool Object::broadcastValues(Name message, Arguments args) {
  return active_ && deliverBelow(message, ComponentType::maskOf(message), args);
}

void Object::warnUnreceived(Name message) const {
  logWarning("{}: nobody receives \"{}\"", describe(), message.view());
}

}  // namespace skyrend
