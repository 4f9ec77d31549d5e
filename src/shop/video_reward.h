// A rewarded video asked for by a dialog of the shop's screens (free coins, a life when out of
// lives): one at a time, its reward granted once however the player's network reports it, and
// granted even when the dialog has gone by the time the video ends.
#pragma once

#include <functional>
#include <memory>

class VideoReward {
 public:
  // A video asked for here is still on.
  bool Playing() const { return state_->playing; }
  // Asks for a video unless one is still on: finished runs when it closes or fails, rewarded once
  // when it was watched to its reward. Once this object (and so its owner) has gone, only
  // grantAlone runs, in rewarded's place.
  void Show(std::function<void()> finished, std::function<void()> rewarded, std::function<void()> grantAlone);

 private:
  struct State {
    bool playing = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
