/*
 * Builds a deal backwards from a winning play. The constructor sorts the pieces into sets and
 * prepares one face per pair; Step then repeats Attempt, which empties the block map without
 * looking at face values, until a play removes everything but stones. Deal writes shuffled faces
 * onto the pairs of that play, so the cells stay untouched until an attempt has succeeded. Indices
 * from the block map are also used on tileList_, so both must keep the same order.
 */
#include "puzzle/clearable_deal.h"

#include <algorithm>
#include <memory>

#include "puzzle/puzzle_rules.h"
#include "puzzle/random_order.h"

namespace Orbelle::Game {
namespace {

constexpr int kTilesPerFace = 2;  // pairs

std::vector<int> FreshPatterns(int faceTiles) {
  std::vector<int> faces;
  for (int f = 1; f <= kTilePatternNum; ++f) faces.push_back(f);
  RandomOrder(faces);
  std::vector<int> patterns;
  int pairs = faceTiles / 2;
  if (faceTiles < 2) return patterns;
  // With 10 face tiles 5 pairs are needed: the first two shuffled faces give two pairs each and
  // the third gives one.
  for (int face : faces) {
    for (int k = 0; k < kTilesPerFace && static_cast<int>(patterns.size()) < pairs; ++k)
      patterns.push_back(face);
    if (static_cast<int>(patterns.size()) == pairs) break;
  }
  return patterns;
}

std::vector<int> CurrentPatterns(const std::vector<SquareData*>& tileList) {
  std::vector<std::pair<int, int>> groups;  // (face, tiles) in order of first appearance
  for (SquareData* cell : tileList) {
    if (!cell->CanShuffle()) continue;
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == cell->tilePattern; });
    if (it == groups.end())
      groups.emplace_back(cell->tilePattern, 1);
    else
      ++it->second;
  }
  std::vector<int> patterns;
  // Halving drops the odd tile of a face: two faces with 3 tiles each give 1 + 1 pairs where 6
  // tiles need 3, and the constructor then fails the deal.
  for (auto [face, tiles] : groups)
    for (int k = 0; k < tiles / 2; ++k) patterns.push_back(face);
  return patterns;
}

}  // namespace

ClearableDeal::ClearableDeal(std::vector<SquareData*> tileList, bool isShuffle, int checkCount)
    : tileList_(std::move(tileList)),
      limit_(checkCount < 0 ? kUnlimitedDealAttempts : checkCount),
      map_(tileList_),
      releases_(map_),
      faces_(map_.Size()),
      gold_(map_.Size()) {
  int faceTiles = 0;
  for (int i = 0; i < map_.Size(); ++i) {
    SquareData& cell = map_.Piece(i);
    faces_.Assign(i, cell.CanShuffle());
    gold_.Assign(i, cell.squareCategory == SquareCategory::Gold);
    faceTiles += cell.CanShuffle();
    // Stones are left out of the count, otherwise left_ could not reach zero.
    removable_ += cell.squareCategory != SquareCategory::Stone;
  }
  // The simulated play packs baggage only into a suitcase and closes the one suitcase with its last
  // piece, so every attempt on a board that breaks this fails.
  int suitcases = releases_.Suitcases().Count();
  packable_ = releases_.Baggage().Any() ? suitcases == 1 : suitcases == 0;
  if (faceTiles > kMaxFaceTiles || faceTiles % 2 != 0) {
    progress_ = DealProgress::Failed;
    return;
  }
  patterns_ = isShuffle ? CurrentPatterns(tileList_) : FreshPatterns(faceTiles);
  if (static_cast<int>(patterns_.size()) != faceTiles / 2) progress_ = DealProgress::Failed;
}

DealProgress ClearableDeal::Step() {
  if (progress_ != DealProgress::Running) return progress_;
  while (failures_ < limit_) {
    if (Attempt()) {
      Deal();
      return progress_ = DealProgress::Dealt;
    }
    // With a limit of 500 the fifth call stops at 500 failures and still returns Running; the
    // sixth finds the limit reached and returns Failed.
    if (++failures_ % kDealAttemptsPerFrame == 0) return progress_;
  }
  return progress_ = DealProgress::Failed;
}

