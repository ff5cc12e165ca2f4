#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace skyrend {

/// A piece of behaviour on an object. Declare each class with COMPONENT(...) in its source file
/// (engine/content/registration.h).
class Component : public Entity {
 public:
  ~Component() override;

  // From the blocks of components of its size (component_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* place, std::size_t size);

  Object& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }
  std::string describe() const override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled on an active object: between onEnable and onDisable.
  bool running() const { return running_; }
  /// Removes this component alone, at the frame's end.
  void destroy();
  /// It will be gone at the frame's end, alone or with its object.
  bool doomed() const { return doomed_ || object_->doomed(); }

  // Shorthands for the same calls on its object.
  template <class T>
  Ref<T> get() const {
    return object_->get<T>();
  }
  template <class T>
  Ref<T> getBelow(Search search = Search::Active) const {
    return object_->getBelow<T>(search);
  }
  template <class T>
  Ref<T> getAbove() const {
    return object_->getAbove<T>();
  }
  template <class... Args>
  bool send(Name message, Args&&... args) const {
    return object_->send(message, std::forward<Args>(args)...);
  }
  template <class... Args>
  bool sendUp(Name message, Args&&... args) const {
    return object_->sendUp(message, std::forward<Args>(args)...);
  }
  template <class... Args>
  bool broadcast(Name message, Args&&... args) const {
    return object_->broadcast(message, std::forward<Args>(args)...);
  }

  // Delayed calls of its own MESSAGES. They stack, and go on while it is disabled or hidden.
  void callAfter(Name method, float delay);
  /// A period that is infinite or not positive gives one call.
  void repeat(Name method, float firstDelay, float period);
  void cancel(Name method);
  void cancelAll();
  bool isPending(Name method) const;

  /// Runs the routine up to its first wait. It ends with the component, or when the object is
  /// deactivated. The name, which a message gives by itself, is for `stop`.
  void start(Routine routine, Name name = {});
  void stop(Name routine);
  void stopRoutines() { ++routineEpoch_; }

  /// Calls one of its MESSAGES, whether or not the object is active. Arguments that do not fit, and
  /// what the method throws, are logged as errors.
  void call(const Method& method, Arguments args);
  /// Runs `work` and logs what it throws as an error of this component.
  template <class Work>
  void guarded(Work&& work) {
    try {
      work();
    } catch (const std::exception& failure) {
      report(failure);
    }
  }

  /// A field was written by name, by content or the driver: bring derived state up to date.
  virtual void onFieldsChanged() {}

 protected:
  /// Leaves the list of one callback that it overrides (kOnStep, kOnFrame, kOnLateFrame or
  /// kOnOverlay) until `wake` or its next enabling. A battle has thousands of components whose
  /// callback has nothing to do in most frames, and the list would fetch each of them in every
  /// frame only to learn that.
  void rest(Callback callback);
  /// Takes its place in that list again: in the list's run that is under way if the run has not
  /// yet passed its place, or else from the list's next run, which may be in this frame. It does
  /// nothing before the component has started or while it is not running.
  void wake(Callback callback);

  /// When its object is first active, even if the component is disabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Once, before its first frame or step, and after every creation of its scene or instance.
  virtual void onStart() {}
  virtual void onStep() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  /// After the scene is drawn: the place for labels and pictures in screen rectangles.
  virtual void onOverlay() {}
  virtual void onDisable() {}
  /// Only if onCreate ran.
  virtual void onDestroy() {}
  /// The transform of `source`, its object or an ancestor, was written. Called only while running;
  /// it should just take note.
  virtual void onMoved(Object& /*source*/) {}
  /// Its layer or its chain of ancestors changed. Reaches those that override onMoved.
  virtual void onRearranged() {}

 private:
  friend class CallQueue;
  friend class CallbackList;
  friend class LifeCycle;
  friend class Object;
  friend class RoutineRunner;
  friend class Scene;

  struct PendingCall {
    Name method;
    std::uint64_t id;
  };

  void report(const std::exception& failure) const;

  // What a callback list reads of each component in its run comes first, after the table of
  // virtual functions and the handle: a battle has tens of thousands of components, and a frame
  // fetches every line that the parts it reads span. The derived class's fields begin after 80.
  /// Its index in each callback list that it is in, so that it leaves them at once when freed.
  std::array<std::uint32_t, 4> placeInLists_{};
  unsigned listedIn_ = 0;  ///< of Callback
  bool enabled_ = true;
  bool running_ = false;
  bool created_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool ended_ = false;              ///< being torn down: it hears nothing more
  std::uint32_t routineEpoch_ = 0;  ///< routines of an earlier epoch have ended
  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t rank_ = 0;  ///< sorts callbacks: the type's order, then age
  /// Few components have any: a delayed call's entry is made on the heap.
  std::unique_ptr<std::vector<PendingCall>> pendingCalls_;
};

static_assert(sizeof(Component) == 80);

namespace detail {

/// A dynamic_cast that is made once for each class, since most components are not what is sought.
template <class T>
T* castComponent(Component& component) {
  enum Answer : char { kUnknown, kNo, kYes };
  static std::vector<Answer> answers;
  const auto number = static_cast<std::size_t>(component.type().number);
  if (number >= answers.size()) answers.resize(number + 1);
  if (answers[number] == kNo) return nullptr;
  T* cast = dynamic_cast<T*>(&component);
  answers[number] = cast ? kYes : kNo;
  return cast;
}

}  // namespace detail

template <class T>
bool Object::matches(Component& component) {
  if constexpr (std::is_final_v<T>) {
    return component.type_ == registeredType<T>;
  } else {
    return detail::castComponent<T>(component) != nullptr;
  }
}

template <class Listener, class Visit>
void Object::notify(Visit&& visit) {
  for (std::size_t i = 0, count = components_.size(); i < count && active_; ++i) {
    Component& component = *components_[i];
    auto* listener = detail::castComponent<Listener>(component);
    if (listener && !component.ended_) component.guarded([&] { visit(*listener); });
  }
}

}  // namespace skyrend
