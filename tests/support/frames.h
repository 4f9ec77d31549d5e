// Runs the engine's frames in a test, as the game's loop would: requests polled, then one frame of
// 1/60 s, with a little real time between so that loopback servers can answer.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "engine/core/frame.h"
#include "engine/core/task.h"
#include "platform/http.h"

namespace testenv {

inline void Frame(double seconds = 1.0 / 60) {
  platform::http::Poll();
  engine::frame::Run(seconds);
}

// False when the limit of real time passed first.
inline bool FramesUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(15)) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// What became of a task: its value, or the text of the exception that ended it.
template <class T>
struct Outcome {
  bool done = false;
  std::optional<T> value;
  std::optional<std::string> error;
};

namespace detail {
template <class T>
engine::Task<> Capture(engine::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
  try {
    outcome->value.emplace(co_await task);
  } catch (const std::exception& e) {
    outcome->error = e.what();
  }
  outcome->done = true;
}
inline engine::Task<> CaptureVoid(engine::Task<> task, std::shared_ptr<Outcome<std::monostate>> outcome) {
  try {
    co_await task;
    outcome->value.emplace();
  } catch (const std::exception& e) {
    outcome->error = e.what();
  }
  outcome->done = true;
}
}  // namespace detail

// Starts the task as the run's own; read the outcome once it is done.
template <class T>
std::shared_ptr<Outcome<T>> Start(engine::Task<T> task) {
  auto outcome = std::make_shared<Outcome<T>>();
  engine::Detach(detail::Capture(std::move(task), outcome));
  return outcome;
}
inline std::shared_ptr<Outcome<std::monostate>> Start(engine::Task<> task) {
  auto outcome = std::make_shared<Outcome<std::monostate>>();
  engine::Detach(detail::CaptureVoid(std::move(task), outcome));
  return outcome;
}

// Starts the task and runs frames until it has ended.
template <class T>
auto Run(engine::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
  auto outcome = Start(std::move(task));
  FramesUntil([&] { return outcome->done; }, limit);
  return *outcome;
}

}  // namespace testenv
