// A screen that holds a real board, as the puzzle screen will: the kit's shell, a goal bar, the
// board, the item bar and the shields, with a shop that only opens and closes. Tests play it through
// the same input a finger gives, step its frames and read what it played.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/user/user_data.h"
#include "engine/audio/audio.h"
#include "engine/controls/input.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "frame/asset_folder.h"
#include "frame/scene_transition.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/board_state.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/random_order.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/baggage_effect.h"
#include "puzzle/views/mission_node.h"
#include "puzzle/views/puzzle_item_button.h"
#include "puzzle/views/tile.h"
#include "scenes/board/board.h"
#include "scenes/kit/kit.h"
#include "support/board_play.h"
#include "support/test_env.h"

namespace boardtest {

using namespace Orbelle::Game;
using engine::Vec2;

inline constexpr double kFrame = 1.0 / 60;

// Layouts written piece by piece on a grid of cells: '0' everywhere but where a piece is put.
class Layout {
 public:
  Layout(int width, int height, int layers = 1)
      : width_(width),
        height_(height),
        cells_(static_cast<std::size_t>(layers), std::string(width * height, '0')) {}
  // letter at the piece's top-left cell, "1" over the rest of its footprint.
  Layout& Put(char letter, int x, int y, int z = 0) {
    Vec2i size = SquareData::GetSize(SquareCategoryExtension::ConvertToStageCategory(letter));
    std::string& grid = cells_[static_cast<std::size_t>(z)];
    for (int dy = 0; dy < size.y; ++dy)
      for (int dx = 0; dx < size.x; ++dx) grid[static_cast<std::size_t>((y + dy) * width_ + x + dx)] = '1';
    grid[static_cast<std::size_t>(y * width_ + x)] = letter;
    return *this;
  }
  std::string Text() const {
    std::string text;
    for (std::size_t z = 0; z < cells_.size(); ++z) {
      if (z) text += '&';
      for (int y = 0; y < height_; ++y) {
        if (y) text += ',';
        text += cells_[z].substr(static_cast<std::size_t>(y * width_), static_cast<std::size_t>(width_));
      }
    }
    return text;
  }

