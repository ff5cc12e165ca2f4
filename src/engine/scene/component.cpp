/*
 * Components change their own flags here and hand the rest to shared services: the life cycle runs
 * callbacks and removals, the queue delayed calls, the runner routines. Calls by name run guarded,
 * so that a throwing method is logged and does not stop its caller.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/component_pool.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scheduler.h"

namespace skyrend {

Component::~Component() {
  // The callback lists hold plain pointers, so a listed component must leave them before its place
  // is given to another.
  if (listedIn_ != 0) LifeCycle::instance().unlist(*this);
}

void* Component::operator new(std::size_t size) { return ComponentPool::take(size); }

// The destructor is virtual, so the size is that of the derived class, the same that was asked
// for, and the place goes back where it came from.
void Component::operator delete(void* place, std::size_t size) { ComponentPool::give(place, size); }

std::string Component::describe() const { return object_->describe() + ":" + type_->name.str(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before its creation the switch is only noted: the scene will come to it in its turn.
  if (created_) LifeCycle::instance().refresh(*this);
}

void Component::destroy() {
  // The flag lets a component into the removal list once, however often this is called.
  if (!std::exchange(doomed_, true)) LifeCycle::instance().doomedComponents.emplace_back(this);
}

void Component::rest(Callback callback) { LifeCycle::instance().listOf(callback).remove(*this); }

void Component::wake(Callback callback) {
  // One whose onStart is still to come stays out: it is enlisted just before that call, so no
  // frame or step reaches it earlier.
  const bool startedIfItMust = started_ || !(type_->callbacks & kOnStart);
  if (running_ && startedIfItMust) LifeCycle::instance().listOf(callback).rejoin(*this);
}

// A period of 0 makes it a single call.
void Component::callAfter(Name method, float delay) { repeat(method, delay, 0); }

void Component::repeat(Name method, float firstDelay, float period) {
  CallQueue::instance().schedule(*this, method, firstDelay, period);
}

void Component::cancel(Name method) {
  if (!pendingCalls_) return;
  std::erase_if(*pendingCalls_, [&](const PendingCall& call) { return call.method == method; });
}

void Component::cancelAll() {
  if (pendingCalls_) pendingCalls_->clear();
}

bool Component::isPending(Name method) const {
  return pendingCalls_ &&
         std::ranges::find(*pendingCalls_, method, &PendingCall::method) != pendingCalls_->end();
}

void Component::start(Routine routine, Name name) {
  RoutineRunner::instance().start(*this, std::move(routine), name);
}

void Component::stop(Name routine) { RoutineRunner::instance().stop(*this, routine); }

void Component::call(const Method& method, Arguments args) {
  guarded([&] {
    // False means that the arguments did not convert and the method did not run.
    if (method.call(method, *this, args)) return;
    logError("{}: \"{}\" does not take {}", describe(), method.name.view(),
             Value(Values(args.begin(), args.end())).describe());
  });
}

void Component::report(const std::exception& failure) const {
  logError("{}: {}", describe(), failure.what());
}

}  // namespace skyrend
