// The game killed at a random moment of buying, collecting, clearing and restoring: orbelle-drive runs
// as a child against a local server, plays one of the four through the screen, and is killed with
// SIGKILL. What it stored must be whole: the state as it was before, or with the whole of what was
// done, never a payment without its goods, a present handed over and not granted, a clear without
// its deposit, or half of a restored save. Then the game must start again.
//
// ORBELLE_KILLS (default 4, one of each) sets the rounds; ORBELLE_KILLS_SEED (default 1) the seed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "local_server/local_server.h"
#include "local_server/server_store.h"
#include "platform/preference_store.h"
#include "support/test_env.h"

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
namespace fs = std::filesystem;

// The coin packs of the server's catalogue, and the store's record of their purchases on the device.
constexpr int kPackCoins[] = {120, 550, 1200, 2500, 5300, 11000};
std::string PackBought(int coins) { return "AppStore.BuyCount.orbelle.coin." + std::to_string(coins); }

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtol(text, nullptr, 10);
}

// orbelle-drive as a child, spoken to through its input and output.
class Child {
 public:
  ~Child() { Reap(true); }

  bool Start(const std::vector<std::string>& args) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return false;
    std::vector<std::string> all{std::string(ORBELLE_BINARY_DIR) + "/orbelle-drive"};
    all.insert(all.end(), args.begin(), args.end());
    // Made before the fork: the child of a process with threads may only call what is safe in a signal.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = ::fdopen(in[1], "w");
    output_ = ::fdopen(out[0], "r");
    return pid_ > 0;
  }

  // The answer, or nothing once the game is gone.
  std::optional<json> Do(const std::string& command) {
    if (!input_) return std::nullopt;
    if (std::fprintf(input_, "%s\n", command.c_str()) < 0 || std::fflush(input_) != 0) return std::nullopt;
    std::string line;
    for (int c; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
    if (line.empty()) return std::nullopt;
    json answer = json::parse(line, nullptr, false);
    if (answer.is_discarded()) return std::nullopt;
    return answer;
  }

  // Kills the game once after from now has passed, unless Reap comes first.
  void KillAfter(milliseconds after) {
    killer_ = std::thread([this, at = Clock::now() + after] {
      std::unique_lock lock(mutex_);
      if (!wake_.wait_until(lock, at, [this] { return reaping_; })) {
        ::kill(pid_, SIGKILL);
        killed_ = true;
      }
    });
  }

  // Ends the input and waits for the game to end. The exit status, or -SIGNAL when it was killed.
  int Reap(bool kill = false) {
    if (pid_ <= 0) return status_;
    {
      std::lock_guard lock(mutex_);
      reaping_ = true;
    }
    wake_.notify_all();
    if (killer_.joinable()) killer_.join();
    if (kill) ::kill(pid_, SIGKILL);
    if (input_) std::fclose(input_);
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    if (output_) std::fclose(output_);
    input_ = output_ = nullptr;
    pid_ = -1;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return status_;
  }
  bool Killed() const { return killed_; }

 private:
  pid_t pid_ = -1;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::thread killer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool reaping_ = false, killed_ = false;
  int status_ = 0;
};

// One thing on the screen that takes a tap.
struct Spot {
  std::string path, sprite;
  float x = 0, y = 0;
  float r = 1;
  bool Ends(std::string_view name) const {
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
  }
};

// What the run stored that buying, collecting, clearing and restoring change.
struct State {
  std::map<std::string, int> values;
  int boxed = 0;  // presents still in the server's box
  int Of(std::string_view key) const {
    auto it = values.find(std::string(key));
    return it == values.end() ? 0 : it->second;
  }
};

const std::string_view kKeys[] = {
    UserData::CoinKey,           UserData::DepositKey,     UserData::PuzzleProgressKey,
    UserData::LifeKey,           UserData::BombKey,        UserData::ShuffleKey,
    UserData::ReleaseBarrierKey, UserData::BreakBlockKey,  UserData::StoryProgressKey,
    UserData::TileDesignKey,     UserData::LastStageIdKey, UserData::FreeCoinCountKey,
};

