// The placement of full-screen interstitials. It preloads one at start-up and after every close or
// failure, and answers a request for an ad spot by showing the preloaded interstitial when the table's
// draw says so; either way the request's finish action runs exactly once, on the main thread. A
// request never waits for a load.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/ad_player.h"
#include "engine/core/ref.h"

class AdInterstitial final : public Trevik::Ad::AdPlayer {
 public:
  enum class InterstitialType { ResultClear = 1, ResultFailure = 3 };
  static constexpr int adSpot = 1;  // the spot that is preloaded

  AdInterstitial() : AdPlayer(adSpot) {}
  ~AdInterstitial() override;

  // The player, once its object has started.
  static AdInterstitial* instance() { return instance_.get(); }

  void Start() override;

  // type is the spot: ResultClear or ResultFailure. The finish action (may be empty) runs once: at
  // once when no interstitial is shown, else when it has closed or failed.
  static void Show(std::function<void()> finishAction, int type);
  // The developer's show of a given client, past the table; with isDebug it waits for the load.
  static void LoadAndShow(std::shared_ptr<Trevik::Ad::AdClientBase> adClient,
                          std::function<void()> finishAction, bool isDebug);
  static const std::vector<std::shared_ptr<Trevik::Ad::AdClientBase>>* GetAdClients();

  void OnAdRewarded() override;
  std::string_view ClassName() const override { return "AdInterstitial"; }

 private:
  void DoShow(std::function<void()> finishAction, int type);
  void DoLoadAndShow(std::shared_ptr<Trevik::Ad::AdClientBase> adClient, std::function<void()> finishAction,
                     bool isDebug, bool finishActionIsPending);
  void CloseRequest() override;

  static engine::Ref<AdInterstitial> instance_;

  std::function<void()> finishAction_;
};
