// The placement of full-screen interstitials. It preloads one at start-up and after every close or
// failure, and answers a request for an ad spot by showing the preloaded interstitial when the table's
// draw says so; either way the request's finish action runs exactly once, on the main thread. A
// request never waits for a load.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ads/ad_invoker.h"
#include "ads/cancellation.h"
#include "engine/core/ref.h"

class AdInterstitial final : public Trevik::Ad::AdInvoker {
 public:
  enum class InterstitialType { ResultClear = 1, ResultFailure = 3 };
  static constexpr float timeOut = 30;  // seconds of frame time
  static constexpr int adSpot = 1;      // the spot that is preloaded

  ~AdInterstitial() override;

  // The player, once its object has started.
  static AdInterstitial* instance() { return instance_.get(); }

  void Start() override;
  void Initialize() { Load(); }
  void Load();

  // type is the spot: ResultClear or ResultFailure. The finish action (may be empty) runs once: at
  // once when no interstitial is shown, else when it has closed or failed.
  static void Show(std::function<void()> finishAction, int type);
  // The developer's show of a given client, past the table; with isDebug it waits for the load.
  static void LoadAndShow(std::shared_ptr<Trevik::Ad::AdClientBase> adClient,
                          std::function<void()> finishAction, bool isDebug);
  static const std::vector<std::shared_ptr<Trevik::Ad::AdClientBase>>* GetAdClients();

  void OnAdLoaded(const std::string& clientName) override;
  void OnAdFailedToLoad() override;
  void OnAdClosed() override;
  void OnAdRewarded() override;
  std::string_view ClassName() const override { return "AdInterstitial"; }

  const std::shared_ptr<Trevik::Ad::AdClientBase>& adClient() const { return adClient_; }
  bool isTimeOut() const { return isTimeOut_; }

 private:
  void _Show(std::function<void()> finishAction, int type);
  void _LoadAndShow(std::shared_ptr<Trevik::Ad::AdClientBase> adClient, std::function<void()> finishAction,
                    bool isDebug, bool finishActionIsPending);
  engine::Task<> ShowAd(Trevik::Ad::CancellationToken token, bool isDebug);
  engine::Task<> CheckTimeOut(Trevik::Ad::CancellationToken token);
  void FinishAction();
  void DisposeCancellationTokenSources();
  void SetAdClient(std::shared_ptr<Trevik::Ad::AdClientBase> client);
  double SecondsSinceLoadStart() const;

  static engine::Ref<AdInterstitial> instance_;

  std::function<void()> finishAction_;
  std::atomic<bool> isTimeOut_{false};
  std::atomic<std::int64_t> loadStartTicks_;
  Trevik::Ad::CancellationSource showCancellationTokenSource_;
  Trevik::Ad::CancellationSource timeOutCancellationTokenSource_;
  std::shared_ptr<Trevik::Ad::AdClientBase> adClient_;
  // The same client for the network's thread, which only reads its name.
  std::atomic<const Trevik::Ad::AdClientBase*> adClientForLog_{nullptr};
  bool isShowRequest_ = false;
};
