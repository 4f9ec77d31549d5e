/*
 * Simulates an ad network on one background thread that runs timed jobs. The methods of Ad change
 * the ad's phase under the network's mutex and schedule jobs, which run with that mutex released
 * and call the handlers. A full run is Load, the loaded event, Show, the opening event, then Play
 * and Close from the screen, which schedule earnedReward and closed. The ad's state is shared
 * between the Ad and its jobs, so a job that fires after the Ad is gone still finds valid memory
 * and a flag that silences it.
 */
#include "platform/ad_network.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <queue>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace platform::ads {
namespace detail {

// Load takes Fresh or Failed to Loading, and its answer gives Loaded or Failed. Show takes Loaded
// to Shown, or to Failed when it is refused. A Shown ad never loads again, and Destroyed is final.
enum class Phase { Fresh, Loading, Loaded, Failed, Shown, Destroyed };

struct AdState {
  Format format;
  std::string unitId;

  // Guards the handlers alone, so that a destroyed ad raises nothing more.
  std::mutex eventsMutex;
  Events events;
  bool destroyed = false;

  Phase phase = Phase::Fresh;  // guarded by the network's mutex
};

}  // namespace detail

namespace {

using Clock = std::chrono::steady_clock;
using detail::AdState;
using detail::Phase;
using StatePtr = std::shared_ptr<AdState>;

constexpr const char* kAdapterName = "HouseAds";
constexpr double kStartSeconds = 0.2;

struct Job {
  Clock::time_point due;
  std::uint64_t order;
  std::function<void()> run;
  // With std::greater the queue keeps its smallest job on top, so the earliest due time wins. Jobs
  // due at the same instant fall back to order: 4 runs before 5.
  bool operator>(const Job& other) const { return due != other.due ? due > other.due : order > other.order; }
};

// The network's thread: jobs run in the order of their due times, and in the order they were
// scheduled when due together, so the events of one ad never overtake each other.
class Network {
 public:
  static Network& Get() {
    static Network network;
    return network;
  }

