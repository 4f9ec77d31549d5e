/*
 * Drives coroutines by listing suspended handles and resuming each when its wait is over.
 * StartRoot runs a task to its first wait; RegisterWait files that wait under the root found in
 * the promise, and RunWaits or RunEndOfFrame later passes it to Resume. Settle then looks at the
 * outermost root and lets Finish free a frame that is done or cancelled. WhenAll gives its
 * children roots that point to the waiting task's root, so cancelling that one stops them too.
 * Only the post queue is guarded by a lock.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {
namespace detail {

// Shared record of one running chain of awaited tasks. It can outlive the coroutine frame, so a
// queued wait can still read the cancelled flag after the frame is gone. Only a root without a
// parent has top and promise set.
struct TaskRoot {
  std::coroutine_handle<> top;
  PromiseBase* promise = nullptr;
  Ref<Component> owner;
  OwnerKind kind = OwnerKind::Detached;
  std::shared_ptr<TaskRoot> parent;
  bool cancelled = false;
  bool finished = false;
  int running = 0;
};

namespace {

// The handle is the innermost suspended coroutine, not the root's top; when it ends, its final
// awaiter continues the task that awaited it.
struct Wait {
  std::shared_ptr<TaskRoot> root;
  std::coroutine_handle<> handle;
  WaitKind kind;
  double until;
  std::function<bool()> condition;
  std::int64_t frame;
};

struct Scheduler {
  std::vector<Wait> waits;
  std::vector<Wait> endOfFrame;
  std::mutex postMutex;
  std::vector<std::function<void()>> posts;
  // The thread whose call first creates the scheduler counts as the main one.
  std::thread::id mainThread = std::this_thread::get_id();

  // The end of the run: tasks still waiting (detached ones, such as endless loops) are dropped with
  // their locals, as the end of an owner drops its tasks.
  ~Scheduler() {
    for (std::vector<Wait>* list : {&waits, &endOfFrame})
      for (Wait& wait : *list) {
        TaskRoot* root = wait.root.get();
        // Child roots are skipped because their frames belong to the WhenAll that started them.
        // The finished check stops a second wait of the same root from destroying its frame twice.
        if (!root || root->parent || root->finished || !root->top) continue;
        root->finished = true;
        std::exchange(root->top, {}).destroy();
      }
  }
};

Scheduler& Sched() {
  static Scheduler scheduler;
  return scheduler;
}

// Deactivating the node ends only Routine roots; a Task root goes on until its component is gone
// or its node is being destroyed.
bool OwnerGone(const TaskRoot& root) {
  if (root.kind == OwnerKind::Detached) return false;
  Component* owner = root.owner.get();
  if (!owner || owner->node().IsDestroying()) return true;
  if (root.kind == OwnerKind::Routine && !owner->node().ActiveInHierarchy()) return true;
  return false;
}

void Finish(TaskRoot& root) {
  if (root.finished) return;
  root.finished = true;
  // The error lives in the promise, inside the frame, so it has to be reported before the frame is
  // destroyed below.
  if (root.promise && root.promise->error && !root.parent) {
    try {
      std::rethrow_exception(root.promise->error);
    } catch (const std::exception& e) {
      log::Error("A task ended with an error: {}", e.what());
    } catch (...) {
      log::Error("A task ended with an unknown error");
    }
  }
  if (root.top && !root.parent) root.top.destroy();
  root.top = {};
  if (Component* owner = root.owner.get()) owner->ForgetRoot(&root);
}

// After a resume returns: the root may have finished, or been cancelled while it ran.
void Settle(const std::shared_ptr<TaskRoot>& root) {
  if (root->running > 0 || root->finished) return;
  if (root->parent) return;  // owned by the awaiting WhenAll
  // Tested before cancelled, so a task that is cancelled during its last step still has its error
  // logged.
  if (root->top && root->top.done()) {
    Finish(*root);
  } else if (root->cancelled) {
    root->promise = nullptr;  // its error, if any, dies with it
    Finish(*root);
  }
}

void Resume(const Wait& wait) {
  auto root = wait.root;
  ++root->running;
  try {
    wait.handle.resume();
  } catch (const std::exception& e) {
    log::Error("A task step threw: {}", e.what());
  } catch (...) {
    log::Error("A task step threw an unknown error");
  }
  --root->running;
  // The top-level root of this chain decides what happens next.
  auto top = root;
  while (top->parent) top = top->parent;
  Settle(top);
}

}  // namespace

bool IsCancelled(const std::shared_ptr<TaskRoot>& root) {
  for (TaskRoot* r = root.get(); r; r = r->parent.get()) {
    if (r->cancelled) return true;
    if (!r->parent && OwnerGone(*r)) {
      // Recorded for good: a routine found on an inactive node stays cancelled even if the node
      // becomes active again.
      r->cancelled = true;
      return true;
    }
  }
  return false;
}

void RegisterWait(const std::shared_ptr<TaskRoot>& root, std::coroutine_handle<> h, WaitKind kind,
                  double amount, std::function<bool()> condition) {
  auto& s = Sched();
  double until = 0;
  if (kind == WaitKind::ScaledSeconds) until = Time::Scaled() + amount;
  if (kind == WaitKind::RealSeconds) until = Time::Realtime() + amount;
  // The deadline is absolute: waiting 0.5 seconds from time 2.0 stores 2.5. The frame number keeps
  // timed waits from resuming in the frame that registered them.
  Wait wait{root, h, kind, until, std::move(condition), Time::FrameCount()};
  if (!root) {
    log::Error("A task waited without being started; it will never resume");
    return;
  }
  if (kind == WaitKind::EndOfFrame)
    s.endOfFrame.push_back(std::move(wait));
  else
    s.waits.push_back(std::move(wait));
}

void StartRoot(std::coroutine_handle<> top, PromiseBase& promise, Component* owner, OwnerKind kind) {
  auto root = std::make_shared<TaskRoot>();
  root->top = top;
  root->promise = &promise;
  root->owner = owner;
  // Without an owner the kind must be Detached, or OwnerGone would take the null owner for a
  // destroyed one and cancel the task at its first wait.
  root->kind = owner ? kind : OwnerKind::Detached;
  promise.root = root;
  if (owner) {
    if (root->kind == OwnerKind::Routine && !owner->node().ActiveInHierarchy()) {
      log::Warning("A routine was started on the inactive node '{}'; it does not run", owner->node().Name());
      top.destroy();
      return;
    }
    // Handed to the owner before the first step, which may already finish the task.
    owner->KeepRoot(root);
  }
  Resume(Wait{root, top, WaitKind::NextFrame, 0, nullptr, 0});
}

std::shared_ptr<TaskRoot> MakeChildRoot(const std::shared_ptr<TaskRoot>& parent) {
  auto root = std::make_shared<TaskRoot>();
  root->parent = parent;
  return root;
}

void CancelRoot(const std::shared_ptr<TaskRoot>& root) {
  // A root that is in the middle of a step is only marked here; Settle frees it once the running
  // count is back to zero.
  root->cancelled = true;
  Settle(root);
}

}  // namespace detail

Task<> Frames(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
}

namespace {
struct JoinState {
  int left = 0;
  std::exception_ptr error;
};

// Catches the child's error so that the count drops either way, and keeps only the first one for
// WhenAll to rethrow.
Task<> RunChild(Task<> task, std::shared_ptr<JoinState> state) {
  try {
    co_await task;
  } catch (...) {
    if (!state->error) state->error = std::current_exception();
  }
  --state->left;
}

// Starts the children from inside await_suspend, because that is where the waiting coroutine's
// handle, and through it the root, can be reached.
struct ChildStarter {
  std::vector<Task<>>* children;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    for (auto& child : *children) {
      auto handle = child.Release();
      // Wrapped again so the vector inside WhenAll's frame still owns the child and destroys it
      // along with that frame.
      child = Task<>(handle);
      auto root = detail::MakeChildRoot(h.promise().root);
      handle.promise().root = root;
      ++root->running;
      handle.resume();
      --root->running;
    }
    // False resumes WhenAll at once, after each child has run to its first wait or its end.
    return false;
  }
  void await_resume() const noexcept {}
};
}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
  auto state = std::make_shared<JoinState>();
  std::vector<Task<>> children;
  children.reserve(tasks.size());
  state->left = static_cast<int>(tasks.size());
  for (auto& task : tasks) children.push_back(RunChild(std::move(task), state));
  co_await ChildStarter{&children};
  // With three tasks, one of which ends without waiting, left is 2 here and the condition is
  // polled until it reaches 0. An empty list passes at once.
  co_await Until([state] { return state->left == 0; });
  if (state->error) std::rethrow_exception(state->error);
}

void Detach(Task<> task) { detail::Start(std::move(task), nullptr, detail::OwnerKind::Detached); }

void PostToMain(std::function<void()> fn) {
  auto& s = detail::Sched();
  std::lock_guard lock(s.postMutex);
  s.posts.push_back(std::move(fn));
}

bool IsMainThread() { return std::this_thread::get_id() == detail::Sched().mainThread; }

namespace tasks {

void DrainPosts() {
  auto& s = detail::Sched();
  std::vector<std::function<void()>> posts;
  {
    std::lock_guard lock(s.postMutex);
    // Taken out under the lock but run without it, so a posted call may itself post; that one runs
    // at the next drain.
    posts.swap(s.posts);
  }
  for (auto& fn : posts) {
    try {
      fn();
    } catch (const std::exception& e) {
      log::Error("A posted call threw: {}", e.what());
    }
  }
}

void RunWaits() {
  auto& s = detail::Sched();
  std::vector<detail::Wait> current;
  // Resumed tasks add new waits to the emptied list, so they are not visited in this pass and
  // cannot disturb the loop.
  current.swap(s.waits);
  std::int64_t frame = Time::FrameCount();
  for (std::size_t i = 0; i < current.size(); ++i) {
    auto& wait = current[i];
    // Must come before the handle is used, since a cancelled task's frame may already be
    // destroyed.
    if (detail::IsCancelled(wait.root)) {
      auto top = wait.root;
      while (top->parent) top = top->parent;
      detail::Settle(top);
      continue;
    }
    bool ready = false;
    switch (wait.kind) {
      case detail::WaitKind::NextFrame:
        ready = frame > wait.frame;
        break;
      case detail::WaitKind::ScaledSeconds:
        // The small tolerance keeps rounding in the summed time from delaying the resume by a
        // frame.
        ready = frame > wait.frame && Time::Scaled() >= wait.until - 1e-9;
        break;
      case detail::WaitKind::RealSeconds:
        ready = frame > wait.frame && Time::Realtime() >= wait.until - 1e-9;
        break;
      case detail::WaitKind::Until: {
        try {
          ready = wait.condition();
        } catch (const std::exception& e) {
          log::Error("A wait condition threw: {}", e.what());
          wait.root->cancelled = true;
          continue;
        }
        break;
      }
      case detail::WaitKind::EndOfFrame:
        ready = true;
        break;
    }
    if (ready)
      detail::Resume(wait);
    else
      s.waits.push_back(std::move(wait));
  }
}

void RunEndOfFrame() {
  auto& s = detail::Sched();
  std::vector<detail::Wait> current;
  // A loop that waits for the end of the frame again lands in the emptied list, so it runs once
  // per call.
  current.swap(s.endOfFrame);
  for (auto& wait : current) {
    if (detail::IsCancelled(wait.root)) continue;
    detail::Resume(wait);
  }
}

std::size_t WaitingCount() {
  auto& s = detail::Sched();
  return s.waits.size() + s.endOfFrame.size();
}

}  // namespace tasks
}  // namespace engine

namespace engine {
void Component::CancelRoots(bool routinesOnly) {
  // Iterates a copy because cancelling can reach Finish, which calls ForgetRoot on this component
  // during the loop.
  auto roots = roots_;
  for (auto& root : roots) {
    if (routinesOnly && root->kind != detail::OwnerKind::Routine) continue;
    detail::CancelRoot(root);
  }
}
}  // namespace engine
