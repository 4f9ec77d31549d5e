/*
 * Both waits check the token before and after a frame; in WaitWhile that check comes first, so
 * cancellation wins over a condition that has just ended.
 */
#include "ads/cancellation.h"

namespace Trevik::Ad {

engine::Task<> NextFrame(CancellationToken token) {
  token.ThrowIfCancellationRequested();
  co_await engine::NextFrame();
  token.ThrowIfCancellationRequested();
}

engine::Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
  while (true) {
    token.ThrowIfCancellationRequested();
    if (!condition()) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace Trevik::Ad
