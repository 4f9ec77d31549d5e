/*
 * Sorts pieces into the kinds the release chain takes and counts what the goals wait for.
 * ReleaseKinds is filled once and filtered by the map's free and present pieces on each query, so
 * removals leave it valid but a change of kind calls for a new one.
 */
#include "puzzle/chain_rules.h"

namespace Orbelle::Game {

ReleaseKinds::ReleaseKinds(const BlockMap& map)
    : bears_(map.Size()), baggage_(map.Size()), suitcases_(map.Size()) {
  for (int i = 0; i < map.Size(); ++i) {
    const SquareData& cell = map.Piece(i);
    bears_.Assign(i, cell.IsBear());
    baggage_.Assign(i, cell.squareCategory == SquareCategory::Baggage);
    suitcases_.Assign(i, cell.squareCategory == SquareCategory::Suitcase);
  }
}

// Call it with by = -1 before the piece is marked Delete, or its kind no longer matches any
// counter.
void PiecesLeft::Add(const SquareData& cell, int by) {
  bears += cell.IsBear() ? by : 0;
  gold += cell.squareCategory == SquareCategory::Gold ? by : 0;
  suitcases += cell.squareCategory == SquareCategory::Suitcase ? by : 0;
  needPairing += cell.NeedPairing() ? by : 0;
}

int PiecesLeft::For(ClearCondition goal) const {
  switch (goal) {
    case ClearCondition::AllDelete:
      return needPairing;
    case ClearCondition::Bear:
      return bears;
    case ClearCondition::Gold:
      return gold;
    case ClearCondition::Suitcase:
      return suitcases;
    default:
      return 0;
  }
}

bool GoalsMet(ClearCondition goals, const PiecesLeft& left) {
  // An exact comparison: AllDelete | Bear (1 + 2 = 3) fails it and waits for the bears only.
  if (goals == ClearCondition::AllDelete) return left.needPairing == 0;
  return !(HasFlag(goals, ClearCondition::Bear) && left.bears > 0) &&
         !(HasFlag(goals, ClearCondition::Gold) && left.gold > 0) &&
         !(HasFlag(goals, ClearCondition::Suitcase) && left.suitcases > 0);
}

}  // namespace Orbelle::Game
