// Start-up as the game runs it: the boot scene's data, real frames, and a game server on loopback,
// either the local one or a stand-in whose answers a test writes.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_manager.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "frame/asset_folder.h"
#include "frame/scene_names.h"
#include "platform/ad_network.h"
#include "platform/http.h"
#include "platform/install_referrer_service.h"
#include "platform/msgpack_record.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "scenes/scenes.h"
#include "server/network/url.h"
#include "server/records/general_mpo.h"
#include "server/records/product_mpo.h"
#include "server/records/user_mpo.h"
#include "startup/main_manager.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "support/loopback.h"
#include "support/test_env.h"

namespace startuptest {

using Bytes = std::vector<std::uint8_t>;
using GeneralDto = Orbelle::Api::ServerShared::General::GeneralDto;

inline std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A game server whose every function has a good answer until a test says otherwise.
class FakeServer {
 public:
  using Handler = testenv::Loopback::Handler;

  FakeServer() { AnswerAll(); }
  ~FakeServer() { released_ = true; }
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  std::string Url() const { return server_.Url(); }

  void On(const std::string& function, Handler handler) {
    server_.On("/Android/" + function, std::move(handler));
  }
  void Answer(const std::string& function, std::string body) {
    server_.Answer("/Android/" + function, std::move(body));
  }
  template <class Record>
  void AnswerRecord(const std::string& function, const Record& record) {
    Answer(function, Text(platform::msgpack::EncodeAs(record)));
  }
  // Every function answers body (or, with status, fails with it).
  void AnswerEverything(std::string body, int status = 200) {
    for (const char* function : kFunctions)
      On(function, [body, status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/x-msgpack");
      });
  }
  // Every function holds its answer back until the server goes.
  void AnswerNothing() {
    for (const char* function : kFunctions)
      On(function, [this](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 1200 && !released_; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        res.set_content("\xc0", "application/x-msgpack");
      });
  }
  void GeneralRows(std::vector<GeneralDto> rows) {
    Orbelle::Api::ServerShared::General::GeneralMpo general;
    general.generalList.emplace(rows.begin(), rows.end());
    AnswerRecord("General/GetGeneral", general);
  }

  // Each request as its address and form: "/Android/User/Login?…".
  std::vector<std::string> Hits() const {
    std::vector<std::string> hits;
    for (const auto& hit : server_.Hits()) hits.push_back(hit.path + "?" + hit.body);
    return hits;
  }
  int Count(const std::string& function) const {
    int n = 0;
    for (const auto& hit : Hits())
      if (hit.starts_with("/Android/" + function + "?")) ++n;
    return n;
  }
  int Index(const std::string& function) const {
    auto hits = Hits();
    for (std::size_t i = 0; i < hits.size(); ++i)
      if (hits[i].starts_with("/Android/" + function + "?")) return static_cast<int>(i);
    return -1;
  }

  static constexpr const char* kFunctions[] = {"Ad/GetAdList",
                                               "User/Register",
                                               "User/Login",
                                               "User/FinishRestore",
                                               "Purchase/GetProducts",
                                               "General/GetGeneral",
                                               "InstallReferrer/InsertInstallReferrerHistory"};

 private:
  void AnswerAll() {
    Trevik::Ad::Mpo::AdInfoesMpo table;
    table.AdInfoes.emplace();
    for (auto [spot, percent] : {std::pair{1, 40}, {2, 100}, {3, 40}}) {
      Trevik::Ad::Mpo::AdInfoMpo info;
      info.spot = spot;
      info.percent = percent;
      table.AdInfoes->push_back(info);
    }
    table.ver = 1;
    AnswerRecord("Ad/GetAdList", table);
    Orbelle::Api::ServerShared::User::UserMpo user;
    user.generate_id = "generated";
    user.public_id = "1234567890";
    AnswerRecord("User/Register", user);
    AnswerRecord("User/Login", user);
    Answer("User/FinishRestore", "\xc0");
    Answer("InstallReferrer/InsertInstallReferrerHistory", "\xc0");
    Orbelle::Api::ServerShared::Purchase::ProductsMpo products;
    products.ProductInfoes.emplace();
    products.Shops.emplace();
    AnswerRecord("Purchase/GetProducts", products);
    GeneralRows({});
  }

  std::atomic<bool> released_{false};
  testenv::Loopback server_;  // last: it stops before released_ goes
};

using testenv::LogLines;

inline std::string g_scene;  // the stand-in first scene that opened

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    platform::settings::Load(testenv::AssetsDir() + "/data/settings.json");
    platform::ads::Behaviour quick;
    quick.loadSeconds = 0.02;
    platform::ads::SetBehaviour(quick);
    scenes::RegisterAll();
    for (const char* name : {kHomeScene, kGameScene})
      if (!engine::scenes::Exists(name))
        engine::scenes::Register(name, [name](engine::Scene&) { g_scene = name; });
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  static void Frame() { testenv::Frame(); }

  // Boots against the address and runs real frames until a first scene has opened. False when the
  // limit passed first. The longest frame's wall time is kept.
  bool Boot(const std::string& url, std::chrono::seconds limit = std::chrono::seconds(20)) {
    Url::SetMain(url);
    engine::scenes::LoadNow(scenes::kBootScene);
    return RunUntil([] { return engine::scenes::ActiveName() != scenes::kBootScene; }, limit);
  }
  bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      auto start = std::chrono::steady_clock::now();
      if (clockStep_.count() > 0) engine::clock::Advance(clockStep_);
      Frame();
      longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // From now on the wall clock moves only by the given step before each frame, so that waits for
  // time-outs pass in a few hundred frames.
  void MoveTheClock(std::chrono::milliseconds perFrame) {
    engine::clock::SetManual(engine::clock::Now() - engine::clock::Offset());
    clockStep_ = perFrame;
  }

  std::chrono::steady_clock::duration longestFrame{};
  LogLines log;

 private:
  std::chrono::milliseconds clockStep_{0};
};

}  // namespace startuptest
