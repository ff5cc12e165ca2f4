#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fetch_ahead.h"
#include "engine/math/math.h"
#include "engine/scene/component_type.h"

namespace skyrend {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << (layer & 31); }

/// Whether a search also sees inactive objects.
enum class Search { Active, All };
/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a transform, components and children. The scene owns objects;
/// hold them by Ref. Plain references and pointers are good until the frame's end.
class Object final : public Entity {
 public:
  ~Object() override;

  // From the blocks of components of the same size (component_pool.h), where each begins a line.
  static void* operator new(std::size_t size);
  static void operator delete(void* place, std::size_t size);

  // Identity.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Name tag() const { return tag_; }
  void setTag(Name tag);
  int layer() const { return layer_; }
  void setLayer(int layer);
  void setLayerBelow(int layer);  ///< of this object and all its descendants
  /// The names from the root down, joined by "/".
  std::string describe() const override;

  // Life cycle.
  /// True when it and all its ancestors are switched on. Nothing in a template is active.
  bool active() const { return active_; }
  bool activeSelf() const { return activeSelf_; }
  void setActive(bool active);
  /// Removes it, with all below it, at the frame's end.
  void destroy();
  void destroyAfter(float seconds);
  /// It, or an ancestor, will be gone at the frame's end.
  bool doomed() const;
  /// A root so marked survives scene loads.
  void keepAcrossScenes() { persistent_ = true; }
  /// A copy with all below it, under `parent` with the same local transform. Registered fields are
  /// copied, and references into the copied tree lead into the copy.
  Object& clone(Object* parent = nullptr) const;
  /// The same, at a place in the world.
  Object& clone(Vec3 position, Quat rotation, Object* parent = nullptr) const;

