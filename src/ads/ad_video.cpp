#include "ads/ad_video.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/network.h"

using Trevik::Ad::AdClientBase;
using Trevik::Ad::AdStatus;
using Trevik::Ad::CancellationSource;
using Trevik::Ad::CancellationToken;

engine::Ref<AdVideo> AdVideo::instance_;

namespace {

bool LoadingOrLoaded(const AdClientBase& client) {
  AdStatus status = client.adStatus();
  return status == AdStatus::Loading || status == AdStatus::Loaded;
}

void Run(const AdVideo::Action& action) {
  if (action) action();
}

}  // namespace

AdVideo::~AdVideo() { receiver().Detach(); }

void AdVideo::Start() { instance_ = this; }

void AdVideo::SetAdClient(std::shared_ptr<AdClientBase> client) {
  adClient_ = std::move(client);
  adClientForLog_ = adClient_.get();
}

double AdVideo::SecondsSinceLoadStart() const {
  return static_cast<double>(engine::clock::UtcTicks() - loadStartTicks_.load()) /
         static_cast<double>(engine::clock::kTicksPerSecond);
}

void AdVideo::Load() {
  if (adClient_ && LoadingOrLoaded(*adClient_)) return;
  auto client = ForceGetAdClient(adSpot);
  if (!client) return;
  SetAdClient(client);
  client->Load(receiver());
}

void AdVideo::Show(Action closeAction, Action rewardAction, Action failedAction) {
  AdVideo* player = instance();
  if (!player) {
    Run(closeAction);
    Run(failedAction);
    return;
  }
  player->_Show(std::move(closeAction), std::move(rewardAction), std::move(failedAction));
}

void AdVideo::Show(std::shared_ptr<AdClientBase> adClient, Action closeAction, Action rewardAction,
                   Action failedAction) {
  if (AdVideo* player = instance())
    player->_Show(std::move(adClient), std::move(closeAction), std::move(rewardAction),
                  std::move(failedAction));
}

const std::vector<std::shared_ptr<AdClientBase>>* AdVideo::GetAdClients() {
  AdVideo* player = instance();
  return player ? &player->androidClients : nullptr;
}

void AdVideo::_Show(Action closeAction, Action rewardAction, Action failedAction) {
  if (!adClient_ || !LoadingOrLoaded(*adClient_)) SetAdClient(GetAdClient(adSpot));
  _Show(adClient_, std::move(closeAction), std::move(rewardAction), std::move(failedAction));
}

void AdVideo::_Show(std::shared_ptr<AdClientBase> adClient, Action closeAction, Action rewardAction,
                    Action failedAction) {
  if (!platform::network::Reachable()) {
    // An earlier request that is still pending keeps its own actions.
    Run(closeAction);
    Run(failedAction);
    return;
  }
  engine::log::Info("AdVideo : LoadAndShow");
  closeAction_ = std::move(closeAction);
  rewardAction_ = std::move(rewardAction);
  failedAction_ = std::move(failedAction);
  if (!adClient) {
    engine::log::Info("AdVideo : LoadAndShow : adClient == null");
    auto close = std::exchange(closeAction_, nullptr);
    auto failed = std::exchange(failedAction_, nullptr);
    Run(close);
    Run(failed);
    return;
  }
  isTimeOut_ = false;
  SetAdClient(std::move(adClient));
  showCancellationTokenSource_ = CancellationSource();
  StartTask(ShowAd(showCancellationTokenSource_.Token()));
  timeOutCancellationTokenSource_ = CancellationSource();
  StartTask(CheckTimeOut(timeOutCancellationTokenSource_.Token()));
}

engine::Task<> AdVideo::ShowAd(CancellationToken token) {
  co_await engine::NextFrame();  // the request's own step of the frame loop
  auto client = adClient_;
  if (!client) {
    FinishAction();
    co_return;
  }
  engine::log::Info("AdVideo : Load");
  isShowRequest_ = true;
  loadStartTicks_ = engine::clock::UtcTicks();
  client->Load(receiver());
  try {
    co_await Trevik::Ad::WaitWhile([client] { return client->adStatus() == AdStatus::Loading; }, token);
  } catch (const Trevik::Ad::OperationCanceled&) {
    engine::log::Info("{} . ShowAd : Failed 1", ClassName());
    FinishAction();
    co_return;
  }
  if (client->adStatus() != AdStatus::Loaded) {
    // A load failure adds the failed action through its own handler.
    engine::log::Info("{} . ShowAd : adStatus != AdStatus.Loaded 1", ClassName());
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
    engine::log::Info("{} . ShowAd : adStatus != AdStatus.Loaded 2", ClassName());
    FinishAction();
    co_return;
  }
  DisposeCancellationTokenSources();
  engine::log::Info("AdVideo : Show {}, Time = {}", client->ClassName(), SecondsSinceLoadStart());
  client->Show();
}

engine::Task<> AdVideo::CheckTimeOut(CancellationToken token) {
  co_await engine::NextFrame();  // the watch's own step of the frame loop
  co_await engine::NextFrame();
  float counter = 0;
  while (counter < timeOut) {
    counter += engine::Time::DeltaTime();
    auto client = adClient_;
    if (!client || client->adStatus() != AdStatus::Loading) {
      engine::log::Info("AdVideo : CheckTimeOut {}.{} : TimeCount = {}",
                        client ? client->ClassName() : "null",
                        Trevik::Ad::AdStatusName(client ? client->adStatus() : AdStatus::None), counter);
      co_return;
    }
    try {
      co_await Trevik::Ad::NextFrame(token);
    } catch (const Trevik::Ad::OperationCanceled& e) {
      engine::log::Info("AdVideo CheckTimeOut {} : TimeCount = {}", e.what(), counter);
      co_return;
    }
  }
  engine::log::Info("AdVideo : TimeOut");
  isTimeOut_ = true;
  FinishAction();
  RunFailed();
  isShowRequest_ = false;
}

void AdVideo::DisposeCancellationTokenSources() {
  showCancellationTokenSource_.Cancel();
  timeOutCancellationTokenSource_.Cancel();
}

void AdVideo::FinishAction() {
  engine::log::Info("AdVideo : FinishAction");
  DisposeCancellationTokenSources();
  Run(std::exchange(closeAction_, nullptr));
}

void AdVideo::RunFailed() { Run(std::exchange(failedAction_, nullptr)); }

void AdVideo::OnAdLoaded(const std::string& clientName) {
  if (isTimeOut_) {
    const AdClientBase* client = adClientForLog_;
    engine::log::Error("{}.OnAdLoaded : TimeOut : Client = {} : Time = {}", ClassName(),
                       client ? client->name() : "null", SecondsSinceLoadStart());
  }
  AdInvoker::OnAdLoaded(clientName);
}

void AdVideo::OnAdRewarded() {
  OnMainThread([this] {
    AdInvoker::OnAdRewarded();
    Run(std::exchange(rewardAction_, nullptr));
  });
}

void AdVideo::OnAdClosed() {
  OnMainThread([this] {
    AdInvoker::OnAdClosed();
    Run(std::exchange(closeAction_, nullptr));
    Load();
    isShowRequest_ = false;
  });
}

void AdVideo::OnAdFailedToLoad() {
  OnMainThread([this] {
    AdInvoker::OnAdFailedToLoad();
    if (isShowRequest_) {
      // Ending the request also ends its waits: the preload below would otherwise let the waiting
      // show sequence put a video on screen for a request that has already reported its failure.
      FinishAction();
      RunFailed();
    }
    Load();
    isShowRequest_ = false;
  });
}
