/*
 * Runs work later: named calls and destructions after a delay, and coroutines that wait for a
 * frame, a step or a time. CallQueue orders calls by due time and treats one as cancelled when its
 * id is gone from the component's pending list. RoutineRunner resumes a routine, and a Wait inside
 * it reports back through suspend(), which records on the current run when to go on.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/clock.h"

namespace skyrend {
namespace {

// Delays are floats: 0.1f must still be due in the sixth frame.
constexpr double kSlack = 1e-4;

}  // namespace

CallQueue& CallQueue::instance() {
  static CallQueue queue;
  return queue;
}

void CallQueue::schedule(Component& component, Name method, float delay, float period) {
  const Method* found = component.type().findMethod(method);
  if (!found) {
    logError("{}: \"{}\" is not among its MESSAGES", component.describe(), method.view());
    return;
  }
  auto& pending = component.pendingCalls_;
  if (!pending) pending = std::make_unique<std::vector<Component::PendingCall>>();
  pending->push_back({method, ++lastId_});
  // A zero, negative, infinite or NaN period means a single call.
  const bool repeats = period > 0 && std::isfinite(period);
  // New calls stay out of the queue until the next pass, so a method that reschedules itself
  // without delay cannot keep runDue() looping.
  fresh_.push_back(
      {Clock::precise() + std::fmax(delay, 0.f), lastId_, repeats ? period : 0, component, found});
}

void CallQueue::scheduleDestruction(Object& object, float delay) {
  fresh_.push_back({Clock::precise() + std::fmax(delay, 0.f), ++lastId_, 0, object, nullptr});
}

void CallQueue::runDue() {
  if (Clock::delta() == 0) return;
  for (const Call& call : fresh_) calls_.push(call);
  fresh_.clear();
  while (!calls_.empty() && calls_.top().due <= Clock::precise() + kSlack) {
    const Call call = calls_.top();
    calls_.pop();
    if (call.target) run(call);
  }
}

void CallQueue::run(Call call) {
  if (!call.method) {
    static_cast<Object&>(*call.target).destroy();
    return;
  }
  auto& component = static_cast<Component&>(*call.target);
  if (!component.pendingCalls_) return;  // cancelled
  auto& pending = *component.pendingCalls_;
  const auto entry = std::ranges::find(pending, call.id, &Component::PendingCall::id);
  if (entry == pending.end()) return;  // cancelled
  if (call.period > 0) {
    // Counted from the last due time, so lateness does not add up: due at 1.0 with a period of 0.5
    // gives 1.5, even if the call ran at 1.01. The lower bound makes the due time advance even for
    // a tiny period.
    call.due += std::max<double>(call.period, kSlack);
    calls_.push(call);
  } else {
    pending.erase(entry);
  }
  component.call(*call.method, {});
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  RoutineRunner::instance().suspend(waiting, *this);
}

RoutineRunner& RoutineRunner::instance() {
  static RoutineRunner runner;
  return runner;
}

void RoutineRunner::start(Component& owner, Routine routine, Name name) {
  if (!owner.object().active()) {
    logWarning("{}: a routine cannot start on an inactive object", owner.describe());
    return;
  }
  // Read before the move below, which leaves `routine` without its handle.
  const std::coroutine_handle<> handle = routine.handle();
  runs_.push_back(
      std::make_unique<Run>(Run{std::move(routine), owner, owner.routineEpoch_, name, handle}));
  resume(*runs_.back());
}

void RoutineRunner::stop(const Component& owner, Name name) {
  for (const auto& run : runs_) {
    // This only marks the run as ended. A routine may stop itself, so its coroutine must last
    // until dropEnded().
    if (run->owner.get() == &owner && run->name == name) run->owner = nullptr;
  }
}

void RoutineRunner::suspend(std::coroutine_handle<> waiting, Wait wait) {
  const double now = wait.kind == Wait::Kind::RealTime ? Clock::unscaled() : Clock::precise();
  // The waiting coroutine may be one that the routine awaits, and resume() must go straight back
  // to that one.
  current_->innermost = waiting;
  current_->waitsFor = wait.kind;
  current_->due = now + wait.duration;
  current_->suspendedInFrame = Clock::frameCount();
}

bool RoutineRunner::alive(const Run& run) {
  return run.owner && run.owner->routineEpoch_ == run.epoch && !run.routine.handle().done();
}

bool RoutineRunner::dueThisFrame(const Run& run) {
  if (run.suspendedInFrame == Clock::frameCount()) return false;
  switch (run.waitsFor) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return run.due <= Clock::precise() + kSlack;
    case Wait::Kind::RealTime: return run.due <= Clock::unscaled() + kSlack;
    case Wait::Kind::Step: return false;
  }
  return false;
}

void RoutineRunner::resume(Run& run) {
  Component& owner = *run.owner;
  // Put back afterwards, since a routine may start another, whose resume() then nests in this one.
  Run* const outer = std::exchange(current_, &run);
  run.innermost.resume();
  current_ = outer;
  // An exception that ended the routine was stored in its promise; await_resume() throws it again
  // inside the owner's guarded().
  if (run.routine.handle().done()) owner.guarded([&] { run.routine.await_resume(); });
}

void RoutineRunner::resumeAfterFrame() {
  // With the count taken first, routines started during this pass are left for a later one.
  // Indices stay valid when runs_ grows.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (dueThisFrame(*runs_[i]) && alive(*runs_[i])) resume(*runs_[i]);
  }
}

void RoutineRunner::resumeAfterStep() {
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (runs_[i]->waitsFor == Wait::Kind::Step && alive(*runs_[i])) resume(*runs_[i]);
  }
}

void RoutineRunner::dropEnded() {
  std::erase_if(runs_, [](const auto& run) { return !alive(*run); });
}

}  // namespace skyrend
