#include "engine/scene/life_cycle.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/fetch_ahead.h"

namespace skyrend {
namespace {

/// Of a component that waits among the newcomers of a list.
constexpr std::uint32_t kWaiting = ~std::uint32_t{0};

/// What a callback of a component mostly reads: its own fields come after the base's.
constexpr std::size_t kComponentReach = 3 * 64;  // bytes

}  // namespace

void CallbackList::enlist(Component& component) {
  if (!(component.type_->callbacks & kind_) || (component.listedIn_ & kind_)) return;
  component.listedIn_ |= kind_;
  component.placeInLists_[index_] = kWaiting;
  newcomers_.push_back({component.rank_, &component});
}

void CallbackList::rejoin(Component& component) {
  if (!inRun_ || component.rank_ <= runningRank_) return enlist(component);
  if (!(component.type_->callbacks & kind_) || (component.listedIn_ & kind_)) return;
  component.listedIn_ |= kind_;
  component.placeInLists_[index_] = kWaiting;
  const auto ahead = joiners_.begin() + static_cast<std::ptrdiff_t>(nextJoiner_);
  const auto place =
      std::ranges::upper_bound(ahead, joiners_.end(), component.rank_, {}, &Entry::rank);
  joiners_.insert(place, {component.rank_, &component});
}

void CallbackList::remove(Component& component) {
  if (!(component.listedIn_ & kind_)) return;
  component.listedIn_ &= ~kind_;
  const auto isIt = [&](const Entry& entry) { return entry.component == &component; };
  // A place that holds it is its own, also within a run: only entries already visited are moved,
  // and their places are written as they are.
  const std::uint32_t place = component.placeInLists_[index_];
  if (place < entries_.size() && isIt(entries_[place])) {
    entries_[place].component = nullptr;
  } else if (const auto joiner = std::ranges::find_if(joiners_, isIt); joiner != joiners_.end()) {
    joiner->component = nullptr;
  } else if (std::erase_if(newcomers_, isIt) == 0) {
    // Admitted in this run and not yet visited, or behind newcomers that were admitted before it.
    for (Entry& entry : entries_) {
      if (isIt(entry)) entry.component = nullptr;
    }
  }
}

void CallbackList::admitNewcomers() {
  if (newcomers_.empty()) return;
  std::ranges::sort(newcomers_, {}, &Entry::rank);
  const auto firstNew = entries_.insert(entries_.end(), newcomers_.begin(), newcomers_.end());
  std::ranges::inplace_merge(entries_, firstNew, {}, &Entry::rank);
  newcomers_.clear();
}

void CallbackList::run() {
  admitNewcomers();
  inRun_ = true;
  runningRank_ = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // In a large battle most components have left the cache since their last turn.
    constexpr std::size_t kAhead = 6;
    if (i + kAhead < entries_.size()) fetchAhead(entries_[i + kAhead].component, kComponentReach);
    const Entry entry = entries_[i];
    if (nextJoiner_ != joiners_.size()) visitJoinersBefore(entry.rank);
    Component* component = entry.component;
    if (!component) continue;
    if (!component->running_) {
      component->listedIn_ &= ~kind_;
      continue;
    }
    // Written only when it changed: an unchanged place leaves the component's line clean, so
    // that a callback that only reads costs no write-back when the line leaves the cache.
    std::uint32_t& place = component->placeInLists_[index_];
    if (place != kept) place = static_cast<std::uint32_t>(kept);
    if (kept != i) entries_[kept] = entry;
    ++kept;
    runningRank_ = entry.rank;
    component->guarded([&] { (component->*callback_)(); });
  }
  visitJoinersBefore(std::numeric_limits<std::uint64_t>::max());
  entries_.resize(kept);
  keepJoiners();
  inRun_ = false;
}

void CallbackList::visitJoinersBefore(std::uint64_t rank) {
  // Not by reference: a callback may wake another, and the vector may grow under it.
  while (nextJoiner_ < joiners_.size() && joiners_[nextJoiner_].rank < rank) {
    const Entry joiner = joiners_[nextJoiner_++];
    Component* component = joiner.component;
    if (!component) continue;
    if (!component->running_) {
      component->listedIn_ &= ~kind_;
      joiners_[nextJoiner_ - 1].component = nullptr;
      continue;
    }
    runningRank_ = joiner.rank;
    component->guarded([&] { (component->*callback_)(); });
  }
}

void CallbackList::keepJoiners() {
  for (const Entry& joiner : joiners_) {
    if (joiner.component) newcomers_.push_back(joiner);
  }
  joiners_.clear();
  nextJoiner_ = 0;
}

LifeCycle& LifeCycle::instance() {
  static LifeCycle lifeCycle;
  return lifeCycle;
}

LifeCycle::~LifeCycle() { roots.clear(); }

void LifeCycle::unlist(Component& component) {
  for (CallbackList* list : {&steps, &frames, &lateFrames, &overlays}) list->remove(component);
}

CallbackList& LifeCycle::listOf(Callback callback) {
  switch (callback) {
    case kOnStep: return steps;
    case kOnFrame: return frames;
    case kOnLateFrame: return lateFrames;
    case kOnOverlay: return overlays;
    default: throw std::invalid_argument("no list holds the components of that callback");
  }
}

