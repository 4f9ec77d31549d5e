/*
 * Each function builds a stage from the layout text, and the two that repeat runs give each run
 * its own clone. They seed the engine's random generator once, before building, so a later run
 * depends on the draws made by those before it.
 */
#include "app/stagegen/trial.h"

#include <memory>

#include "engine/core/random.h"
#include "puzzle/board_state.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"

namespace stagegen {

using namespace Orbelle::Game;

int WorstDeal(const std::string& layout, int deals, int limit, std::uint64_t seed) {
  engine::random::Seed(seed);
  auto stage = StageData::Create(0, layout);
  if (!stage) return -1;
  int worst = 0;
  for (int n = 0; n < deals; ++n) {
    auto copy = stage->Clone();
    ClearableDeal deal(PuzzleRules::GetTileList(*copy), false, limit);
    // One failed deal ends the whole measurement, whatever the earlier deals needed.
    if (!deal.Run()) return -1;
    // Failures leaves out the attempt that succeeded: two failures and then a success count as 3.
    worst = std::max(worst, deal.Failures() + 1);
  }
  return worst;
}

int FreeAtStart(const std::string& layout) {
  auto stage = StageData::Create(0, layout);
  if (!stage) return -1;
  std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
  PuzzleRules::CheckSelectable(list);
  int free = 0;
  for (SquareData* c : list)
    free += (c->IsBear() || c->squareCategory == SquareCategory::Baggage) && c->IsSelectable();
  return free;
}

int Clears(const std::string& layout, int runs, std::uint64_t seed, int dealLimit) {
  engine::random::Seed(seed);
  auto stage = StageData::Create(0, layout);
  // A layout that gives no stage counts as 0 cleared runs here; -1 is kept for a failed deal.
  if (!stage) return 0;
  int cleared = 0;
  for (int n = 0; n < runs; ++n) {
    auto copy = stage->Clone();
    if (!SetClearableStage(PuzzleRules::GetTileList(*copy), false, dealLimit)) return -1;
    BoardState board(*copy);
    cleared += PlayRandomPairs(board) == BoardOutcome::Cleared;
  }
  return cleared;
}

}  // namespace stagegen
