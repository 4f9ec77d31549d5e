// The placement of rewarded videos, ad spot 2. It preloads one video at start-up and after every
// close or failure. A request waits for a video that is still loading, up to 30 seconds of frame time,
// and reports only through its three actions, all on the main thread: close exactly once, reward once
// when the viewer earned it, and failed after close when no video could be shown.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ads/ad_invoker.h"
#include "ads/cancellation.h"
#include "engine/core/ref.h"

class AdVideo final : public Trevik::Ad::AdInvoker {
 public:
  using Action = std::function<void()>;
  static constexpr int adSpot = 2;
  static constexpr float timeOut = 30;  // seconds of frame time

  ~AdVideo() override;

  static AdVideo* instance() { return instance_.get(); }

  void Start() override;
  void Initialize() { Load(); }
  void Load();

  static void Show(Action closeAction, Action rewardAction, Action failedAction);
  // The developer's request on a given client, past the reuse and the table.
  static void Show(std::shared_ptr<Trevik::Ad::AdClientBase> adClient, Action closeAction,
                   Action rewardAction, Action failedAction);
  static const std::vector<std::shared_ptr<Trevik::Ad::AdClientBase>>* GetAdClients();

  void OnAdLoaded(const std::string& clientName) override;
  void OnAdFailedToLoad() override;
  void OnAdClosed() override;
  void OnAdRewarded() override;
  std::string_view ClassName() const override { return "AdVideo"; }

  const std::shared_ptr<Trevik::Ad::AdClientBase>& adClient() const { return adClient_; }

 private:
  void _Show(Action closeAction, Action rewardAction, Action failedAction);
  void _Show(std::shared_ptr<Trevik::Ad::AdClientBase> adClient, Action closeAction, Action rewardAction,
             Action failedAction);
  engine::Task<> ShowAd(Trevik::Ad::CancellationToken token);
  engine::Task<> CheckTimeOut(Trevik::Ad::CancellationToken token);
  void FinishAction();
  void DisposeCancellationTokenSources();
  void RunFailed();
  void SetAdClient(std::shared_ptr<Trevik::Ad::AdClientBase> client);
  double SecondsSinceLoadStart() const;

  static engine::Ref<AdVideo> instance_;

  std::shared_ptr<Trevik::Ad::AdClientBase> adClient_;
  std::atomic<const Trevik::Ad::AdClientBase*> adClientForLog_{nullptr};
  std::atomic<bool> isTimeOut_{false};
  Action closeAction_;
  Action rewardAction_;
  Action failedAction_;
  Trevik::Ad::CancellationSource showCancellationTokenSource_;
  Trevik::Ad::CancellationSource timeOutCancellationTokenSource_;
  std::atomic<std::int64_t> loadStartTicks_;
  bool isShowRequest_ = false;
};