  // The tree.
  Ref<Object> parent() const { return parent_; }
  bool isRoot() const { return !parent_; }
  Object& root();
  /// None makes it a root of the scene.
  void setParent(Ref<Object> parent, Keep keep = Keep::World);
  Object& addChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
  int childCount() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const { return *children_.at(index); }
  /// A snapshot, so the loop's body may change the tree.
  std::vector<Object*> children() const;
  /// This object and all below it, parents first.
  std::vector<Object*> subtree(Search search = Search::Active);
  /// By a path of names such as "Wing/Flap", inactive objects too.
  Ref<Object> findChild(std::string_view path) const;
  /// The first descendant of that name, inactive objects too.
  Ref<Object> findDescendant(std::string_view name) const;
  /// True for the object itself too.
  bool isAtOrBelow(const Object& ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  /// Whether it lies before that one of its siblings.
  bool comesBefore(const Object& sibling) const;
  /// Tells the components here and below that hear of moves that their chain of ancestors
  /// changed, as when one of those ancestors, or the object itself, gains a body of its own.
  void noteRearranged();

  // The transform.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEuler() const { return toEuler(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position) { setLocalPose(position, localRotation_); }
  void setLocalRotation(Quat rotation) { setLocalPose(localPosition_, rotation); }
  void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalPose(Vec3 position, Quat rotation);
  void setLocalScale(Vec3 scale);

  Vec3 position() const { return world().position; }
  Quat rotation() const { return world().rotation; }
  Vec3 euler() const { return toEuler(rotation()); }
  /// The product of the scales above; a rotated child is never sheared.
  Vec3 scale() const { return world().scale; }
  Mat4 matrix() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  void setPose(Vec3 position, Quat rotation);
  /// The same without any onMoved: for the system that those components would report to.
  void setPoseQuietly(Vec3 position, Quat rotation);
  /// For a pass over thousands of objects: asks ahead for the line that `setPoseQuietly` reads and
  /// writes of a root.
  void fetchLocalPose() const { fetchAhead(&parent_, kCacheLine); }

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 pointToWorld(Vec3 local) const;
  Vec3 pointToLocal(Vec3 world) const;
  Vec3 directionToWorld(Vec3 local) const { return rotation() * local; }
  Vec3 directionToLocal(Vec3 world) const { return glm::conjugate(rotation()) * world; }
  /// Along and about its own axes.
  void translate(Vec3 local) { setPosition(position() + directionToWorld(local)); }
  void rotate(Vec3 degrees) {
    setLocalRotation(glm::normalize(localRotation_ * fromEuler(degrees)));
  }
  /// A target at its own position changes nothing.
  void lookAt(Vec3 target, Vec3 up = kUp);

  // Components. `T` may be a base class.
  /// On an active object its creation and enabling run at once.
  template <class T>
  T& add() {
    return static_cast<T&>(add(ComponentType::require(registeredType<T>, typeid(T))));
  }
  Component& add(const ComponentType& type);
  template <class T>
  T& getOrAdd() {
    const Ref<T> found = get<T>();
    return found ? *found : add<T>();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  Ref<T> get() const {
    return static_cast<T*>(findHere(&matches<T>));
  }
  /// The first at or below this object. The object itself counts even when it is inactive.
  template <class T>
  Ref<T> getBelow(Search search = Search::Active) const {
    return static_cast<T*>(findBelow(&matches<T>, search, nullptr));
  }
  /// The nearest at or above this object.
  template <class T>
  Ref<T> getAbove() const {
    return static_cast<T*>(findAbove(&matches<T>));
  }
  template <class T>
  std::vector<Ref<T>> allBelow(Search search = Search::Active) const {
    std::vector<Component*> found;
    findBelow(&matches<T>, search, &found);
    return refsTo<T>(found);
  }
  /// Calls `visit(Listener&)` for each component here that implements the interface, disabled ones
  /// too, and logs what it throws.
  template <class Listener, class Visit>
  void notify(Visit&& visit);

  // Messages reach every component with that method on an active object, and tell whether any did.
  template <class... Args>
  bool send(Name message, Args&&... args) {
    return sendValues(message, packArguments(std::forward<Args>(args)...));
  }
  /// To this object and its ancestors.
  template <class... Args>
  bool sendUp(Name message, Args&&... args) {
    return sendUpValues(message, packArguments(std::forward<Args>(args)...));
  }
  /// To this object and all below it.
  template <class... Args>
  bool broadcast(Name message, Args&&... args) {
    return broadcastValues(message, packArguments(std::forward<Args>(args)...));
  }
  /// A broadcast that logs a warning when nobody receives it.
  template <class... Args>
  void broadcastRequired(Name message, Args&&... args) {
    if (!broadcast(message, std::forward<Args>(args)...)) warnUnreceived(message);
  }
  template <class... Args>
  void sendUpRequired(Name message, Args&&... args) {
    if (!sendUp(message, std::forward<Args>(args)...)) warnUnreceived(message);
  }
  bool sendValues(Name message, Arguments args);
  bool sendUpValues(Name message, Arguments args);
  bool broadcastValues(Name message, Arguments args);

  /// The root of a tree outside the scene, in which no callback ever runs.
  static std::unique_ptr<Object> makeTemplateRoot(std::string name);
  /// Makes this inactive object a copy of `original` in all but its name and its place in the tree.
  void adoptCopyOf(const Object& original);

 private:
  friend class Component;
  friend class LifeCycle;
  friend class Scene;

  struct World {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
  };
  /// Of all objects, from 1: each move of any object adds one.
  static inline std::uint64_t moves = 1;
  using Matcher = bool (*)(Component&);

  explicit Object(std::string name);

  template <class T>
  static bool matches(Component& component);
  template <class T>
  static std::vector<Ref<T>> refsTo(const std::vector<Component*>& components) {
    std::vector<Ref<T>> refs;
    refs.reserve(components.size());
    for (Component* component : components) refs.emplace_back(static_cast<T*>(component));
    return refs;
  }
  Component* findHere(Matcher matcher) const;
  Component* findAbove(Matcher matcher) const;
  /// Stops at the first match, unless it collects into `all`.
  Component* findBelow(Matcher matcher, Search search, std::vector<Component*>* all) const;

  // A move marks only the object itself: those below find out as they are read, from the stamp of
  // the world that theirs was worked out from. Of a large battle, the parts that an aircraft's move
  // would otherwise visit have mostly left the cache since they were last read. While nothing
  // moves, a world that was checked once is not checked again up the tree.
  const World& world() const {
    if (checkedAt_ != moves) checkWorld();
    return world_;
  }
  void checkWorld() const;
  void refreshWorld() const;
  std::pair<Vec3, Quat> poseInParent(Vec3 position, Quat rotation) const;
  void markStale();
  void noteMoved();
  void putLocalScale(Vec3 scale) {
    localScale_ = scale;
    scaled_ = scale != Vec3(1);
  }
  void tellWatchers(Object& source);
  void markWatched();

  static std::unique_ptr<Object> make(std::string name);
  static Object& attach(std::unique_ptr<Object> object, Object* parent);
  std::unique_ptr<Object> detach();
  std::vector<std::unique_ptr<Object>>& siblings() const;
  Component& attachComponent(const ComponentType& type);
  std::unique_ptr<Object> copyTree() const;
  void copyStructure(const Object& original, CloneMap& map);
  void copyFields(const Object& original, const CloneMap& map);
  bool deliver(Name message, Arguments args);
  bool deliverBelow(Name message, std::uint64_t mask, Arguments args);
  void warnUnreceived(Name message) const;

  // A frame reads the transforms and switches of thousands of objects, most of them rounds, in each
  // of its passes over the bodies, and of most it reads nothing else. The world transform and the
  // count that it was checked at fill the first cache line with the table of virtual functions and
  // the handle, so that a reader of a position that is up to date fetches that line alone; the
  // second holds what a body writes as it shows itself (the local transform, its parent, the
  // switches), so that showing a root reads and writes that line alone. The local scale, which is
  // seldom other than one, lies beyond, and is read only when it is.
  mutable std::uint64_t checkedAt_ = 0;  ///< the count of `moves` when `world_` was last checked
  mutable World world_;
  Object* parent_ = nullptr;
  mutable std::uint64_t worldStamp_ = 0;   ///< given anew each time `world_` is worked out
  mutable std::uint64_t parentStamp_ = 0;  ///< the parent's, when `world_` was worked out
  Vec3 localPosition_;
  Quat localRotation_;
  bool active_ = false;
  bool activeSelf_ = true;
  bool doomed_ = false;
  bool persistent_ = false;
  /// Its children are no longer in the order of their joining.
  bool childrenReordered_ = false;
  bool templateRoot_ = false;
  bool watchedHere_ = false;        ///< a component here overrides onMoved
  bool watchedBelow_ = false;       ///< the same, here or further down
  mutable bool worldStale_ = true;  ///< its own transform or its parent changed since
  bool scaled_ = false;             ///< `localScale_` is not one
  Vec3 localScale_{1};              ///< set only by `putLocalScale`
  int layer_ = 0;
  std::uint64_t methodMask_ = 0;  ///< of all components here
  /// Grows with each joining of a list of siblings, so that such a list, unless reordered, is
  /// sorted by it: two of thousands of roots are put in order without a search.
  std::uint64_t joined_ = 0;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Name tag_;
  std::string name_;
};

// Four cache lines, the first two of them all that most passes read.
static_assert(sizeof(Object) == 256);

}  // namespace skyrend