enum class Act { Buy, Collect, Clear, Restore };
const char* Name(Act act) {
  switch (act) {
    case Act::Buy:
      return "buying";
    case Act::Collect:
      return "collecting";
    case Act::Clear:
      return "clearing";
    case Act::Restore:
      return "restoring";
  }
  return "?";
}

// The item shop's prices, as the server's catalogue has them.
constexpr int kShufflePrice = 90, kBombPrice = 120, kUnlockPrice = 100, kHammerPrice = 100;
constexpr int kPresentCoins = 10;
constexpr int kPresentsPerRound = 3;
constexpr int kStageToClear = 3;

class Kills : public ::testing::Test {
 protected:
  void SetUp() override {
    // A write to a game that was just killed must fail, not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    game_ = testenv::DataDir() + "/game";
    std::string why;
    server_ = local_server::LocalServer::Start({.dataDir = testenv::DataDir() + "/server",
                                                .contentFile = testenv::AssetsDir() + "/data/server.json",
                                                .clock = [] { return engine::clock::Now(); }},
                                               why);
    ASSERT_TRUE(server_) << why;
    random_.seed(static_cast<std::uint64_t>(EnvNumber("ORBELLE_KILLS_SEED", 1)));
  }

  std::vector<std::string> Args() const {
    return {"--data-dir", game_, "--server", server_->BaseAddress(), "--seed", std::to_string(seed_)};
  }

