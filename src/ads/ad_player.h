// What the two ad players share: one client at a time for their spot, its preload, and the sequence
// of a show request (load, wait while it loads, show) with its watch that gives up after 30 seconds of
// frame time. How a request ends is the player's own: it says so in CloseRequest and FailRequest.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_invoker.h"
#include "ads/cancellation.h"

namespace Trevik::Ad {

class AdPlayer : public AdInvoker {
 public:
  static constexpr float timeOut = 30;  // seconds of frame time

  // spot is the one preloaded at start-up and after every close or failure.
  explicit AdPlayer(int spot) : preloadSpot_(spot) {}

  void Initialize() { Load(); }
  // Starts a load for the preloaded spot unless the player's client is loading or loaded already.
  void Load();

  void OnAdLoaded(const std::string& clientName) override;
  void OnAdFailedToLoad() override;
  void OnAdClosed() override;

  const std::shared_ptr<AdClientBase>& adClient() const { return adClient_; }
  bool isTimeOut() const { return isTimeOut_; }

 protected:
  static bool LoadingOrLoaded(const AdClientBase& client);

  // Starts the show sequence and its watch on client. With waitForLoad the request waits for a load
  // that is under way; without, only an ad that was loaded already is shown.
  void StartRequest(std::shared_ptr<AdClientBase> client, bool waitForLoad);
  // Ends the request in hand: its waits stop and CloseRequest runs.
  void FinishAction();
  void SetAdClient(std::shared_ptr<AdClientBase> client);

  // Runs the request's closing action, at most once.
  virtual void CloseRequest() = 0;
  // Runs after CloseRequest when a request ended in a load failure or a time-out.
  virtual void FailRequest() {}
  // Whether the log names the load and each status check of a request, and the client shown.
  virtual bool LogsEachStep() const { return false; }

 private:
  engine::Task<> ShowAd(CancellationToken token, bool waitForLoad);
  engine::Task<> CheckTimeOut(CancellationToken token);
  // Cancels the source, so that every wait on its token ends.
  static void DisposeCancellationTokenSource(const CancellationSource& tokenSource);
  double SecondsSinceLoadStart() const;

  int preloadSpot_;
  std::shared_ptr<AdClientBase> adClient_;
  // The same client for the network's thread, which only reads its name.
  std::atomic<const AdClientBase*> adClientForLog_{nullptr};
  std::atomic<bool> isTimeOut_{false};
  std::atomic<std::int64_t> loadStartTicks_{0};
  CancellationSource showCancellationTokenSource_;
  CancellationSource timeOutCancellationTokenSource_;
  bool isShowRequest_ = false;
};

}  // namespace Trevik::Ad
