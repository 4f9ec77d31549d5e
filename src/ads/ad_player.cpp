/*
 * Carries a show request through two coroutines: ShowAd loads and shows the client, while
 * CheckTimeOut gives up on a load that takes too long. FinishAction cancels the waits of both
 * before it runs CloseRequest, so the path that ends the request stops the other. isShowRequest_
 * tells a failed load whether it belongs to a request or only to a preload. Failure and close
 * events move to the main thread before they touch this state; OnAdLoaded only logs and reads
 * atomics.
 */
#include "ads/ad_player.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Trevik::Ad {

bool AdPlayer::LoadingOrLoaded(const AdClientBase& client) {
  AdStatus status = client.adStatus();
  return status == AdStatus::Loading || status == AdStatus::Loaded;
}

void AdPlayer::SetAdClient(std::shared_ptr<AdClientBase> client) {
  adClient_ = std::move(client);
  // OnAdLoaded may run on another thread, where reading the shared_ptr during a reassignment would
  // be a data race. This raw copy owns nothing, so the client has to outlive its use there.
  adClientForLog_ = adClient_.get();
}

double AdPlayer::SecondsSinceLoadStart() const {
  return static_cast<double>(engine::clock::UtcTicks() - loadStartTicks_.load()) /
         static_cast<double>(engine::clock::kTicksPerSecond);
}

void AdPlayer::Load() {
  if (adClient_ && LoadingOrLoaded(*adClient_)) return;
  auto client = ForceGetAdClient(preloadSpot_);
  if (!client) return;
  // Set before the load starts, so an event reported during Load already finds this client as the
  // player's own.
  SetAdClient(client);
  client->Load(receiver());
}

void AdPlayer::StartRequest(std::shared_ptr<AdClientBase> client, bool waitForLoad) {
  SetAdClient(std::move(client));
  isTimeOut_ = false;
  // Each request needs fresh sources, since FinishAction leaves the old ones cancelled and waits
  // on their tokens would end.
  showCancellationTokenSource_ = CancellationSource();
  StartTask(ShowAd(showCancellationTokenSource_.Token(), waitForLoad));
  timeOutCancellationTokenSource_ = CancellationSource();
  StartTask(CheckTimeOut(timeOutCancellationTokenSource_.Token()));
}

engine::Task<> AdPlayer::ShowAd(CancellationToken token, bool waitForLoad) {
  co_await engine::NextFrame();  // the request's own step of the frame loop
  // The local copy keeps the sequence on one client even if adClient_ is replaced during a wait.
  auto client = adClient_;
  if (!client) {
    FinishAction();
    co_return;
  }
  if (LogsEachStep()) engine::log::Info("{} : Load", ClassName());
  // Set before Load, so a failure reported from inside that call ends this request and is not
  // taken for a failed preload.
  isShowRequest_ = true;
  loadStartTicks_ = engine::clock::UtcTicks();
  client->Load(receiver());
  if (!waitForLoad && client->adStatus() != AdStatus::Loaded) {
    // Only an ad that was ready counts; the load goes on for a later request.
    FinishAction();
    co_return;
  }
  try {
    // The wait ends on any status other than Loading, a failure included, so the status is tested
    // again after it.
    co_await WaitWhile([client] { return client->adStatus() == AdStatus::Loading; }, token);
  } catch (const OperationCanceled&) {
    engine::log::Info("{} . ShowAd : Failed 1", ClassName());
    FinishAction();
    co_return;
  }
  if (client->adStatus() != AdStatus::Loaded) {
    // A load failure runs the failed action through its own handler.
    if (LogsEachStep()) engine::log::Info("{} . ShowAd : adStatus != AdStatus.Loaded 1", ClassName());
    FinishAction();
    co_return;
  }
  try {
    co_await NextFrame(token);
  } catch (const OperationCanceled&) {
    engine::log::Info("{} . ShowAd : Failed 2", ClassName());
    FinishAction();
    co_return;
  }
  // Another frame has passed since the last check, and the status may have changed in it.
  if (client->adStatus() != AdStatus::Loaded) {
    if (LogsEachStep()) engine::log::Info("{} . ShowAd : adStatus != AdStatus.Loaded 2", ClassName());
    FinishAction();
    co_return;
  }
  // Only the waits end here. CloseRequest is left to the later events, because the request lasts
  // as long as the ad is on screen.
  DisposeCancellationTokenSource(showCancellationTokenSource_);
  DisposeCancellationTokenSource(timeOutCancellationTokenSource_);
  if (LogsEachStep())
    engine::log::Info("{} : Show {}, Time = {}", ClassName(), client->ClassName(), SecondsSinceLoadStart());
  else
    engine::log::Info("{} : Show , Time = {}", ClassName(), SecondsSinceLoadStart());
  client->Show();
}

