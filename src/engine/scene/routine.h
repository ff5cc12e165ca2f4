#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace skyrend {

/// What a routine waits for.
struct Wait {
  enum class Kind { GameTime, RealTime, Frame, Step };
  Kind kind = Kind::Frame;
  float duration = 0;  ///< s

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

inline Wait nextFrame() { return {}; }
inline Wait nextStep() { return {Wait::Kind::Step}; }
/// Of game time; 0 yields one frame.
inline Wait seconds(float duration) {
  return duration > 0 ? Wait{Wait::Kind::GameTime, duration} : nextFrame();
}
/// Goes on while the game is paused.
inline Wait realSeconds(float duration) { return {Wait::Kind::RealTime, duration}; }

/// A resumable routine. Run one with `Component::start`, by a message to a method that returns one,
/// or by `co_await` from another. Its parameters must be values: it outlives the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle done) const noexcept {
      return done.promise().caller;
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

  bool await_ready() const { return false; }
  Handle await_suspend(std::coroutine_handle<> caller) const {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace skyrend