  // The stored state, read while the game is down.
  State Read() {
    State state;
    std::string path = game_ + "/" + std::string(platform::kPrefsFileName);
    {
      platform::PreferenceStore store(path);
      for (std::string_view key : kKeys) state.values[std::string(key)] = store.GetInt(key);
      for (int coins : kPackCoins) state.values[PackBought(coins)] = store.GetInt(PackBought(coins));
      generateId_ = store.GetString(UserData::GenerateIdKey);
    }
    for (auto& entry : fs::directory_iterator(game_))
      EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos)
          << "the store was damaged: " << entry.path();
    auto lock = server_->Lock();
    if (auto player = server_->Store().FindPlayer(generateId_))
      state.boxed = static_cast<int>(server_->Store().Presents(player->id).size());
    return state;
  }
  // Values set while the game is down, as a player's earlier runs would have left them.
  void Arrange(const std::vector<std::pair<std::string_view, int>>& values) {
    fs::create_directories(game_);
    platform::PreferenceStore store(game_ + "/" + std::string(platform::kPrefsFileName));
    for (auto [key, value] : values) store.SetInt(key, value);
    ASSERT_TRUE(store.Save());
  }
  std::int64_t Player() {
    auto lock = server_->Lock();
    auto player = server_->Store().FindPlayer(generateId_);
    return player ? player->id : 0;
  }

  // --- the screen, as a player sees it
  std::optional<std::vector<Spot>> Look() {
    auto answer = child_->Do("look");
    if (!answer) return std::nullopt;
    std::vector<Spot> spots;
    for (auto& n : (*answer)["nodes"]) {
      if (!n.contains("tap")) continue;
      Spot s;
      s.path = n["path"];
      if (n.contains("sprite")) s.sprite = n["sprite"];
      s.x = n["tap"][0], s.y = n["tap"][1];
      s.r = n["color"][0];
      spots.push_back(std::move(s));
    }
    return spots;
  }
  bool Step(double seconds) { return child_->Do("step " + std::to_string(seconds)).has_value(); }
  bool TapSpot(const Spot& s) {
    return child_->Do("tap " + std::to_string(s.x) + " " + std::to_string(s.y)).has_value();
  }
  // Waits until a control whose path ends with one of names (and holds within, when given) takes a
  // tap, then taps it. False when the game is gone or none came in time.
  bool TapWhen(std::vector<std::string> names, double seconds = 10, std::string within = "") {
    for (double t = 0; t < seconds; t += 0.25) {
      auto spots = Look();
      if (!spots) return false;
      for (auto it = spots->rbegin(); it != spots->rend(); ++it)
        for (auto& name : names)
          if (it->Ends(name) && it->path.find(within) != std::string::npos) return TapSpot(*it);
      if (!Step(0.25)) return false;
    }
    return false;
  }
  // From the start to the Home tab with nothing open over it.
  bool ToHome() {
    for (double t = 0; t < 30; t += 0.5) {
      auto answer = child_->Do("step 0.5");
      if (!answer) return false;
      auto spots = Look();
      if (!spots) return false;
      bool home = false;
      const Spot* closer = nullptr;
      for (auto& s : *spots) {
        if (s.Ends("playButton")) home = true;
        for (const char* name : {"getButton", "okButton", "closeButton", "laterButton", "noButton"})
          if (s.Ends(name) && s.path.find("presents") == std::string::npos) closer = &s;
      }
      if (home && !closer) return true;
      if (closer && !TapSpot(*closer)) return false;
    }
    return false;
  }

  // --- the four acts, each played to its end unless the game dies on the way
  // A row's buy button of a shop section, scrolled to.
  bool BuyFrom(const std::string& section) {
    for (int scroll = 0; scroll < 12; ++scroll) {
      auto spots = Look();
      if (!spots) return false;
      for (auto& s : *spots)
        if (s.Ends("buyButton") && s.path.find(section) != std::string::npos && s.y > 200 && s.y < 1100)
          return TapSpot(s);
      if (!child_->Do(scroll < 6 ? "drag 360 1000 360 600" : "drag 360 400 360 900")) return false;
      if (!Step(0.5)) return false;
    }
    return false;
  }
  // Two goods for coins, then a coin pack from the store.
  bool Buy() {
    if (!ToHome() || !TapWhen({"tabBar/shopButton"}) || !Step(1)) return false;
    for (int i = 0; i < 2; ++i)
      if (!BuyFrom("itemShopNode") || !TapWhen({"purchaseButton"}, 5) || !TapWhen({"okButton"}, 5))
        return false;
    if (!BuyFrom("coinShelfNode") || !TapWhen({"confirmButton"}, 5)) return false;
    return Step(2);
  }
  bool Collect() {
    if (!ToHome() || !TapWhen({"presentButton"})) return false;
    for (int i = 0; i < kPresentsPerRound; ++i)
      if (!TapWhen({"getButton"}, 5, "present") || !Step(0.5)) return false;
    return Step(1);
  }
  bool Clear() {
    if (!ToHome() || !TapWhen({"playButton"})) return false;
    for (int i = 0; i < 400; ++i) {
      auto spots = Look();
      if (!spots) return false;
      std::map<std::string, std::vector<const Spot*>> faces;
      const Spot* next = nullptr;
      for (auto& s : *spots) {
        if (s.Ends("/face") && s.sprite.starts_with("tile_") && s.r > 0.9f) faces[s.sprite].push_back(&s);
        if (s.Ends("nextButton")) next = &s;
        if (s.Ends("interstitial/panel/closeButton") || s.Ends("tutorialDialog/window/closeButton"))
          next = &s;
      }
      if (next) {
        if (!TapSpot(*next) || !Step(1)) return false;
        if (next->Ends("nextButton")) return Step(2);
        continue;
      }
      bool took = false;
      for (auto& [sprite, list] : faces)
        if (list.size() >= 2) {
          if (!TapSpot(*list[0]) || !TapSpot(*list[1])) return false;
          took = true;
          break;
        }
      // A tutorial step waits for a tap anywhere.
      if (!took && !child_->Do("tap 360 640")) return false;
      if (!Step(took ? 0.5 : 0.25)) return false;
    }
    return false;
  }
  bool Restore() { return ToHome() && Step(1); }

  bool Play(Act act) {
    switch (act) {
      case Act::Buy:
        return Buy();
      case Act::Collect:
        return Collect();
      case Act::Clear:
        return Clear();
      case Act::Restore:
        return Restore();
    }
    return false;
  }

  // --- what each act must leave: the state before it, or with the whole of it
  void Prepare(Act act) {
    switch (act) {
      case Act::Buy:
        Arrange({{UserData::CoinKey, 1000}});
        break;
      case Act::Collect: {
        std::int64_t player = Player();
        ASSERT_NE(player, 0);
        auto lock = server_->Lock();
        for (int i = 0; i < kPresentsPerRound; ++i)
          server_->Store().AddPresent(player, "A present", "1_" + std::to_string(kPresentCoins), 0);
        break;
      }
      case Act::Clear:
        Arrange({{UserData::PuzzleProgressKey, kStageToClear - 1},
                 {UserData::LifeKey, 5},
                 {UserData::DepositKey, 0}});
        break;
      case Act::Restore: {
        std::int64_t player = Player();
        ASSERT_NE(player, 0);
        restored_ = State{};
        int coins = static_cast<int>(Pick(1, 5000)), progress = static_cast<int>(Pick(5, 300));
        int bombs = static_cast<int>(Pick(0, 9)), deposit = static_cast<int>(Pick(0, 400));
        restored_.values = {{std::string(UserData::CoinKey), coins},
                            {std::string(UserData::PuzzleProgressKey), progress},
                            {std::string(UserData::BombKey), bombs},
                            {std::string(UserData::DepositKey), deposit},
                            {std::string(UserData::LifeKey), 5}};
        std::string text = "1&8&0&5&638000000000000000&0&638000000000000000&" + std::to_string(coins) + "&" +
                           std::to_string(deposit) + "&2&" + std::to_string(progress) + "&0&0&0&" +
                           std::to_string(bombs) + "&0&0&0&&&1&0&0&1&0&0";
        auto lock = server_->Lock();
        server_->Store().SetSaveData(player, text);
        server_->Store().SetRestorePending(player, true);
        break;
      }
    }
  }
  // Whether after is before with some whole acts of this kind done; says why not.
  std::string Whole(Act act, const State& before, const State& after, bool finished) {
    auto delta = [&](std::string_view key) { return after.Of(key) - before.Of(key); };
    switch (act) {
      case Act::Buy: {
        int spent = kShufflePrice * delta(UserData::ShuffleKey) + kBombPrice * delta(UserData::BombKey) +
                    kUnlockPrice * delta(UserData::ReleaseBarrierKey) +
                    kHammerPrice * delta(UserData::BreakBlockKey);
        int packs = 0, packCoins = 0;
        for (int coins : kPackCoins)
          packs += delta(PackBought(coins)), packCoins += coins * delta(PackBought(coins));
        if (delta(UserData::CoinKey) != packCoins - spent) return "coins paid and goods got differ";
        if (finished && (packs != 1 || spent == 0)) return "the purchases did not all happen";
        return "";
      }
      case Act::Collect: {
        int handed = before.boxed - after.boxed;
        if (delta(UserData::CoinKey) != handed * kPresentCoins)
          return "presents handed over (" + std::to_string(handed) + ") and coins granted (" +
                 std::to_string(delta(UserData::CoinKey)) + ") differ";
        if (finished && handed != kPresentsPerRound) return "not every present was collected";
        return "";
      }
      case Act::Clear: {
        int cleared = delta(UserData::PuzzleProgressKey);
        int expected = DepositFor(kStageToClear);
        if (cleared == 0 && delta(UserData::DepositKey) == 0)
          return finished ? "the stage was not cleared" : "";
        if (cleared == 1 && delta(UserData::DepositKey) == expected) return "";
        return "the progress and the deposit moved apart";
      }
      case Act::Restore: {
        bool asBefore = true, asRestored = true;
        for (auto& [key, value] : restored_.values) {
          asBefore &= after.Of(key) == before.Of(key);
          asRestored &= after.Of(key) == value;
        }
        if (asRestored) return "";
        if (asBefore) return finished ? "the save was not restored" : "";
        return "half of the save was restored";
      }
    }
    return "?";
  }
  static int DepositFor(int stage) { return MstData::GetStage(stage)->Deposit; }

  long Pick(long least, long most) { return std::uniform_int_distribution<long>(least, most)(random_); }

  std::string game_, generateId_;
  std::unique_ptr<local_server::LocalServer> server_;
  std::unique_ptr<Child> child_;
  std::mt19937_64 random_;
  int seed_ = 1;
  State restored_;
};

