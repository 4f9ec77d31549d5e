// The rules of the board on plain lists of cells: which pieces are free, which free pieces have a
// partner, whether two match, which bear, baggage or suitcase goes next, and whether the goals are met.
// Only listed pieces count, so a caller says what is on the board by what it lists. The live board,
// the deal, the stalemate test and the stage tools all call these.
#pragma once

#include <span>
#include <vector>

#include "puzzle/stage_data.h"

namespace Orbelle::Game::PuzzleRules {

// Every piece still on the board: layers bottom to top, within a layer column by column from the
// left, within a column row by row from the top.
std::vector<SquareData*> GetTileList(StageData& stage);

// Gives every listed cell a new obstacle list (the pieces of the list that block it).
void CheckSelectable(std::span<SquareData* const> tileList);
// Marks the free cells that need a partner and have a free one with the same kind and face. Call
// CheckSelectable on the same list first.
void CheckPairable(std::span<SquareData* const> tileList);
// Both pairable, of the same pairing kind and face.
bool CanPairing(const SquareData& data1, const SquareData& data2);

// The first free bear of the list, or none.
SquareData* CheckReleasedBear(std::span<SquareData* const> bearList);
// The first free piece of baggage; once no baggage is left, the first suitcase; else none.
SquareData* CheckReleasedSuitcase(std::span<SquareData* const> suitcaseList,
                                  std::span<SquareData* const> baggageList);

// Whether the stage's goals are met by what is left on it: no bear, gold or suitcase for those goals;
// for AllDelete alone, nothing that needs pairing (stones may stay).
bool CheckMission(const StageData& stage);

}  // namespace Orbelle::Game::PuzzleRules
