// Every screen of the game, reached through the driver as a player reaches it: a first run's guided
// first stage; the Home tab and its popups, the rewarded video, the shop, the social network, the
// help pages and the story; a full stage of "Game" from its banner through play, pause, the quit
// question, the continue offer (opened as the board reports a stuck board) and the failed window; a
// small stage with its help pages played to its clear; and the developer tools. For each screen,
// the CPU of its frames from the tap that opens it (99th percentile and most) and the most draw
// calls of a frame; and the time that loading "Game" and "Home" takes, from the frame that loads
// the scene to the one whose overlay begins to lift. The frames of a load count under loading; a
// screen that a load opens is measured from there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "frame/localization.h"
#include "game/game_manager.h"
#include "platform/files.h"
#include "screen_bot.h"

namespace {

constexpr int kMeasuredStage = 451;  // among the fullest boards
constexpr double kScreenSeconds = 3;
constexpr int kContinuePrice = 120;
constexpr const char* kStageButtons = "stageList/viewport/content";

struct Visit {
  std::string screen;
  bench::FrameStats stats;
};

class Walk {
 public:
  explicit Walk(bench::ScreenBot& bot) : bot_(bot) {}

  // Measures the frames from open() for a few seconds; a screen that open() cannot reach is missed.
  bool Screen(const std::string& name, const std::function<bool()>& open, double seconds = kScreenSeconds) {
    bot_.Stats();
    if (!open()) {
      missed.push_back(name);
      bot_.Tell("screens: could not reach " + name);
      return false;
    }
    bot_.Step(seconds);
    visits.push_back({name, bot_.Stats()});
    return true;
  }
  bool Tapped(const std::string& name, const std::string& button, double seconds = kScreenSeconds) {
    return Screen(name, [&] { return bot_.Tap(button); }, seconds);
  }
  // The popup opened by the button, then closed.
  void Popup(const std::string& name, const std::string& button) {
    if (Tapped(name, button)) bot_.Dismiss(bench::kCloseButtons, 3);
  }

  std::vector<Visit> visits;
  std::vector<std::string> missed;

