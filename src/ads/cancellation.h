// Cancellation of the ad players' waits: a source cancels, and a wait that holds its token fails with
// OperationCanceled at its next check. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/task.h"

namespace Trevik::Ad {

class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
  bool IsCancellationRequested() const { return flag_ && *flag_; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
  }

 private:
  std::shared_ptr<const bool> flag_;
};

class CancellationSource {
 public:
  CancellationSource() : flag_(std::make_shared<bool>(false)) {}
  CancellationToken Token() const { return CancellationToken(flag_); }
  void Cancel() const { *flag_ = true; }
  bool IsCancellationRequested() const { return *flag_; }

 private:
  std::shared_ptr<bool> flag_;
};

// One frame; fails when the token was cancelled meanwhile.
engine::Task<> NextFrame(CancellationToken token);
// Checks at once and then once a frame; ends when the condition is false, fails when the token is
// cancelled.
engine::Task<> WaitWhile(std::function<bool()> condition, CancellationToken token);

}  // namespace Trevik::Ad
