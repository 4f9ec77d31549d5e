// A stage layout, as the stage editor or the developer stage file may hold it: parsed, written back,
// and dealt. A layout that parses must write back to one that parses to the same text, and a deal that
// succeeds must give every face to an even number of tiles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"

namespace {

using namespace Orbelle::Game;

// Enough attempts to reach the dealing code's every branch without letting one input run for seconds.
constexpr int kDealAttempts = 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::random::Seed(size);
  std::unique_ptr<StageData> stage = StageData::Create(1, text);
  if (!stage) return 0;
  std::string written = stage->ToLayoutText();
  std::unique_ptr<StageData> again = StageData::Create(1, written);
  if (!again || again->ToLayoutText() != written) std::abort();

  std::vector<SquareData*> tiles = PuzzleRules::GetTileList(*stage);
  PuzzleRules::CheckSelectable(tiles);
  PuzzleRules::CheckPairable(tiles);
  PuzzleRules::CheckMission(*stage);
  if (SetClearableStage(tiles, false, kDealAttempts)) {
    std::map<int, int> faces;
    for (SquareData* cell : tiles)
      if (cell->CanShuffle()) ++faces[cell->tilePattern];
    for (auto [face, count] : faces)
      if (count % 2) std::abort();
    SetClearableStage(tiles, true, kDealAttempts);
  }
  return 0;
}
