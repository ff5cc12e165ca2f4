#pragma once

// Delayed calls and routines. Nothing outside this folder includes it.

#include <memory>
#include <queue>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

/// Delayed and repeating calls, and timed destruction.
class CallQueue {
 public:
  static CallQueue& instance();

  void schedule(Component& component, Name method, float delay, float period);
  void scheduleDestruction(Object& object, float delay);
  void runDue();

 private:
  struct Call {
    double due;
    std::uint64_t id;  ///< rises with each scheduling
    float period;      ///< 0 for a single call
    Ref<Entity> target;
    const Method* method;  ///< null: the target is an object to destroy

    bool operator>(const Call& other) const {
      return due != other.due ? due > other.due : id > other.id;
    }
  };

  void run(Call call);

  std::priority_queue<Call, std::vector<Call>, std::greater<>> calls_;
  std::vector<Call> fresh_;  ///< scheduled since the last pass began
  std::uint64_t lastId_ = 0;
};

/// Keeps the waiting routines and resumes them.
class RoutineRunner {
 public:
  static RoutineRunner& instance();

  void start(Component& owner, Routine routine, Name name);
  void stop(const Component& owner, Name name);
  void suspend(std::coroutine_handle<> waiting, Wait wait);
  void resumeAfterFrame();
  void resumeAfterStep();
  void dropEnded();

 private:
  struct Run {
    Routine routine;
    Ref<Component> owner;
    std::uint32_t epoch;
    Name name;
    std::coroutine_handle<> innermost;
    Wait::Kind waitsFor = Wait::Kind::Frame;
    double due = 0;
    std::int64_t suspendedInFrame = 0;
  };

  static bool alive(const Run& run);
  static bool dueThisFrame(const Run& run);
  void resume(Run& run);

  std::vector<std::unique_ptr<Run>> runs_;
  Run* current_ = nullptr;
};

}  // namespace skyrend
