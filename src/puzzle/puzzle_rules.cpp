/*
 * Answers questions about the board from lists of cell pointers and stores some of the answers in
 * the cells. CheckSelectable writes the obstacle lists; CheckPairable and the release checks read
 * them through IsSelectable, so they belong after it, and CanPairing in turn reads the flags that
 * CheckPairable set. The pointers lead into the caller's stage, which must outlive the lists.
 */
#include "puzzle/puzzle_rules.h"

#include <memory>

#include "puzzle/block_map.h"
#include "puzzle/chain_rules.h"
#include "puzzle/pairing_key.h"

namespace Orbelle::Game::PuzzleRules {

std::vector<SquareData*> GetTileList(StageData& stage) {
  std::vector<SquareData*> list;
  for (StageLayer& layer : stage.squareDatas)
    for (int x = 0; x < layer.Width(); ++x)
      for (int y = 0; y < layer.Height(); ++y)
        if (layer.At(x, y).IsTile()) list.push_back(&layer.At(x, y));
  return list;
}

void CheckSelectable(std::span<SquareData* const> tileList) {
  if (tileList.empty()) return;
  BlockMap map(tileList);
  for (int i = 0; i < map.Size(); ++i)
    map.Piece(i).obstacleList = std::make_shared<const SquareData::ObstacleList>(map.Obstacles(i));
}

void CheckPairable(std::span<SquareData* const> tileList) {
  if (tileList.empty()) return;
  PairingCounter counter;
  for (SquareData* cell : tileList) {
    cell->isPairable = false;
    if (cell->IsSelectable() && cell->NeedPairing()) counter.Add(*cell);
  }
  // A second pass, since the counts are complete only now. A free wrapped tile and a free plain
  // tile of face 5 share a key, which counts 2, so both become pairable.
  for (SquareData* cell : tileList)
    if (cell->IsSelectable() && cell->NeedPairing()) cell->isPairable = counter.Count(*cell) >= 2;
}

bool CanPairing(const SquareData& data1, const SquareData& data2) {
  return data1.isPairable && data2.isPairable && SamePairingKey(data1, data2);
}

namespace {

SquareData* FirstFree(std::span<SquareData* const> list) {
  for (SquareData* cell : list)
    if (cell->IsSelectable()) return cell;
  return nullptr;
}

}  // namespace

SquareData* CheckReleasedBear(std::span<SquareData* const> bearList) {
  return NextRelease<SquareData*>(FirstFree(bearList), nullptr, true, nullptr, nullptr);
}

SquareData* CheckReleasedSuitcase(std::span<SquareData* const> suitcaseList,
                                  std::span<SquareData* const> baggageList) {
  // Listed baggage holds the suitcase back even when none of it is free. The suitcase itself is
  // passed on without a test for being free.
  return NextRelease<SquareData*>(nullptr, FirstFree(baggageList), !baggageList.empty(),
                                  suitcaseList.empty() ? nullptr : suitcaseList.front(), nullptr);
}

bool CheckMission(const StageData& stage) {
  PiecesLeft left;
  for (const StageLayer& layer : stage.squareDatas)
    for (int y = 0; y < layer.Height(); ++y)
      for (int x = 0; x < layer.Width(); ++x) left.Add(layer.At(x, y));
  return GoalsMet(stage.clearCondition, left);
}

}  // namespace Orbelle::Game::PuzzleRules
