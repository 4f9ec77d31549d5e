#include "ads/ad_event.h"

#include <mutex>

#include "engine/core/task.h"

namespace Trevik::Ad {

struct AdEventHandle::Anchor {
  std::mutex mutex;
  IAdEvent* receiver = nullptr;  // written on the main thread only, under mutex
};

AdEventHandle::AdEventHandle(IAdEvent& receiver) : anchor_(std::make_shared<Anchor>()) {
  anchor_->receiver = &receiver;
}

void AdEventHandle::Detach() const {
  if (!anchor_) return;
  std::lock_guard lock(anchor_->mutex);
  anchor_->receiver = nullptr;
}

bool AdEventHandle::Empty() const {
  if (!anchor_) return true;
  std::lock_guard lock(anchor_->mutex);
  return anchor_->receiver == nullptr;
}

template <class F>
void AdEventHandle::Forward(F&& call) const {
  if (!anchor_) return;
  if (engine::IsMainThread()) {
    // Only the main thread writes the receiver, so it may read it without the lock; holding the lock
    // here would deadlock a handler that loads again and hears back at once.
    if (IAdEvent* receiver = anchor_->receiver) call(*receiver);
    return;
  }
  std::lock_guard lock(anchor_->mutex);
  if (IAdEvent* receiver = anchor_->receiver) call(*receiver);
}

void AdEventHandle::OnAdLoaded(const std::string& clientName) const {
  Forward([&](IAdEvent& r) { r.OnAdLoaded(clientName); });
}
void AdEventHandle::OnAdFailedToLoad() const {
  Forward([](IAdEvent& r) { r.OnAdFailedToLoad(); });
}
void AdEventHandle::OnAdOpening() const {
  Forward([](IAdEvent& r) { r.OnAdOpening(); });
}
void AdEventHandle::OnAdClosed() const {
  Forward([](IAdEvent& r) { r.OnAdClosed(); });
}
void AdEventHandle::OnAdRewarded() const {
  Forward([](IAdEvent& r) { r.OnAdRewarded(); });
}

}  // namespace Trevik::Ad
