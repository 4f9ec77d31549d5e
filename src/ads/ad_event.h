// What an ad client reports to the player that asked for its last load, and the handle through which
// the client reaches that player from the network's thread.
#pragma once

#include <memory>
#include <string>

namespace Trevik::Ad {

class IAdEvent {
 public:
  virtual ~IAdEvent() = default;
  virtual void OnAdLoaded(const std::string& clientName) = 0;
  virtual void OnAdFailedToLoad() = 0;
  virtual void OnAdOpening() = 0;
  virtual void OnAdClosed() = 0;
  virtual void OnAdRewarded() = 0;
};

// A client keeps this in place of the player itself: the player may be destroyed while the network
// still has events of its ad to deliver, and once it has detached, they go nowhere. Calls on the main
// thread go straight through; calls from another thread wait while the player is being detached.
class AdEventHandle {
 public:
  AdEventHandle() = default;
  explicit AdEventHandle(IAdEvent& receiver);

  // Main thread: no call reaches the receiver after this returns.
  void Detach() const;
  bool Empty() const;
  bool operator==(const AdEventHandle& other) const { return anchor_ == other.anchor_; }

  void OnAdLoaded(const std::string& clientName) const;
  void OnAdFailedToLoad() const;
  void OnAdOpening() const;
  void OnAdClosed() const;
  void OnAdRewarded() const;

 private:
  struct Anchor;
  template <class F>
  void Forward(F&& call) const;
  std::shared_ptr<Anchor> anchor_;
};

}  // namespace Trevik::Ad
