/*
 * Runs the frame loop, searches the one tree of objects, swaps scenes and tells the systems of
 * each phase. runFrame() goes from steps through frame and late-frame callbacks to settle(), where
 * removals and a requested load take place, so objects are not taken away in the middle of a pass.
 * Searches either walk down from the roots or filter a ready list and sort it into scene order.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/scene/clock.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace skyrend {
namespace {

// The entry owns the system. `slot` is the pointer through which theSystem() finds it, and
// shutDown() clears that pointer so that a later use makes a new system.
struct SystemEntry {
  std::unique_ptr<System> system;
  int order;
  System** slot;
};

std::vector<SystemEntry> systemsByAge;
std::vector<System*> systemsInOrder;
std::string sceneName;
std::optional<std::string> requestedScene;

template <class... Args>
void tellSystems(void (System::*event)(Args...), Args... args) {
  // A copy, since one system's work may be the first use of another.
  for (System* system : std::vector(systemsInOrder)) (system->*event)(args...);
}

bool visible(const Object& object, Search search) {
  return search == Search::All || object.active();
}

// Depth first, each object before its children. A match on the first name does not end the search
// if the rest is not found: for "Panel/Button", a Panel without a Button is passed over and the
// next Panel is tried.
Ref<Object> findFrom(Object& object, std::string_view first, std::string_view rest, Search search) {
  if (!visible(object, search)) return nullptr;
  if (object.name() == first) {
    const Ref<Object> found = rest.empty() ? Ref<Object>(object) : object.findChild(rest);
    if (found && visible(*found, search)) return found;
  }
  for (int i = 0; i < object.childCount(); ++i) {
    if (const Ref<Object> found = findFrom(object.child(i), first, rest, search)) return found;
  }
  return nullptr;
}

int depthOf(const Object* object) { return object ? depthOf(object->parent().get()) + 1 : 0; }

/// Whether `a` comes before `b` in the scene.
bool precedes(const Object* a, const Object* b) {
  const int deeper = depthOf(a) - depthOf(b);
  for (int i = 0; i < deeper; ++i) a = a->parent().get();
  for (int i = 0; i > deeper; --i) b = b->parent().get();
  // Now at equal depth, the two meet if one was the other's ancestor or both were the same object.
  // The ancestor comes first, and an object does not precede itself, as sorting requires.
  if (a == b) return deeper < 0;
  // Climbs until the two are siblings. Roots count as siblings, since the parents of both are
  // empty.
  while (a->parent() != b->parent()) {
    a = a->parent().get();
    b = b->parent().get();
  }
  return a->comesBefore(*b);
}

/// The lists are by age, which is mostly the order of the scene already.
template <class T, class ObjectOf>
void sortAsInScene(std::vector<T>& list, ObjectOf objectOf) {
  if (!std::ranges::is_sorted(list, precedes, objectOf)) {
    // Stable, so that components of one object keep their order in the list.
    std::ranges::stable_sort(list, precedes, objectOf);
  }
}

}  // namespace

bool Scene::precedes(const Object& a, const Object& b) { return skyrend::precedes(&a, &b); }

void System::adopt(std::unique_ptr<System> system, int order, System** slot) {
  *slot = system.get();
  // Equal orders keep the order of adoption: with 10, 20 and 20 present, a new 20 goes to index 3
  // and a new 10 to index 1.
  const auto earlier = std::ranges::count_if(
      systemsByAge, [&](const SystemEntry& entry) { return entry.order <= order; });
  systemsInOrder.insert(systemsInOrder.begin() + earlier, system.get());
  systemsByAge.push_back({std::move(system), order, slot});
}

Object& Scene::create(std::string name) {
  Object& object = Object::attach(Object::make(std::move(name)), nullptr);
  object.active_ = true;
  return object;
}

std::vector<Object*> Scene::roots() {
  std::vector<Object*> list;
  for (const auto& root : LifeCycle::instance().roots) {
    if (root) list.push_back(root.get());
  }
  return list;
}

std::vector<Object*> Scene::objects(Search search) {
  std::vector<Object*> list;
  for (const auto& root : LifeCycle::instance().roots) {
    if (root && visible(*root, search))
      std::ranges::copy(root->subtree(search), std::back_inserter(list));
  }
  return list;
}

Ref<Object> Scene::find(std::string_view path, Search search) {
  const std::size_t slash = path.find('/');
  // Only the first slash splits: "A/B/C" gives "A" and "B/C", and a path without a slash leaves
  // this empty.
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (const auto& root : LifeCycle::instance().roots) {
    if (!root) continue;
    if (const auto found = findFrom(*root, path.substr(0, slash), rest, search)) return found;
  }
  return nullptr;
}

Ref<Object> Scene::findTagged(Name tag, Search search) {
  const auto found = allTagged(tag, search);
  return found.empty() ? nullptr : found.front();
}

// The tag and instance lists are not walks from the roots, so a search for All must itself leave
// out what hangs below a template.
bool Scene::holds(Object& object, Search search) {
  return object.active_ || (search == Search::All && !object.root().templateRoot_);
}

std::vector<Ref<Object>> Scene::allTagged(Name tag, Search search) {
  std::vector<Ref<Object>> found;
  for (const Ref<Object> object : LifeCycle::instance().tagged) {
    if (object && object->tag_ == tag && holds(*object, search)) found.push_back(object);
  }
  sortAsInScene(found, &Ref<Object>::get);
  return found;
}

std::vector<Component*> Scene::instancesOf(const ComponentType* type, Search search) {
  std::vector<Component*> found;
  if (!type) return found;
  for (const Ref<Component> component : type->instances) {
    if (component && holds(*component->object_, search)) found.push_back(component.get());
  }
  sortAsInScene(found, &Component::object_);
  return found;
}

std::vector<Component*> Scene::findMatching(Object::Matcher matcher, Search search) {
  std::vector<Component*> found;
  for (const auto& root : LifeCycle::instance().roots) {
    if (root && visible(*root, search)) root->findBelow(matcher, search, &found);
  }
  return found;
}

void Scene::load(std::string name) { requestedScene = std::move(name); }

const std::string& Scene::name() { return sceneName; }

void Scene::shiftOrigin(Vec3 offset, LayerMask fixedLayers) {
  tellSystems(&System::onOriginShiftBegin, offset);
  // Moving the roots is enough, as children are placed relative to them.
  for (Object* root : roots()) {
    if (!(fixedLayers & layerBit(root->layer())))
      root->setLocalPosition(root->localPosition() + offset);
  }
  tellSystems(&System::onOriginShiftEnd, offset);
}

void Scene::runDueSteps() {
  LifeCycle& life = LifeCycle::instance();
  while (Clock::stepIsDue()) {
    // Whatever the previous step made gets its start before the next step runs.
    life.runStarts();
    ++Clock::steps_;
    Clock::inStep_ = true;
    tellSystems(&System::onStepBegin);
    life.steps.run();
    tellSystems(&System::onStepEnd);
    RoutineRunner::instance().resumeAfterStep();
    Clock::inStep_ = false;
  }
  tellSystems(&System::onStepsDone);
}

void Scene::runFrame() {
  LifeCycle& life = LifeCycle::instance();
  Clock::beginFrame();
  life.runStarts();
  tellSystems(&System::onFrameBegin);
  runDueSteps();
  // The steps may have made components, which must start before the frame callbacks. The call
  // after the routines does the same for the late-frame callbacks.
  life.runStarts();
  life.frames.run();
  CallQueue::instance().runDue();
  RoutineRunner::instance().resumeAfterFrame();
  life.runStarts();
  tellSystems(&System::onBeforeLateFrame);
  life.lateFrames.run();
  settle();
  tellSystems(&System::onFrameEnd);
}

void Scene::runFor(float seconds) {
  for (int i = roundToInt(seconds * Clock::kFramesPerSecond); i > 0; --i) runFrame();
}

void Scene::runOverlayPass() { LifeCycle::instance().overlays.run(); }

void Scene::settle() {
  LifeCycle::instance().runRemovals();
  // Follows the removals, so that routines whose owners have just gone are dropped in the same
  // pass.
  RoutineRunner::instance().dropEnded();
  // The request is cleared before the load begins, so one made while the new scene wakes is kept
  // for the next settle().
  if (requestedScene) loadNow(*std::exchange(requestedScene, std::nullopt));
}

void Scene::unload(bool everything) {
  // What the last callbacks of a scene make belongs to that scene too.
  for (bool found = true; found;) {
    found = false;
    for (Object* root : roots()) {
      if (root->persistent_ && !everything) continue;
      root->destroy();
      found = true;
    }
    LifeCycle::instance().runRemovals();
  }
  RoutineRunner::instance().dropEnded();
  tellSystems(&System::onSceneUnloaded);
  Resources::release(everything ? Lifetime::Program : Lifetime::Scene);
}

void Scene::loadNow(const std::string& name) {
  const Template source = Template::find("scenes/" + name);
  // Checked before anything is unloaded, so an unknown name leaves the present scene running.
  if (!source && name != "empty") {
    logError("there is no scene \"{}\"", name);
    return;
  }
  unload(false);
  returnFreeMemory();
  logInfo("scene {}", name);
  sceneName = name;
  Clock::sceneStart_ = Clock::precise();
  if (!source) return;

  // The file's top level stands for the scene itself. Its children wake together, as roots.
  try {
    const std::unique_ptr<Object> top = source.root().copyTree();
    std::vector<Object*> newRoots;
    for (auto& root : top->children_) newRoots.push_back(&Object::attach(std::move(root), nullptr));
    // Waking waits until all the new roots are attached, so the callbacks of one can already find
    // the others.
    LifeCycle::instance().wakeTogether(newRoots);
  } catch (const std::exception& failure) {
    logError("{}", failure.what());
  }
}

void Scene::shutDown() {
  unload(true);
  requestedScene.reset();
  sceneName.clear();
  while (!systemsByAge.empty()) {
    // Youngest first: a system that uses another in its constructor is adopted after it, and so
    // ends before it. The local keeps the system alive until it is out of the list and its slot is
    // null.
    const SystemEntry youngest = std::move(systemsByAge.back());
    systemsByAge.pop_back();
    std::erase(systemsInOrder, youngest.system.get());
    *youngest.slot = nullptr;
  }
  Clock::restart();
}

}  // namespace skyrend