 private:
  int width_, height_;
  std::vector<std::string> cells_;
};

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool loaded = false;
    if (!loaded) {
      loaded = true;
      frame::SetAssetFolder(testenv::AssetsDir());
      engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
      engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds");
    }
    logId_ = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::log::RemoveListener(logId_);
    engine::scenes::Shutdown();
    engine::Time::SetTimeScale(1);
  }

  // Builds the screen and sets the stage up; false when the board refused the layout.
  // ready: the start presentation is over and the goal counters show.
  bool Start(const std::string& layout, int stageId = 6, bool isTestPlay = false, bool ready = true) {
    engine::scenes::Register("BoardTest", [this](engine::Scene& scene) {
      kit::Shell shell = kit::MakeShell(scene);
      board = &testenv::AddPlayScreen(shell.safe);
      board->shopOpen = [this] {
        ++shopOpened;
        shopIsOpen = true;
      };
      board->shopIsOpen = [this] { return shopIsOpen; };
      board->shopSetCloseEvent = [this](std::function<void()> action) {
        shopClosed.push_back(std::move(action));
      };
    });
    engine::scenes::LoadNow("BoardTest");
    Frames(1);
    bool done = false;
    board->StartTask(RunInitialize(board, stageId, layout, isTestPlay, &nodes, &done, this));
    for (int i = 0; i < 2000 && !done; ++i) Frames(1);
    EXPECT_TRUE(done) << "the set-up ended";
    board->StartTask(SceneTransition::FadeOut());
    Seconds(SceneTransition::kDefaultFadeTime + 0.05);
    engine::audio::TakePlayed();
    if (!nodes) return false;
    if (ready) board->SetReady();
    Frames(1);
    return true;
  }

  static engine::Task<> RunInitialize(PuzzleManager* board, int stageId, std::string layout, bool isTestPlay,
                                      std::optional<std::vector<MissionNode*>>* nodes, bool* done,
                                      BoardTest* test) {
    *nodes = co_await board->Initialize(
        stageId, layout, [test](int id) { test->cleared.push_back(id); },
        [test](bool canShuffle, int price) {
          test->continues.emplace_back(canShuffle, price);
          if (test->onContinue) test->onContinue(canShuffle, price);
        },
        isTestPlay);
    *done = true;
  }

  void CloseShop() {
    shopIsOpen = false;
    for (auto& action : shopClosed) action();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::runtime::Frame(kFrame);
  }
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Steps frames until the condition holds or the limit passes; true when it held.
  template <class F>
  static bool Until(F done, double limitSeconds = 20) {
    for (int i = 0; i < static_cast<int>(limitSeconds / kFrame); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // A tap on the screen, where the finger would put it.
  static void TapAt(Vec2 world) {
    engine::Canvas& canvas = *engine::scenes::Active()->root().Find("Canvas")->Get<engine::Canvas>();
    Vec2 screen = canvas.WorldToScreen(world);
    engine::input::PointerDown(screen);
    Frames(1);
    engine::input::PointerUp(screen);
    Frames(1);
  }
  // The middle of what the player sees of a piece: its face.
  Vec2 FaceCentre(const SquareData& cell) const {
    Tile* view = board->TileOf(cell);
    EXPECT_NE(view, nullptr);
    return view->tileImage->rect().WorldBounds().Center();
  }
  void Tap(const SquareData& cell) { TapAt(FaceCentre(cell)); }
  void Tap(int x, int y, int z = 0) { Tap(Cell(x, y, z)); }
  void TapPair(std::pair<SquareData*, SquareData*> pair) {
    Tap(*pair.first);
    Tap(*pair.second);
  }

  PuzzleItemButton& Button(ItemCategory category) const {
    for (PuzzleItemButton* button : board->ItemButtons())
      if (button->Category() == category) return *button;
    ADD_FAILURE() << "no button for the item";
    return *board->ItemButtons().front();
  }
  void TapItem(ItemCategory category) { TapAt(Button(category).rect().WorldBounds().Center()); }

  SquareData& Cell(int x, int y, int z = 0) const {
    return board->Stage()->squareDatas[static_cast<std::size_t>(z)].At(x, y);
  }
  Tile& View(int x, int y, int z = 0) const { return *board->TileOf(Cell(x, y, z)); }

  // Pieces on the board now, in list order.
  std::vector<SquareData*> Pieces() const { return PuzzleRules::GetTileList(*board->Stage()); }
  // A free pair of matching pieces, or none.
  std::optional<testenv::PiecePair> FreePair() const { return testenv::FreePair(*board->Stage()); }

  using Moves = testenv::Moves;
  std::optional<Moves> PlayUntil(const std::function<bool(BoardState&)>& done, int tries = 400) const {
    return testenv::PlayUntil(*board->Stage(), done, tries);
  }
  // Deals the layout seed after seed until random play finds pairs that lead the board to done, and
  // leaves that deal on the screen; prepare runs on each deal first. None when no seed gave one.
  std::optional<Moves> DealUntil(const std::string& layout, const std::function<bool(BoardState&)>& done,
                                 const std::function<void()>& prepare = {}) {
    for (int seed = 0; seed < 100; ++seed) {
      engine::random::Seed(static_cast<std::uint64_t>(seed));
      if (!Start(layout)) return std::nullopt;
      if (prepare) prepare();
      if (auto moves = PlayUntil(done)) return moves;
      engine::scenes::Shutdown();
    }
    return std::nullopt;
  }
  // Taps the pairs, letting each chain finish.
  void Play(const Moves& moves) {
    for (auto [a, b] : moves) {
      Tap(a.x, a.y, a.z);
      Tap(b.x, b.y, b.z);
      ASSERT_TRUE(Until([&] { return !board->Busy(); }));
    }
  }

  static std::vector<std::string> Sounds() { return engine::audio::TakePlayed(); }
  static int Count(const std::vector<std::string>& sounds, std::string_view name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }
  static std::string State(const Tile& tile) { return tile.tileAnimator->CurrentStateName(); }

  PuzzleManager* board = nullptr;
  std::optional<std::vector<MissionNode*>> nodes;
  std::vector<int> cleared;
  std::vector<std::pair<bool, int>> continues;
  std::function<void(bool, int)> onContinue;  // runs inside the board's stalemate call
  int shopOpened = 0;
  bool shopIsOpen = false;
  std::vector<std::function<void()>> shopClosed;
  std::vector<std::string> logged;

 private:
  int logId_ = 0;
};

}  // namespace boardtest
