// The placement of rewarded videos, ad spot 2. It preloads one video at start-up and after every
// close or failure. A request waits for a video that is still loading, up to 30 seconds of frame time,
// and reports only through its three actions, all on the main thread: close exactly once, reward once
// when the viewer earned it, and failed after close when no video could be shown.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/ad_player.h"
#include "engine/core/ref.h"

class AdVideo final : public Trevik::Ad::AdPlayer {
 public:
  using Action = std::function<void()>;
  static constexpr int adSpot = 2;

  AdVideo() : AdPlayer(adSpot) {}
  ~AdVideo() override;

  static AdVideo* instance() { return instance_.get(); }

  void Start() override;

  static void Show(Action closeAction, Action rewardAction, Action failedAction);
  // The developer's request on a given client, past the reuse and the table.
  static void Show(std::shared_ptr<Trevik::Ad::AdClientBase> adClient, Action closeAction,
                   Action rewardAction, Action failedAction);
  static const std::vector<std::shared_ptr<Trevik::Ad::AdClientBase>>* GetAdClients();

  void OnAdRewarded() override;
  std::string_view ClassName() const override { return "AdVideo"; }

 private:
  void DoShow(Action closeAction, Action rewardAction, Action failedAction);
  void DoShow(std::shared_ptr<Trevik::Ad::AdClientBase> adClient, Action closeAction, Action rewardAction,
              Action failedAction);
  void CloseRequest() override;
  void FailRequest() override;
  bool LogsEachStep() const override { return true; }

  static engine::Ref<AdVideo> instance_;

  Action closeAction_;
  Action rewardAction_;
  Action failedAction_;
};
