// What the ad tests share: frames run as the game runs them, the log as it is written (from any
// thread), and a boot-like node that carries both players with a table of the test's choosing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_interstitial.h"
#include "ads/ad_manager.h"
#include "ads/ad_video.h"
#include "ads/network_clients.h"
#include "engine/core/frame.h"
#include "engine/core/scene.h"
#include "platform/ad_network.h"
#include "platform/http.h"
#include "platform/network.h"
#include "support/frames.h"
#include "support/log_lines.h"

namespace adtest {

using Trevik::Ad::AdClientBase;
using Trevik::Ad::AdManager;
using Trevik::Ad::AdStatus;
using Trevik::Ad::Mpo::AdInfoMpo;

inline constexpr double kFrame = 1.0 / 60;

using testenv::Frame;
using testenv::FramesUntil;

inline void Frames(int count, double seconds = kFrame) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

using testenv::LogLines;

inline std::vector<AdInfoMpo> Table(std::initializer_list<std::array<int, 3>> rows) {
  std::vector<AdInfoMpo> list;
  for (auto [spot, type, percent] : rows) {
    AdInfoMpo info;
    info.spot = spot;
    info.type = type;
    info.percent = percent;
    list.push_back(info);
  }
  return list;
}

// The game's built-in table: interstitials 40 % of the time, a video whenever one is asked for.
inline std::vector<AdInfoMpo> DefaultTable() { return Table({{1, 0, 40}, {2, 0, 100}, {3, 0, 40}}); }

// What one request called back, in order.
struct Calls {
  std::vector<std::string> trail;
  std::function<void()> Note(std::string what) {
    return [this, what] { trail.push_back(what); };
  }
  int Count(std::string_view what) const {
    return static_cast<int>(std::count(trail.begin(), trail.end(), what));
  }
};

// A node with both players on it, their clients of the network (or simulated), and a table that
// stores nothing. The players start at the first frame.
class Players : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ads::Behaviour behaviour;
    behaviour.loadSeconds = 0.02;
    platform::ads::SetBehaviour(behaviour);
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  void Build(std::vector<AdInfoMpo> table = DefaultTable(), bool simulate = false) {
    manager = std::make_unique<AdManager>("http://127.0.0.1:9", std::move(table), "");
    interstitialClient = std::make_shared<Trevik::Ad::NetworkInterstitial>(
        "interstitial", Trevik::Ad::AdUnit{.android = "test-interstitial"}, simulate);
    videoClient = std::make_shared<Trevik::Ad::NetworkVideo>(
        "video", Trevik::Ad::AdUnit{.android = "test-video"}, simulate);
    engine::scenes::Register("Ads", [this](engine::Scene& scene) {
      auto& node = scene.root().AddChild("ads");
      interstitial = &node.Add<AdInterstitial>();
      interstitial->androidClients = {interstitialClient};
      interstitial->adManager = [this] { return manager.get(); };
      video = &node.Add<AdVideo>();
      video->androidClients = {videoClient};
      video->adManager = [this] { return manager.get(); };
    });
    engine::scenes::LoadNow("Ads");
    Frame();
  }

  std::unique_ptr<AdManager> manager;
  std::shared_ptr<Trevik::Ad::NetworkInterstitial> interstitialClient;
  std::shared_ptr<Trevik::Ad::NetworkVideo> videoClient;
  AdInterstitial* interstitial = nullptr;
  AdVideo* video = nullptr;
  LogLines log;
};

}  // namespace adtest