engine::Task<> AdPlayer::CheckTimeOut(CancellationToken token) {
  co_await engine::NextFrame();  // the watch's own step of the frame loop
  // One frame more than ShowAd waits, so Load has been called before the first check; a status
  // other than Loading would end the watch at once.
  co_await engine::NextFrame();
  float counter = 0;
  while (counter < timeOut) {
    // Counts frame time, not wall time: at a steady 0.02 seconds per frame the limit of 30 is
    // reached after about 1500 frames.
    counter += engine::Time::DeltaTime();
    auto client = adClient_;
    if (!client || client->adStatus() != AdStatus::Loading) {
      engine::log::Info("{} : CheckTimeOut {}.{} : TimeCount = {}", ClassName(),
                        client ? client->ClassName() : "null",
                        AdStatusName(client ? client->adStatus() : AdStatus::None), counter);
      co_return;
    }
    try {
      co_await NextFrame(token);
    } catch (const OperationCanceled& e) {
      // Ending the watch is all a cancellation means here.
      engine::log::Info("{} CheckTimeOut {} : TimeCount = {}", ClassName(), e.what(), counter);
      co_return;
    }
  }
  engine::log::Info("{} : TimeOut", ClassName());
  // Stays set until the next StartRequest, so a load that completes late is logged as an error.
  isTimeOut_ = true;
  FinishAction();
  FailRequest();
  // With the flag cleared, a late failure of this load only starts a new preload and doesn't end
  // the request a second time.
  isShowRequest_ = false;
}

void AdPlayer::DisposeCancellationTokenSource(const CancellationSource& tokenSource) { tokenSource.Cancel(); }

void AdPlayer::FinishAction() {
  engine::log::Info("{} : FinishAction", ClassName());
  // Both are cancelled before CloseRequest, whose action may start a new request; cancelling
  // afterwards would stop that request's new sources.
  DisposeCancellationTokenSource(showCancellationTokenSource_);
  DisposeCancellationTokenSource(timeOutCancellationTokenSource_);
  CloseRequest();
}

void AdPlayer::OnAdLoaded(const std::string& clientName) {
  if (isTimeOut_) {
    const AdClientBase* client = adClientForLog_;
    engine::log::Error("{}.OnAdLoaded : TimeOut : Client = {} : Time = {}", ClassName(),
                       client ? client->name() : "null", SecondsSinceLoadStart());
  }
  AdInvoker::OnAdLoaded(clientName);
}

void AdPlayer::OnAdFailedToLoad() {
  OnMainThread([this] {
    AdInvoker::OnAdFailedToLoad();
    if (isShowRequest_) {
      // Ending the request also ends its waits: the preload below would otherwise let the waiting
      // show sequence put an ad on screen for a request that has already reported its end.
      FinishAction();
      FailRequest();
    }
    isShowRequest_ = false;
    Load();
  });
}

void AdPlayer::OnAdClosed() {
  OnMainThread([this] {
    AdInvoker::OnAdClosed();
    FinishAction();
    isShowRequest_ = false;
    Load();
  });
}

}  // namespace Trevik::Ad
