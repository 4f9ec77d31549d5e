/*
 * Passes a video request on to the ad layer and sorts its callbacks by whether the asking object
 * still exists, which a weak pointer to its state tells.
 */
#include "shop/video_reward.h"

#include <utility>

#include "ads/ad_video.h"

void VideoReward::Show(std::function<void()> finished, std::function<void()> rewarded,
                       std::function<void()> grantAlone) {
  if (state_->playing) return;
  // Set before the request, so that a callback run inside AdVideo::Show has the last word.
  state_->playing = true;
  std::weak_ptr<State> alive = state_;
  auto done = [alive, finished = std::move(finished)] {
    auto state = alive.lock();
    if (!state) return;
    // Cleared before finished runs, so that finished may ask for another video.
    state->playing = false;
    if (finished) finished();
  };
  auto granted = std::make_shared<bool>(false);
  AdVideo::Show(
      done,
      [alive, granted, rewarded = std::move(rewarded), grantAlone = std::move(grantAlone)] {
        // The flag is shared by copies of this callback, so a second report finds it true and
        // grants nothing.
        if (std::exchange(*granted, true)) return;
        if (!alive.expired()) {
          if (rewarded) rewarded();
        } else if (grantAlone) {
          grantAlone();
        }
      },
      done);
}