TEST_F(Kills, WhateverMomentTheGameIsKilledItsStoreIsWholeAndItStartsAgain) {
  const long rounds = EnvNumber("ORBELLE_KILLS", 4);
  const Act acts[] = {Act::Buy, Act::Collect, Act::Clear, Act::Restore};

  // A returning player, registered by a first run that reached Home.
  Arrange({{UserData::PuzzleProgressKey, kStageToClear - 1}, {UserData::TutorialCategoryKey, 8}});
  child_ = std::make_unique<Child>();
  ASSERT_TRUE(child_->Start(Args()));
  ASSERT_TRUE(ToHome()) << "the first run did not reach Home";
  ASSERT_EQ(child_->Reap(), 0);

  // Each act once to its end, unkilled: it must do the whole of what it does, and its length sets the
  // window in which later rounds kill it.
  std::map<Act, milliseconds> lengths;
  for (Act act : acts) {
    Prepare(act);
    if (HasFatalFailure()) return;
    State before = Read();
    child_ = std::make_unique<Child>();
    ASSERT_TRUE(child_->Start(Args()));
    auto start = Clock::now();
    ASSERT_TRUE(Play(act)) << Name(act) << " did not play to its end";
    lengths[act] = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    ASSERT_EQ(child_->Reap(), 0);
    State after = Read();
    EXPECT_EQ(Whole(act, before, after, true), "") << Name(act);
  }

  int kills = 0;
  std::map<std::string, int> killsDuring;
  for (long round = 0; round < rounds; ++round) {
    Act act = acts[round % std::size(acts)];
    ++seed_;
    Prepare(act);
    if (HasFatalFailure()) return;
    State before = Read();
    child_ = std::make_unique<Child>();
    ASSERT_TRUE(child_->Start(Args()));
    child_->KillAfter(milliseconds(Pick(0, lengths[act].count())));
    bool finished = Play(act);
    int status = child_->Reap();
    bool killed = child_->Killed();
    kills += killed;
    ++killsDuring[Name(act)];
    if (!killed) EXPECT_EQ(status, 0) << "round " << round << " (" << Name(act) << ") ended with " << status;
    State after = Read();
    // A present handed over just before the kill is granted when the box is next loaded.
    if (act != Act::Collect)
      EXPECT_EQ(Whole(act, before, after, finished && !killed), "")
          << "round " << round << ": " << Name(act) << (killed ? ", killed" : ", not killed");

    // It starts every time.
    child_ = std::make_unique<Child>();
    ASSERT_TRUE(child_->Start(Args()));
    auto answer = child_->Do("step 4");
    ASSERT_TRUE(answer) << "round " << round << ": the game did not start again after " << Name(act);
    EXPECT_FALSE(answer->contains("failed")) << answer->dump();
    ASSERT_EQ(child_->Reap(), 0);
    if (act == Act::Restore || act == Act::Collect) {
      State again = Read();
      EXPECT_EQ(Whole(act, before, again, act == Act::Restore), "")
          << "round " << round << ": " << Name(act) << ", after the start that followed";
    }
    if (HasFailure()) break;
  }
  std::cout << "kills: " << kills << " of " << rounds << " rounds killed;";
  for (auto& [what, count] : killsDuring) std::cout << " " << what << " " << count;
  std::cout << "\n";
}

}  // namespace
