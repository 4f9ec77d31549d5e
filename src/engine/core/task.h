// Tasks: one coroutine type for every timed sequence, with an owner that bounds its life.
//
// A Task does nothing until it is awaited or started; it then runs up to its first wait inside that
// call. Waits resume at fixed points of the frame. When the owner ends (a routine's node is
// deactivated or destroyed, a task's component destroyed), the task is dropped at its wait and its
// locals are destroyed; the rest of the step that is running still finishes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

class Component;

namespace detail {

struct TaskRoot;

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  std::shared_ptr<TaskRoot> root;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      auto& promise = h.promise();
      if (promise.continuation) return promise.continuation;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};

// Registers a suspended coroutine with the scheduler.
enum class WaitKind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until };
void RegisterWait(const std::shared_ptr<TaskRoot>& root, std::coroutine_handle<> h, WaitKind kind,
                  double amount, std::function<bool()> condition);

// Starts a top-level task under an owner; see Component::StartRoutine and friends.
enum class OwnerKind { Routine, Task, Detached };
void StartRoot(std::coroutine_handle<> top, PromiseBase& promise, Component* owner, OwnerKind kind);

// Takes a task's frame and starts it as a top-level task.
template <class T>
void Start(T task, Component* owner, OwnerKind kind) {
  auto handle = task.Release();
  if (handle) StartRoot(handle, handle.promise(), owner, kind);
}

std::shared_ptr<TaskRoot> MakeChildRoot(const std::shared_ptr<TaskRoot>& parent);
bool IsCancelled(const std::shared_ptr<TaskRoot>& root);

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task;

template <class T>
struct TaskPromise : detail::PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct TaskPromise<void> : detail::PromiseBase {
  Task<void> get_return_object();
  void return_void() {}
};

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Awaiting a task runs it as part of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    handle_.promise().continuation = parent;
    handle_.promise().root = parent.promise().root;
    return handle_;
  }
  T await_resume() {
    if (!handle_) throw std::logic_error("awaited an empty task");
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    if constexpr (!std::is_void_v<T>) {
      auto& value = handle_.promise().value;
      if (!value) throw std::logic_error("a task ended without its value");
      return std::move(*value);
    }
  }

  // For the scheduler: gives up the frame.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> condition;
  explicit WaitAwaiter(WaitKind k, double a = 0, std::function<bool()> c = nullptr)
      : kind(k), amount(a), condition(std::move(c)) {}
  bool await_ready() const { return kind == WaitKind::Until && condition && condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    RegisterWait(h.promise().root, h, kind, amount, std::move(condition));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for the next frame's task step.
inline detail::WaitAwaiter NextFrame() { return detail::WaitAwaiter(detail::WaitKind::NextFrame); }
// Waits for the end of this frame (after drawing).
inline detail::WaitAwaiter EndOfFrame() { return detail::WaitAwaiter(detail::WaitKind::EndOfFrame); }
// Waits on the scaled frame time; resumes no earlier than the next frame.
inline detail::WaitAwaiter Seconds(double seconds) {
  return detail::WaitAwaiter(detail::WaitKind::ScaledSeconds, seconds);
}
// Waits on real time, unaffected by the time scale.
inline detail::WaitAwaiter RealSeconds(double seconds) {
  return detail::WaitAwaiter(detail::WaitKind::RealSeconds, seconds);
}
// Waits until the condition holds; checked at once, then at every frame's task step.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
  return detail::WaitAwaiter(detail::WaitKind::Until, 0, std::move(condition));
}
// Waits the given number of frames.
Task<> Frames(int count);

template <class T>
Task<> Discard(Task<T> task) {
  co_await task;
}

// Runs the tasks side by side and resumes when all are done; the first error is rethrown.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... T>
Task<> WhenAll(Task<T>... tasks) {
  std::vector<Task<>> list;
  (list.push_back(Discard(std::move(tasks))), ...);
  return WhenAll(std::move(list));
}

// A task that belongs to the run, not to any object: it must hold only values and Refs.
void Detach(Task<> task);

// Calls fn on the main thread at the start of the next frame. Safe from any thread.
void PostToMain(std::function<void()> fn);
bool IsMainThread();

// A wait whose completion comes from elsewhere (a network answer, an ad callback): the task
// resumes at the next task step after Set is called; Set from another thread goes through PostToMain.
template <class T>
class Completion {
 public:
  struct State {
    std::optional<T> value;
  };
  Completion() : state_(std::make_shared<State>()) {}
  void Set(T value) const { state_->value = std::move(value); }
  bool IsSet() const { return state_->value.has_value(); }
  Task<T> Wait() const {
    auto state = state_;
    co_await Until([state] { return state->value.has_value(); });
    std::optional<T>& value = state->value;
    if (!value) throw std::logic_error("a completion was awaited past its value");
    co_return std::move(*value);
  }

 private:
  std::shared_ptr<State> state_;
};

namespace tasks {
// The frame loop's steps.
void RunWaits();
void RunEndOfFrame();
void DrainPosts();
// For tests: number of tasks waiting.
std::size_t WaitingCount();
}  // namespace tasks

}  // namespace engine
