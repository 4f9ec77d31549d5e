/*
 * Takes requests for a rewarded video and hands them to the one player that Start registers. A
 * request keeps its three actions in members and starts in the base class, which reports back
 * through CloseRequest, FailRequest and OnAdRewarded. A request that can't start, for want of a
 * player, a network or a client, runs its close action and then its failed action before it
 * returns.
 */
#include "ads/ad_video.h"

#include "engine/core/log.h"
#include "platform/network.h"

using Trevik::Ad::AdClientBase;

engine::Ref<AdVideo> AdVideo::instance_;

namespace {

void Run(const AdVideo::Action& action) {
  if (action) action();
}

}  // namespace

AdVideo::~AdVideo() { receiver().Detach(); }

void AdVideo::Start() { instance_ = this; }

void AdVideo::Show(Action closeAction, Action rewardAction, Action failedAction) {
  AdVideo* player = instance();
  if (!player) {
    Run(closeAction);
    Run(failedAction);
    return;
  }
  player->DoShow(std::move(closeAction), std::move(rewardAction), std::move(failedAction));
}

void AdVideo::Show(std::shared_ptr<AdClientBase> adClient, Action closeAction, Action rewardAction,
                   Action failedAction) {
  if (AdVideo* player = instance())
    player->DoShow(std::move(adClient), std::move(closeAction), std::move(rewardAction),
                   std::move(failedAction));
}

const std::vector<std::shared_ptr<AdClientBase>>* AdVideo::GetAdClients() {
  AdVideo* player = instance();
  return player ? &player->androidClients : nullptr;
}

void AdVideo::DoShow(Action closeAction, Action rewardAction, Action failedAction) {
  // A client that is loading or loaded is used again, so a preloaded video isn't thrown away;
  // otherwise the spot's client is chosen anew.
  if (!adClient() || !LoadingOrLoaded(*adClient())) SetAdClient(GetAdClient(adSpot));
  DoShow(adClient(), std::move(closeAction), std::move(rewardAction), std::move(failedAction));
}

void AdVideo::DoShow(std::shared_ptr<AdClientBase> adClient, Action closeAction, Action rewardAction,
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
    // Both are taken first: the close action may well start the next request.
    auto close = std::exchange(closeAction_, nullptr);
    auto failed = std::exchange(failedAction_, nullptr);
    Run(close);
    Run(failed);
    return;
  }
  StartRequest(std::move(adClient), true);
}

// The member is emptied before the action runs. A second close then finds nothing to run, and an
// action that starts a new request doesn't have its new close action wiped afterwards.
void AdVideo::CloseRequest() { Run(std::exchange(closeAction_, nullptr)); }

void AdVideo::FailRequest() { Run(std::exchange(failedAction_, nullptr)); }

void AdVideo::OnAdRewarded() {
  // The network may report from its own thread, so the reward action is taken and run on the main
  // thread, where the requests set it.
  OnMainThread([this] {
    AdInvoker::OnAdRewarded();
    Run(std::exchange(rewardAction_, nullptr));
  });
}