bool ClearableDeal::Run() {
  while (Step() == DealProgress::Running) {
  }
  return progress_ == DealProgress::Dealt;
}

void ClearableDeal::Take(int i) {
  map_.Remove(i);
  --left_;
}

bool ClearableDeal::Attempt() {
  if (!packable_) return false;
  map_.Reset();
  left_ = removable_;
  facePairs_.clear();
  playOrder_.clear();
  // Both refer to the map's own sets, so each Take shows in the next pass. The picks are therefore
  // copied into candidates_ before a piece is taken.
  const PieceSet& present = map_.Present();
  const PieceSet& free = map_.Free();
  while (true) {
    candidates_.clear();
    auto collect = [&](int i) {
      candidates_.push_back(i);
      return true;
    };
    // Freed bears, baggage and the suitcase go first, one at a time as in play.
    if (int released = releases_.Next(map_); released >= 0) {
      Take(released);
    } else if (present.Intersects(gold_) && free.CountIn(gold_) >= 2) {
      free.ForEachIn(gold_, [&](int i) {
        candidates_.push_back(i);
        return candidates_.size() < 2;
      });
      Take(candidates_[0]);
      Take(candidates_[1]);
      playOrder_.emplace_back(tileList_[candidates_[0]], tileList_[candidates_[1]]);
    } else {
      free.ForEachIn(faces_, collect);
      int count = static_cast<int>(candidates_.size());
      // Fewer than two free face tiles leave no pair to take, so this play is stuck and counts as
      // a failure.
      if (count < 2) return false;
      int top = map_.Piece(candidates_[0]).pos.z;
      int onTop = 0;
      for (int i : candidates_) top = std::max(top, map_.Piece(i).pos.z);
      for (int i : candidates_) onTop += map_.Piece(i).pos.z == top;
      // The n-th candidate on the top layer, then any other candidate.
      int pick = RandomIndex(onTop);
      int first = -1;
      for (int i : candidates_)
        if (map_.Piece(i).pos.z == top && pick-- == 0) {
          first = i;
          break;
        }
      // Drawn from count - 1 because first is skipped without using up a step: with candidates 5,
      // 8, 9, first 8 and other 1, piece 5 lowers other to 0 and 9 is chosen.
      int other = RandomIndex(count - 1);
      int second = -1;
      for (int i : candidates_)
        if (i != first && other-- == 0) {
          second = i;
          break;
        }
      Take(first);
      Take(second);
      facePairs_.emplace_back(first, second);
      playOrder_.emplace_back(tileList_[first], tileList_[second]);
    }
    if (left_ == 0) return true;
  }
}

void ClearableDeal::Deal() {
  RandomOrder(patterns_);
  // A winning play took each face tile in exactly one pair, so facePairs_ is as long as patterns_,
  // whose size the constructor checked.
  for (std::size_t k = 0; k < facePairs_.size(); ++k) {
    map_.Piece(facePairs_[k].first).tilePattern = patterns_[k];
    map_.Piece(facePairs_[k].second).tilePattern = patterns_[k];
  }
  // The whole board again, as the free test would find it, replacing what the caller's cells held.
  map_.Reset();
  for (int i = 0; i < map_.Size(); ++i)
    map_.Piece(i).obstacleList = std::make_shared<const SquareData::ObstacleList>(map_.Obstacles(i));
  // Has to come last, since it reads both the new faces and the new obstacle lists.
  PuzzleRules::CheckPairable(tileList_);
}

bool SetClearableStage(std::vector<SquareData*> tileList, bool isShuffle, int checkCount) {
  return ClearableDeal(std::move(tileList), isShuffle, checkCount).Run();
}

}  // namespace Orbelle::Game
