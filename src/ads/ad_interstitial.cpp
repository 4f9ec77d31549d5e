#include "ads/ad_interstitial.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/network.h"

using Trevik::Ad::AdClientBase;
using Trevik::Ad::AdStatus;
using Trevik::Ad::CancellationSource;
using Trevik::Ad::CancellationToken;

engine::Ref<AdInterstitial> AdInterstitial::instance_;

namespace {

bool LoadingOrLoaded(const AdClientBase& client) {
  AdStatus status = client.adStatus();
  return status == AdStatus::Loading || status == AdStatus::Loaded;
}

}  // namespace

AdInterstitial::~AdInterstitial() { receiver().Detach(); }

void AdInterstitial::Start() { instance_ = this; }

void AdInterstitial::SetAdClient(std::shared_ptr<AdClientBase> client) {
  adClient_ = std::move(client);
  adClientForLog_ = adClient_.get();
}

double AdInterstitial::SecondsSinceLoadStart() const {
  return static_cast<double>(engine::clock::UtcTicks() - loadStartTicks_.load()) /
         static_cast<double>(engine::clock::kTicksPerSecond);
}

void AdInterstitial::Load() {
  if (adClient_ && LoadingOrLoaded(*adClient_)) return;
  auto client = ForceGetAdClient(adSpot);
  if (!client) return;
  SetAdClient(client);
  client->Load(receiver());
}

void AdInterstitial::Show(std::function<void()> finishAction, int type) {
  AdInterstitial* player = instance();
  if (!player) {
    if (finishAction) finishAction();
    return;
  }
  player->_Show(std::move(finishAction), type);
}

void AdInterstitial::LoadAndShow(std::shared_ptr<AdClientBase> adClient, std::function<void()> finishAction,
                                 bool isDebug) {
  if (AdInterstitial* player = instance())
    player->_LoadAndShow(std::move(adClient), std::move(finishAction), isDebug, false);
}

const std::vector<std::shared_ptr<AdClientBase>>* AdInterstitial::GetAdClients() {
  AdInterstitial* player = instance();
  return player ? &player->androidClients : nullptr;
}

void AdInterstitial::_Show(std::function<void()> finishAction, int type) {
  if (adClient_ && adClient_->adStatus() == AdStatus::Show) {
    // The interstitial on screen keeps its own request.
    if (finishAction) finishAction();
    return;
  }
  finishAction_ = finishAction;
  if (!CheckDispAd(type)) {
    FinishAction();
    return;
  }
  if (!adClient_ || !LoadingOrLoaded(*adClient_)) {
    auto client = ForceGetAdClient(type);
    if (!client) {
      FinishAction();
      return;
    }
    SetAdClient(std::move(client));
  }
  _LoadAndShow(adClient_, std::move(finishAction), false, true);
}

void AdInterstitial::_LoadAndShow(std::shared_ptr<AdClientBase> adClient, std::function<void()> finishAction,
                                  bool isDebug, bool finishActionIsPending) {
  if (!platform::network::Reachable()) {
    if (finishActionIsPending) finishAction_ = nullptr;
    if (finishAction) finishAction();
    return;
  }
  SetAdClient(std::move(adClient));
  finishAction_ = std::move(finishAction);
  isTimeOut_ = false;
  showCancellationTokenSource_ = CancellationSource();
  StartTask(ShowAd(showCancellationTokenSource_.Token(), isDebug));
  timeOutCancellationTokenSource_ = CancellationSource();
  StartTask(CheckTimeOut(timeOutCancellationTokenSource_.Token()));
}

engine::Task<> AdInterstitial::ShowAd(CancellationToken token, bool isDebug) {
  co_await engine::NextFrame();  // the request's own step of the frame loop
  auto client = adClient_;
  if (!client) {
    FinishAction();
    co_return;
  }
  loadStartTicks_ = engine::clock::UtcTicks();
  isShowRequest_ = true;
  client->Load(receiver());
  if (!isDebug && client->adStatus() != AdStatus::Loaded) {
    // Only an interstitial that was ready counts; the load goes on for a later request.
    FinishAction();
    co_return;
  }
  try {
    co_await Trevik::Ad::WaitWhile([client] { return client->adStatus() == AdStatus::Loading; }, token);
  } catch (const Trevik::Ad::OperationCanceled&) {
    engine::log::Info("{} . ShowAd : Failed 1", ClassName());
    FinishAction();
    co_return;
  }
  if (client->adStatus() != AdStatus::Loaded) {
    FinishAction();
    co_return;
  }
  try {
    co_await Trevik::Ad::NextFrame(token);
  } catch (const Trevik::Ad::OperationCanceled&) {
    engine::log::Info("{} . ShowAd : Failed 2", ClassName());
    FinishAction();
    co_return;
  }
  if (client->adStatus() != AdStatus::Loaded) {
    FinishAction();
    co_return;
  }
  DisposeCancellationTokenSources();
  engine::log::Info("AdInterstitial : Show , Time = {}", SecondsSinceLoadStart());
  client->Show();
}

engine::Task<> AdInterstitial::CheckTimeOut(CancellationToken token) {
  co_await engine::NextFrame();  // the watch's own step of the frame loop
  co_await engine::NextFrame();
  float counter = 0;
  while (counter < timeOut) {
    counter += engine::Time::DeltaTime();
    auto client = adClient_;
    if (!client || client->adStatus() != AdStatus::Loading) {
      engine::log::Info("AdInterstitial : CheckTimeOut {}.{} : TimeCount = {}",
                        client ? client->ClassName() : "null",
                        Trevik::Ad::AdStatusName(client ? client->adStatus() : AdStatus::None), counter);
      co_return;
    }
    try {
      co_await Trevik::Ad::NextFrame(token);
    } catch (const Trevik::Ad::OperationCanceled& e) {
      // Ending the watch is all a cancellation means here.
      engine::log::Info("AdInterstitial CheckTimeOut {} : TimeCount = {}", e.what(), counter);
      co_return;
    }
  }
  engine::log::Info("AdInterstitial : TimeOut");
  isTimeOut_ = true;
  FinishAction();
  isShowRequest_ = false;
}

void AdInterstitial::DisposeCancellationTokenSources() {
  showCancellationTokenSource_.Cancel();
  timeOutCancellationTokenSource_.Cancel();
}

void AdInterstitial::FinishAction() {
  engine::log::Info("AdInterstitial : FinishAction");
  DisposeCancellationTokenSources();
  auto action = std::exchange(finishAction_, nullptr);
  if (action) action();
}

void AdInterstitial::OnAdLoaded(const std::string& clientName) {
  if (isTimeOut_) {
    const AdClientBase* client = adClientForLog_;
    engine::log::Error("{}.OnAdLoaded : TimeOut : Client = {} : Time = {}", ClassName(),
                       client ? client->name() : "null", SecondsSinceLoadStart());
  }
  AdInvoker::OnAdLoaded(clientName);
}

void AdInterstitial::OnAdFailedToLoad() {
  OnMainThread([this] {
    AdInvoker::OnAdFailedToLoad();
    if (isShowRequest_) FinishAction();
    isShowRequest_ = false;
    Load();
  });
}

void AdInterstitial::OnAdClosed() {
  OnMainThread([this] {
    AdInvoker::OnAdClosed();
    FinishAction();
    isShowRequest_ = false;
    Load();
  });
}

void AdInterstitial::OnAdRewarded() {
  OnMainThread([this] {
    AdInvoker::OnAdRewarded();
    FinishAction();
  });
}
