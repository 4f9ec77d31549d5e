// The phone's ad network as the game sees it: started once, then one ad object per load, whose events
// arrive on the network's own thread, never on the main thread. What it serves here is the game's own:
// an interstitial is a card with a close button, a rewarded video plays for a few seconds with a
// progress bar, and the screens that draw them (scene data) read and drive them through `screen`.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ads {

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

// Starts the network. done runs once, on the network's thread, with the state of each adapter.
void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done);

enum class Format { Interstitial, RewardedVideo };

// What one ad reports. Every handler runs on the network's thread; an empty one is skipped.
struct Events {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void()> earnedReward;  // rewarded videos only
  std::function<void()> closed;
  std::function<void()> leavingApplication;  // interstitials only
};

namespace detail {
struct AdState;
}

// One ad of one unit: made for a load, shown at most once. The stand-in serves the game's own ads
// for any unit, so the shipped settings need name none. Dropping it, or Destroy, ends its events;
// a handler that is already running on the network's thread still finishes.
class Ad {
 public:
  Ad(Format format, std::string unitId, Events events);
  ~Ad();
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  void Load();
  // Shows a loaded ad; one that can't be shown (not loaded, another ad on screen) reports failedToShow.
  void Show();
  void Destroy();

 private:
  std::shared_ptr<detail::AdState> state_;
};

// A start and loads that have neither answered nor been destroyed (the test driver keeps real time
// meanwhile).
std::size_t InFlight();

// How the stand-in behaves; a test sets it before it loads.
struct Behaviour {
  double loadSeconds = 0.6;   // until an ad is loaded
  bool failLoads = false;     // every load fails, after kFailureSeconds
  bool failShows = false;     // a loaded video can't be shown
  double videoSeconds = 5.0;  // how long a video plays
  // Loads made meanwhile wait, however long, until a behaviour without the hold is set; then they
  // answer as if made at that moment (a failing load still after kFailureSeconds).
  bool holdLoads = false;
};
inline constexpr double kFailureSeconds = 1.0;
void SetBehaviour(const Behaviour& behaviour);
Behaviour CurrentBehaviour();

// What the ad screens draw and the buttons on them. Main thread only.
namespace screen {

enum class Kind { None, Interstitial, Video };

struct Showing {
  Kind kind = Kind::None;
  double played = 0;      // seconds of the video played so far
  double length = 0;      // the video's length in seconds
  bool finished = false;  // the video has played to its end and earned its reward
};

Showing Current();
// Plays the video on by the frame's time; at its end the viewer earns the reward.
void Play(double seconds);
// The close button: ends the interstitial, or the video (skipped, with no reward, when unfinished).
void Close();

}  // namespace screen

}  // namespace platform::ads
