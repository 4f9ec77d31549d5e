/*
 * Forwards the static entry points to the started player and runs its requests. DoShow asks the
 * table whether an ad runs and picks a client; DoLoadAndShow then starts the base's show sequence.
 * The finish action waits in finishAction_ until CloseRequest takes it.
 */
#include "ads/ad_interstitial.h"

#include "platform/network.h"

using Trevik::Ad::AdClientBase;
using Trevik::Ad::AdStatus;

engine::Ref<AdInterstitial> AdInterstitial::instance_;

AdInterstitial::~AdInterstitial() { receiver().Detach(); }

void AdInterstitial::Start() { instance_ = this; }

void AdInterstitial::Show(std::function<void()> finishAction, int type) {
  AdInterstitial* player = instance();
  if (!player) {
    if (finishAction) finishAction();
    return;
  }
  player->DoShow(std::move(finishAction), type);
}

void AdInterstitial::LoadAndShow(std::shared_ptr<AdClientBase> adClient, std::function<void()> finishAction,
                                 bool isDebug) {
  if (AdInterstitial* player = instance())
    player->DoLoadAndShow(std::move(adClient), std::move(finishAction), isDebug, false);
}

const std::vector<std::shared_ptr<AdClientBase>>* AdInterstitial::GetAdClients() {
  AdInterstitial* player = instance();
  return player ? &player->androidClients : nullptr;
}

void AdInterstitial::DoShow(std::function<void()> finishAction, int type) {
  if (adClient() && adClient()->adStatus() == AdStatus::Show) {
    // The interstitial on screen keeps its own request.
    if (finishAction) finishAction();
    return;
  }
  finishAction_ = finishAction;
  if (!CheckDispAd(type)) {
    FinishAction();
    return;
  }
  // The check above only decided that an ad runs. The client comes from a second, separate draw,
  // made only when the current one is neither loading nor loaded.
  if (!adClient() || !LoadingOrLoaded(*adClient())) {
    auto client = ForceGetAdClient(type);
    if (!client) {
      FinishAction();
      return;
    }
    SetAdClient(std::move(client));
  }
  DoLoadAndShow(adClient(), std::move(finishAction), false, true);
}

void AdInterstitial::DoLoadAndShow(std::shared_ptr<AdClientBase> adClient, std::function<void()> finishAction,
                                   bool isDebug, bool finishActionIsPending) {
  if (!platform::network::Reachable()) {
    // DoShow has already stored a copy of this action; left in place, it would run again at the
    // next CloseRequest.
    if (finishActionIsPending) finishAction_ = nullptr;
    if (finishAction) finishAction();
    return;
  }
  finishAction_ = std::move(finishAction);
  StartRequest(std::move(adClient), isDebug);
}

void AdInterstitial::CloseRequest() {
  // Emptied before the call, so a second close finds nothing to run and an action that starts a
  // new request keeps that request's own finish action.
  auto action = std::exchange(finishAction_, nullptr);
  if (action) action();
}

void AdInterstitial::OnAdRewarded() {
  OnMainThread([this] {
    AdInvoker::OnAdRewarded();
    FinishAction();
  });
}
