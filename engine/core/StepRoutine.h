#pragma once
// StepRoutine: a C++20 coroutine owned by a behaviour. `co_await nextFrame();` resumes it in the
// next frame, after the ticks. It ends when it returns, when its behaviour is destroyed or when
// its object is deactivated.
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

class StepRoutine {
 public:
  struct promise_type {
    std::exception_ptr error;
    StepRoutine get_return_object() { return StepRoutine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  StepRoutine() = default;
  explicit StepRoutine(Handle h) : handle_(h) {}
  StepRoutine(StepRoutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  StepRoutine& operator=(StepRoutine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  StepRoutine(const StepRoutine&) = delete;
  StepRoutine& operator=(const StepRoutine&) = delete;
  ~StepRoutine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs the routine up to its next yield; rethrows what the step threw.
  void step() {
    if (done()) return;
    handle_.resume();
    if (auto e = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(e);
  }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_{};
};

// Awaitable: suspend until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};
inline NextFrame nextFrame() { return {}; }

}  // namespace eng