void LifeCycle::refresh(Object& object) {
  const bool active =
      object.activeSelf_ && (object.parent_ ? object.parent_->active_ : !object.templateRoot_);
  if (active == object.active_) return;

  // All flags change before the first callback, which may well change them again.
  std::vector<Component*> affected;
  setActiveBelow(object, active, affected);
  if (active) {
    wake(affected);
    return;
  }
  for (Component* component : affected) component->stopRoutines();
  for (Component* component : affected) {
    if (!component->object_->active_) disable(*component);
  }
}

void LifeCycle::refresh(Component& component) {
  create(component);
  if (component.enabled_) {
    enable(component);
  } else {
    disable(component);
  }
}

void LifeCycle::wakeTogether(const std::vector<Object*>& newRoots) {
  std::vector<Component*> affected;
  for (Object* root : newRoots) {
    if (root->activeSelf_) setActiveBelow(*root, true, affected);
  }
  wake(affected);
}

void LifeCycle::setActiveBelow(Object& object, bool active, std::vector<Component*>& affected) {
  object.active_ = active;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (const auto& child : object.children_) {
    if (child->activeSelf_) setActiveBelow(*child, active, affected);
  }
}

// Types of a lower order are wholly up before the next are created, so that a game component finds
// bodies and cameras working in its onCreate.
void LifeCycle::wake(std::vector<Component*>& components) {
  const auto order = [](const Component* component) { return component->type_->order; };
  if (!std::ranges::is_sorted(components, {}, order)) {
    std::ranges::stable_sort(components, {}, order);
  }
  for (auto first = components.begin(); first != components.end();) {
    const auto last = std::ranges::upper_bound(first, components.end(), order(*first), {}, order);
    for (auto each = first; each != last; ++each) create(**each);
    for (; first != last; ++first) enable(**first);
  }
}

void LifeCycle::create(Component& component) {
  if (component.created_ || component.ended_ || !component.object_->active_) return;
  component.created_ = true;
  component.guarded([&] { component.onCreate(); });
}

void LifeCycle::enable(Component& component) {
  if (component.running_ || component.ended_ || !component.enabled_) return;
  if (!component.object_->active_) return;
  component.running_ = true;
  if (component.started_ || !(component.type_->callbacks & kOnStart)) {
    enlist(component);
  } else {
    awaitingStart_.emplace_back(component);
  }
  component.guarded([&] { component.onEnable(); });
}

void LifeCycle::disable(Component& component) {
  if (!component.running_) return;
  component.running_ = false;
  component.guarded([&] { component.onDisable(); });
}

void LifeCycle::finish(Component& component) {
  if (component.ended_) return;
  disable(component);
  component.ended_ = true;
  if (component.created_) component.guarded([&] { component.onDestroy(); });
}

void LifeCycle::enlist(Component& component) {
  for (CallbackList* list : {&steps, &frames, &lateFrames, &overlays}) list->enlist(component);
}

void LifeCycle::runStarts() {
  while (!awaitingStart_.empty()) {
    auto batch = std::exchange(awaitingStart_, {});
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {}, [](Ref<Component> component) { return component->rank_; });
    for (const Ref<Component> component : batch) {
      if (component->started_ || !component->running_) continue;
      component->started_ = true;
      enlist(*component);
      component->guarded([&] { component->onStart(); });
    }
  }
}

void LifeCycle::collect(Object& object, std::vector<Component*>& components) {
  for (const auto& component : object.components_) {
    if (!component->ended_) components.push_back(component.get());
  }
  for (const auto& child : object.children_) collect(*child, components);
}

void LifeCycle::end(Object& object) {
  // A callback may add to the tree, or move a branch out of it and so save it.
  std::vector<Component*> components;
  for (collect(object, components); !components.empty(); collect(object, components)) {
    for (Component* component : components) {
      if (component->object_->isAtOrBelow(object)) disable(*component);
    }
    for (Component* component : components) {
      if (component->object_->isAtOrBelow(object)) {
        finish(*component);
      } else {
        enable(*component);
      }
    }
    components.clear();
  }
}

void LifeCycle::runRemovals() {
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    removeComponents();
    removeObjects();
  }
}

void LifeCycle::removeComponents() {
  for (const Ref<Component> component : std::exchange(doomedComponents, {})) {
    if (!component) continue;
    finish(*component);
    std::erase_if(component->object_->components_,
                  [gone = component.get()](const auto& owned) { return owned.get() == gone; });
  }
}

void LifeCycle::removeObjects() {
  const auto batch = std::exchange(doomedObjects, {});
  for (const Ref<Object> object : batch) {
    if (object) end(*object);
  }
  for (const Ref<Object> object : batch) {
    if (!object) continue;
    end(*object);
    if (object->parent_) {
      object->detach();
    } else {
      dropRoot(*object);
    }
  }
  closeGaps();
}

void LifeCycle::dropRoot(Object& root) {
  // Rounds expire oldest first, near the front of thousands of roots: erasing each would shift
  // all the rest, so it leaves a gap and the batch closes them all at once.
  const auto place = std::ranges::find(roots, &root, &std::unique_ptr<Object>::get);
  rootGaps_ = true;
  place->reset();
}

void LifeCycle::closeGaps() {
  if (std::exchange(rootGaps_, false)) std::erase(roots, nullptr);
}

}  // namespace skyrend
