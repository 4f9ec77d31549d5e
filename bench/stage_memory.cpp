// The resident memory of one run that opens every stage from 50 to 500 in turn, as a player does:
// from Home through its play button into "Game", past the banner, then quit back to Home. The
// stored progress moves on one stage each time. Besides the resident set, the heap's bytes in use,
// which tell a leak from pages the allocator keeps, and the part of them that the two stores' page
// caches hold (the player's and the local server's). A tutorial stage, whose guide holds the pause
// button, is left by the scene's own road home. Reports the resident set after each fiftieth stage,
// the most it reached, and the growth from stage 50 to stage 500. Beside them, what the text caches
// and the glyph atlas hold (a stage's own texts leave the caches four scenes after their last use),
// and the heap's growth from the stage at which the shaped-text cache first lets a text go to 500.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "frame/dialog_base.h"
#include "game/game_manager.h"
#include "screen_bot.h"

// The bytes allocated and not freed, by every library of the program: each allocation counts with
// its usable size, as its free takes it off.
std::atomic<std::int64_t> liveBytes{0};

extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming,cert-dcl37-c,cert-dcl51-cpp)
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

static void* Counted(void* block) {
  if (block) liveBytes += static_cast<std::int64_t>(malloc_usable_size(block));
  return block;
}
void* malloc(std::size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) { return Counted(__libc_calloc(count, size)); }
void* memalign(std::size_t alignment, std::size_t size) { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
void* valloc(std::size_t size) { return memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  void* block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *out = block;
  return 0;
}
void free(void* block) {
  if (block) liveBytes -= static_cast<std::int64_t>(malloc_usable_size(block));
  __libc_free(block);
}
void* realloc(void* block, std::size_t size) {
  auto before = static_cast<std::int64_t>(block ? malloc_usable_size(block) : 0);
  void* moved = __libc_realloc(block, size);
  if (moved)
    liveBytes += static_cast<std::int64_t>(malloc_usable_size(moved)) - before;
  else if (size == 0)
    liveBytes -= before;  // freed
  return moved;
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming,cert-dcl37-c,cert-dcl51-cpp)
}

namespace {

double LiveHeapMb() { return static_cast<double>(liveBytes.load()) / (1024 * 1024); }

constexpr int kFirst = 50, kLast = 500, kEvery = 50;
const std::vector<std::string> kCloseButtons = {"closeButton", "okButton",   "noButton",
                                                "laterButton", "backButton", "cancelButton"};

// One stage opened and left; false when the run got stuck on the way.
bool OpenAndQuit(bench::ScreenBot& bot) {
  if (!bot.Until([&] { return bot.Dismiss(kCloseButtons, 3), bot.CanTap("playButton"); }, 20, 0.5))
    return false;
  bot.Tap("playButton");
  if (bot.TimedChange("Game") < 0) return false;
  // Past the banner and the help pages that a stage with something new opens.
  bot.Step(3);
  bot.Tap("tutorialDialog/window/closeButton", 1);
  bool quit = bot.Tap("pauseButton", 2) && bot.Tap("quitButton") && bot.Tap("yesButton");
  if (!quit) {
    // A tutorial stage's guide holds the pause button: the scene's own road home.
    engine::Node* manager = engine::scenes::Active()->root().FindDeep("GameManager");
    if (!manager || !manager->Get<GameManager>()) return false;
    manager->Get<GameManager>()->ReturnHome();
  }
  return bot.TimedChange("Home") >= 0;
}

void StagesFiftyToFiveHundred(benchmark::State& state) {
  for (auto _ : state) {
    bench::TempFolder folder;
    bench::ScreenBot bot;
    const std::string game = folder.path() + "/game";
    bot.Arrange(game, {{UserData::PuzzleProgressKey, kFirst - 1}, {UserData::TutorialCategoryKey, 8}});
    std::string why;
    if (!bot.Launch(game, ORBELLE_ASSETS_DIR, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    bot.Until([&] { return bot.Scene() != "Boot"; });
    // What each fiftieth stage found, kept here until the run ends: counters added on the way
    // would be heap that the run itself grows by.
    struct Mark {
      int stage;
      double rss, heap, live, sqlite;
      std::size_t shapedHeld, layoutsHeld, atlasPages, openWindows;
    };
    std::vector<Mark> marks;
    marks.reserve((kLast - kFirst) / kEvery + 1);
    double first = 0, firstHeap = 0, firstLive = 0, peak = 0, heapCachesFull = -1, liveCachesFull = 0;
    double last = 0, lastHeap = 0, lastLive = 0;
    int opened = 0, cachesFull = 0;
    for (int stage = kFirst; stage <= kLast; ++stage) {
      UserData::SetPuzzleProgress(stage - 1);
      UserData::SetLife(UserData::LifeMax);
      if (!OpenAndQuit(bot)) {
        bot.Tell("stage_memory: stage " + std::to_string(stage) + " could not be opened and left");
        break;
      }
      ++opened;
      bot.Stats();  // the driver's record of frame costs is let go
      double rss = bench::ResidentMb(), heap = bench::HeapInUseMb(), live = LiveHeapMb();
      peak = std::max(peak, rss);
      engine::text::TextCounters text = engine::text::Counters();
      if (heapCachesFull < 0 && text.shaped > text.shapedHeld)
        heapCachesFull = heap, liveCachesFull = live, cachesFull = stage;
      if (stage == kFirst) first = rss, firstHeap = heap, firstLive = live;
      if (stage == kLast) last = rss, lastHeap = heap, lastLive = live;
      if (stage % kEvery == 0)
        marks.push_back({stage, rss, heap, live, static_cast<double>(sqlite3_memory_used()) / (1024 * 1024),
                         text.shapedHeld, text.layoutsHeld, engine::text::Atlas().Pages().size(),
                         DialogBase::OpenWindowList().size()});
    }
    for (const Mark& mark : marks) {
      const std::string at = "_stage_" + std::to_string(mark.stage);
      state.counters["rss_mb" + at] = mark.rss;
      state.counters["heap_mb" + at] = mark.heap;
      state.counters["live_mb" + at] = mark.live;
      state.counters["sqlite_mb" + at] = mark.sqlite;
      state.counters["shaped_held" + at] = static_cast<double>(mark.shapedHeld);
      state.counters["layouts_held" + at] = static_cast<double>(mark.layoutsHeld);
      state.counters["atlas_pages" + at] = static_cast<double>(mark.atlasPages);
      state.counters["open_windows" + at] = static_cast<double>(mark.openWindows);
    }
    if (opened == kLast - kFirst + 1) {
      state.counters["rss_growth_mb_50_to_500"] = last - first;
      state.counters["heap_growth_mb_50_to_500"] = lastHeap - firstHeap;
      state.counters["live_growth_mb_50_to_500"] = lastLive - firstLive;
      if (heapCachesFull >= 0) {
        state.counters["stage_caches_full"] = cachesFull;
        state.counters["heap_growth_mb_caches_full_to_500"] = lastHeap - heapCachesFull;
        state.counters["live_growth_mb_caches_full_to_500"] = lastLive - liveCachesFull;
      }
    }
    state.counters["stages_opened"] = opened;
    state.counters["rss_mb_peak"] = peak;
    state.counters["errors"] = static_cast<double>(bot.errors.size());
    for (const std::string& error : bot.errors)
      std::fprintf(stderr, "stage_memory: error logged: %s\n", error.c_str());
    bot.Close();
  }
}
BENCHMARK(StagesFiftyToFiveHundred)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