  ~Network() {
    {
      // Set under the mutex, so the loop can't miss the flag between testing it and starting to
      // wait. Joining lets a running handler finish; jobs still queued are dropped.
      std::lock_guard lock(mutex);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  // Callers hold mutex.
  void ScheduleLocked(double seconds, std::function<void()> run) {
    auto due =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    jobs_.push(Job{due, nextOrder_++, std::move(run)});
    // The thread starts with the first job and then blocks in Loop until the caller releases the
    // mutex.
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    // The new job may be due before the one the loop is sleeping towards, so the loop has to look
    // at the top again.
    wake_.notify_all();
  }

  std::mutex mutex;
  Behaviour behaviour;
  struct HeldLoad {
    bool fails;
    std::function<void()> answer;
  };
  std::vector<HeldLoad> heldLoads;
  std::size_t inFlight = 0;
  // Null exactly when showing is empty: Show sets both, and Close and Destroy clear both under one
  // lock.
  StatePtr onScreen;
  screen::Showing showing;

 private:
  Network() = default;

  void Loop() {
    std::unique_lock lock(mutex);
    while (!stopping_) {
      if (jobs_.empty()) {
        wake_.wait(lock);
        continue;
      }
      auto due = jobs_.top().due;
      if (Clock::now() < due) {
        wake_.wait_until(lock, due);
        continue;
      }
      // top() is const, so the cast allows a move in place of a copy. The comparison doesn't read
      // run, so the queue's order holds until the pop.
      auto run = std::move(const_cast<Job&>(jobs_.top()).run);
      jobs_.pop();
      // Jobs lock this mutex themselves and handlers may call Load or Show; running them with it
      // held would deadlock.
      lock.unlock();
      // An exception that leaves a thread's function ends the program, so it is logged here and
      // the loop goes on.
      try {
        run();
      } catch (const std::exception& e) {
        engine::log::Error("An ad network event threw: {}", e.what());
      }
      lock.lock();
    }
  }

  std::priority_queue<Job, std::vector<Job>, std::greater<>> jobs_;
  std::uint64_t nextOrder_ = 0;
  std::condition_variable wake_;
  std::thread thread_;
  bool stopping_ = false;
};

// Runs one handler of the ad on the network's thread, unless the ad has been destroyed.
template <class Handler, class... Args>
void Raise(const StatePtr& state, Handler Events::* member, const Args&... args) {
  Handler handler;
  {
    std::lock_guard lock(state->eventsMutex);
    if (state->destroyed) return;
    // Copied under the lock and called after its release, so that a handler may destroy its own
    // ad, which takes the same mutex.
    handler = state->events.*member;
  }
  if (handler) handler(args...);
}

// The caller holds the network's mutex. Even with a delay of 0 the handler runs from a later job,
// never inside the caller, so the arguments are copied into the job.
template <class Handler, class... Args>
void RaiseSoon(Network& net, double seconds, const StatePtr& state, Handler Events::* member,
               const Args&... args) {
  net.ScheduleLocked(seconds, [state, member, args...] { Raise(state, member, args...); });
}

}  // namespace

void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  ++net.inFlight;
  net.ScheduleLocked(kStartSeconds, [done = std::move(done)] {
    {
      auto& net = Network::Get();
      std::lock_guard lock(net.mutex);
      --net.inFlight;
    }
    if (done) done({AdapterStatus{kAdapterName, true}});
  });
}

Ad::Ad(Format format, std::string unitId, Events events) : state_(std::make_shared<AdState>()) {
  state_->format = format;
  state_->unitId = std::move(unitId);
  state_->events = std::move(events);
}

Ad::~Ad() { Destroy(); }

void Ad::Load() {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  if (state_->phase != Phase::Fresh && state_->phase != Phase::Failed) return;
  state_->phase = Phase::Loading;
  ++net.inFlight;
  // Fixed at the call: a later SetBehaviour doesn't change whether this load fails, though a held
  // load takes its delay from the new behaviour.
  bool fails = net.behaviour.failLoads;
  double seconds = fails ? kFailureSeconds : net.behaviour.loadSeconds;
  auto state = state_;
  auto answer = [state, fails] {
    auto& net = Network::Get();
    {
      std::lock_guard lock(net.mutex);
      // Destroy has already taken a loading ad out of inFlight, so leaving here keeps it from
      // being counted down twice.
      if (state->phase != Phase::Loading) return;
      state->phase = fails ? Phase::Failed : Phase::Loaded;
      --net.inFlight;
    }
    if (fails)
      Raise(state, &Events::failedToLoad, std::string("No fill from the ad network"));
    else
      Raise(state, &Events::loaded);
  };
  if (net.behaviour.holdLoads)
    net.heldLoads.push_back({fails, std::move(answer)});
  else
    net.ScheduleLocked(seconds, std::move(answer));
}

void Ad::Show() {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  bool video = state_->format == Format::RewardedVideo;
  const char* why = nullptr;
  if (state_->phase != Phase::Loaded)
    why = "The ad is not loaded";
  else if (net.onScreen)
    why = "Another ad is on screen";
  else if (video && net.behaviour.failShows)
    why = "The video could not be played";
  if (why) {
    RaiseSoon(net, 0, state_, &Events::failedToShow, std::string(why));
    // A refused loaded ad may be loaded again. One that is still loading keeps its phase, and its
    // answer still arrives.
    if (state_->phase == Phase::Loaded) state_->phase = Phase::Failed;
    return;
  }
  state_->phase = Phase::Shown;
  net.onScreen = state_;
  net.showing = screen::Showing{video ? screen::Kind::Video : screen::Kind::Interstitial, 0,
                                video ? net.behaviour.videoSeconds : 0, false};
  RaiseSoon(net, 0, state_, &Events::opening);
}

void Ad::Destroy() {
  if (!state_) return;
  {
    // The flag goes up first, so events already queued are dropped when their jobs run. The two
    // mutexes are held one after the other, never together, so they can't deadlock. A second call
    // changes nothing.
    std::lock_guard lock(state_->eventsMutex);
    state_->destroyed = true;
  }
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  if (state_->phase == Phase::Loading) --net.inFlight;
  state_->phase = Phase::Destroyed;
  if (net.onScreen == state_) {
    net.onScreen.reset();
    net.showing = {};
  }
}

std::size_t InFlight() {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  return net.inFlight;
}

void SetBehaviour(const Behaviour& behaviour) {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  net.behaviour = behaviour;
  // While the hold stays on, waiting loads are left alone. Once it is lifted their delay counts
  // from now: a load held for ten seconds with loadSeconds 0.6 answers 0.6 seconds after this
  // call.
  if (behaviour.holdLoads) return;
  for (auto& held : net.heldLoads)
    net.ScheduleLocked(held.fails ? kFailureSeconds : behaviour.loadSeconds, std::move(held.answer));
  net.heldLoads.clear();
}

Behaviour CurrentBehaviour() {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  return net.behaviour;
}

namespace screen {

Showing Current() {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  return net.showing;
}

void Play(double seconds) {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  if (!net.onScreen || net.showing.kind != Kind::Video || net.showing.finished) return;
  // Capped at the length: 4.9 played of 5.0 plus a frame of 0.2 gives 5.0. That marks the video
  // finished, which turns later calls away, so the reward is raised once.
  net.showing.played = std::min(net.showing.length, net.showing.played + seconds);
  if (net.showing.played < net.showing.length) return;
  net.showing.finished = true;
  RaiseSoon(net, 0, net.onScreen, &Events::earnedReward);
}

void Close() {
  auto& net = Network::Get();
  std::lock_guard lock(net.mutex);
  if (!net.onScreen) return;
  // Scheduled before onScreen is cleared, because the ad is taken from there. A reward earned
  // earlier is already queued ahead of it, so it arrives before closed.
  RaiseSoon(net, 0, net.onScreen, &Events::closed);
  net.onScreen.reset();
  net.showing = {};
}

}  // namespace screen
}  // namespace platform::ads