 private:
  bench::ScreenBot& bot_;
};

void PlayStage(Walk& walk, bench::ScreenBot& bot, std::vector<double>& gameLoads,
               std::vector<double>& homeLoads) {
  double load = 0;
  walk.Screen("Game: banner", [&] {
    bool entered = bot.EnterStage(load);
    if (entered) gameLoads.push_back(load);
    return entered;
  });
  walk.Screen(
      "Game: play",
      [&] {
        int pairs = 0;
        for (int i = 0; i < 12; ++i) pairs += bot.TakePair();
        return pairs > 0;
      },
      0);
  walk.Tapped("Game: pause", "pauseButton");
  bot.Tap("resumeButton");
  bot.Step(1);
  walk.Screen("Game: quit", [&] { return bot.Tap("pauseButton") && (bot.Step(0.8), bot.Tap("quitButton")); });
  bot.Tap("noButton");
  bot.Tap("resumeButton");
  bot.Step(1);
  // A stuck board, as the board reports one: the continue offer runs out and the play fails.
  walk.Screen("Game: continue offer", [&] {
    engine::Node* node = engine::scenes::Active()->root().FindDeep("GameManager");
    GameManager* game = node ? node->Get<GameManager>() : nullptr;
    if (game) game->Continue(true, kContinuePrice);
    return game && bot.Until([&] { return bot.CanTap("shuffleButton"); }, 3);
  });
  // The interstitial that the advertising table may put before the result is closed on the way.
  walk.Screen("Game: failed", [&] {
    return bot.Until([&] { return bot.Tap(bench::kInterstitialClose, 0), bot.CanTap("homeButton"); }, 15);
  });
  bot.Tap("homeButton");
  load = bot.TimedChange("Home");
  if (load >= 0) homeLoads.push_back(load);
}

// A small stage played to its clear, paying the continue offer whenever the board is stuck.
void ClearStage(Walk& walk, bench::ScreenBot& bot, std::vector<double>& gameLoads,
                std::vector<double>& homeLoads) {
  double load = 0;
  if (!walk.Screen("Game: small stage's banner", [&] { return bot.EnterStage(load); })) return;
  gameLoads.push_back(load);
  if (walk.Tapped("Game: help pages", "tutorialDialog/window/buttonObject/rightButton", 1))
    bot.Tap("tutorialDialog/window/closeButton");
  bool cleared = bot.PlayToClear([&] { walk.Screen("Game: continue offer", [&] { return true; }, 1); });
  if (!walk.Screen("Game: clear", [&] { return cleared; }, 2)) return;
  bot.Tap("nextButton");
  load = bot.TimedChange("Home");
  if (load >= 0) homeLoads.push_back(load);
}

void HomeScreens(Walk& walk, bench::ScreenBot& bot) {
  walk.Screen("Home: arrival", [&] {
    bot.Step(1);
    bot.Dismiss(bench::kCloseButtons);
    return bot.CanTap("playButton");
  });
  walk.Screen("Home", [&] { return true; });
  walk.Popup("Home: coin deposit", "depositButton");
  if (walk.Tapped("Home: free coins", "freeCoinButton")) {
    // The video plays through to its reward; its frames are measured from the tap.
    walk.Screen("Ad: rewarded video", [&] {
      return bot.Tap("freeCoinDialog/window/videoButton") &&
             bot.Until([&] { return bot.Shows(Localization::GetText("ad_reward")); }, 25);
    });
    bot.Tap("video/closeButton");
    bot.Step(2);
    bot.Dismiss(bench::kCloseButtons, 3);
  }
  walk.Popup("Home: presents", "presentButton");
  walk.Popup("Home: story", "storyButton");
  walk.Popup("Home: treasure chest", "treasureChestButton");
  walk.Tapped("Shop", "shopButton");
  walk.Screen("Shop: scrolled", [&] { return !bot.Do("drag 360 1000 360 300").contains("failed"); });
  walk.Popup("Shop: purchase check", "itemShopNode/buyButton");
  walk.Tapped("SNS: profile", "chatButton");
  walk.Popup("SNS: photo", "photoButton");
  walk.Tapped("SNS: messages", "messageTab");
  walk.Tapped("SNS: notices", "noticeTab");
  walk.Tapped("Help", "helpButton");
  const std::pair<const char*, const char*> pages[] = {{"questions", "faqButton"},
                                                       {"contact", "contactButton"},
                                                       {"feedback", "feedbackButton"},
                                                       {"settings", "settingButton"},
                                                       {"account transfer", "takeoverButton"}};
  for (auto [page, button] : pages) walk.Popup(std::string("Help: ") + page, button);
  bot.Tap("homeButton");
  bot.Step(1);
  walk.Tapped("Home: lives to the shop", "lifeCounter/plusButton");
  bot.Tap("homeButton");
  bot.Step(1);
}

void ToolScreens(Walk& walk, bench::ScreenBot& bot) {
  walk.Screen("Tools: stage list", [&] { return bot.Scene() == "StageSelect"; });
  walk.Screen("Tools: stage list scrolled",
              [&] { return !bot.Do("drag 360 1000 360 300").contains("failed"); });
  walk.Screen("Tools: ready panel", [&] { return bot.TapChildOf(kStageButtons); });
  walk.Screen("Tools: builder", [&] {
    return bot.Tap("editButton") && bot.Until([&] { return bot.Scene() == "Builder"; }, 5);
  });
  bot.Tap("backButton");
  bot.Until([&] { return bot.Scene() == "StageSelect"; }, 5);
  walk.Screen("Tools: test play", [&] {
    return bot.TapChildOf(kStageButtons) && bot.Tap("startButton") &&
           bot.Until([&] { return bot.Scene() == "TestPlay"; }, 5) && (bot.Step(2), bot.TakePair());
  });
  walk.Tapped("Tools: test play paused", "pauseButton");
  bot.Tap("quitButton");
  bot.Until([&] { return bot.Scene() == "StageSelect"; }, 5);
  walk.Screen(
      "Tools: batch think-play",
      [&] {
        if (!bot.Tap("changeModeButton")) return false;
        for (int i = 0; i < 3; ++i) bot.TapChildOf(kStageButtons);
        return bot.Tap("multiThinkButton");
      },
      5);
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void EveryScreen(benchmark::State& state) {
  for (auto _ : state) {
    bench::TempFolder folder;
    bench::ScreenBot bot;
    Walk walk(bot);
    std::vector<double> gameLoads, homeLoads;
    std::string why;
    // A new player's first run opens on the first stage and its guide.
    const std::string first = folder.path() + "/first";
    if (bot.Launch(first, ORBELLE_ASSETS_DIR, why)) {
      bot.Until([&] { return bot.Scene() != "Boot"; });
      walk.Screen("Game: the first stage's guide", [&] { return bot.Scene() == "Game"; });
    }
    bot.Close();
    const std::string game = folder.path() + "/game";
    bot.Arrange(game, bench::StockedPlayer(kMeasuredStage));
    if (!bot.Launch(game, ORBELLE_ASSETS_DIR, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    bot.Until([&] { return bot.Scene() != "Boot"; });
    // The whole story lived through: every photo posted and every friend met.
    UserData::SetStoryProgress(static_cast<int>(MstData::Storys().size()) - 1);
    for (const MstPost& post : MstData::Posts()) UserData::CreatePost(post);

    PlayStage(walk, bot, gameLoads, homeLoads);
    HomeScreens(walk, bot);
    UserData::SetPuzzleProgress(bench::SmallStage() - 1);
    UserData::SetLife(UserData::LifeMax);
    ClearStage(walk, bot, gameLoads, homeLoads);
    bot.Close();

    const std::string tools = folder.path() + "/tools";
    bot.Arrange(tools, {{UserData::TutorialCategoryKey, 8}});
    // The tools list the built-in stages.
    std::string layouts;
    for (const MstStage& stage : MstData::Stages()) layouts += stage.Data + "\n";
    platform::files::WriteTextAtomic(tools + "/StageData.txt", layouts);
    if (bot.Launch(tools, ORBELLE_ASSETS_DIR, why, "StageSelect")) {
      bot.Until([&] { return bot.Scene() == "StageSelect"; });
      ToolScreens(walk, bot);
    }
    bot.Close();

    double worstP99 = 0, worstMax = 0;
    int worstCalls = 0;
    for (const Visit& v : walk.visits) {
      // A screen met twice counts with its worse visit.
      auto worse = [&](const std::string& key, double value) {
        auto it = state.counters.find(key);
        state.counters[key] = it == state.counters.end() ? value : std::max(value, it->second.value);
      };
      worse(v.screen + " p99_ms", v.stats.p99);
      worse(v.screen + " draw_calls", v.stats.drawCalls);
      worstP99 = std::max(worstP99, v.stats.p99);
      worstMax = std::max(worstMax, v.stats.max);
      worstCalls = std::max(worstCalls, v.stats.drawCalls);
    }
    state.counters["screens"] = static_cast<double>(walk.visits.size());
    state.counters["screens_missed"] = static_cast<double>(walk.missed.size());
    state.counters["worst_cpu_ms_p99"] = worstP99;
    state.counters["worst_cpu_ms_max"] = worstMax;
    state.counters["worst_draw_calls"] = worstCalls;
    state.counters["load_game_ms"] = Median(gameLoads);
    state.counters["load_home_ms"] = Median(homeLoads);
    state.counters["errors"] = static_cast<double>(bot.errors.size());
    for (const std::string& error : bot.errors)
      std::fprintf(stderr, "screens: error logged: %s\n", error.c_str());
  }
}
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
