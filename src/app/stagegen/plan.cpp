/*
 * Fills one plan record per stage from a seed: a table and two given layouts settle stages 1 to
 * 20, and random draws that meet fixed totals settle 21 to 500. MakePlan sets target rates first,
 * since layer counts are ranked by them, then deals out the special pieces. SolveFaces next
 * searches for face counts that fit those specials, ShapeLayers splits some of the finished piece
 * counts over their layers, and Pin adds the hand-drawn rows. One generator runs through these
 * steps, so an added or moved draw changes what is drawn after it.
 */
#include "app/stagegen/plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace stagegen {
namespace {

// The first two stages, as every player meets them.
constexpr const char* kStage1 =
    "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
    "000000000000000000,000000000000000000,000000A1A1A1000000,000000111111000000,000000A1A1A1000000,"
    "000000111111000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
    "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000&"
    "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
    "000000000000000000,000000000000000000,000000000000000000,0000000A1A10000000,000000011110000000,"
    "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
    "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000";
constexpr const char* kStage2 =
    "000000000000000000,000000000000000000,000000000000000000,0000A10A1A10A10000,000011011110110000,"
    "0000A10A1A10A10000,000011011110110000,00000A10A10A100000,000001101101100000,00000A10A10A100000,"
    "000001101101100000,000000A1A1A1000000,000000111111000000,000000A1A1A1000000,000000111111000000,"
    "0000000A1A10000000,000000011110000000,000000000000000000,000000000000000000,000000000000000000&"
    "000000000000000000,000000000000000000,000000000000000000,000000000000000000,00000000A100000000,"
    "000000001100000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
    "000000000000000000,000000000000000000,00000000A100000000,000000001100000000,000000000000000000,"
    "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000";

// The layers in pieces run from the bottom up and add up to the other four fields. Stage 14 has 32
// + 29 + 6 = 67 pieces: 64 faces, 2 bears and 1 large bear.
struct Opening {
  std::vector<int> pieces;
  int faces, gold, bears, largeBears;
};
// Stages 3 to 20.
const Opening kOpenings[] = {
    {{20, 2}, 20, 2, 0, 0},       {{23, 5}, 28, 0, 0, 0},       {{25, 9}, 32, 2, 0, 0},
    {{31, 13}, 40, 4, 0, 0},      {{32, 12}, 44, 0, 0, 0},      {{38, 14}, 52, 0, 0, 0},
    {{30, 18, 2}, 48, 2, 0, 0},   {{35, 20, 1}, 56, 0, 0, 0},   {{34, 18, 8}, 60, 0, 0, 0},
    {{31, 19}, 48, 0, 2, 0},      {{39, 21, 4}, 64, 0, 0, 0},   {{32, 29, 6}, 64, 0, 2, 1},
    {{38, 32, 14}, 84, 0, 0, 0},  {{43, 34, 15}, 92, 0, 0, 0},  {{43, 43, 16}, 100, 2, 0, 0},
    {{49, 45, 14}, 104, 4, 0, 0}, {{51, 48, 13}, 112, 0, 0, 0}, {{50, 40, 38}, 128, 0, 0, 0},
};

const int kSuitcaseStages[] = {61,  62,  67,  73,  80,  87,  94,  97,  99,  106, 119, 131, 142, 145,
                               157, 163, 180, 189, 211, 220, 227, 253, 265, 276, 284, 292, 298, 304,
                               314, 320, 327, 336, 340, 348, 356, 361, 374, 377, 383, 387, 398, 404,
                               416, 418, 425, 432, 439, 444, 453, 459, 466, 473, 485, 492, 497};

// The four counts add up to the stages in the block, such as 1 + 6 + 3 + 0 = 10 for 21 to 30.
// MakePlan names the stages with two or five layers by number, so rows and numbers have to agree.
struct LayerMix {
  int first, last, two, three, four, five;
};
const LayerMix kLayerMix[] = {{21, 30, 1, 6, 3, 0},     {31, 40, 0, 4, 6, 0},     {41, 50, 0, 5, 5, 0},
                              {51, 100, 1, 21, 28, 0},  {101, 150, 0, 14, 36, 0}, {151, 200, 0, 19, 31, 0},
                              {201, 250, 0, 7, 43, 0},  {251, 300, 0, 8, 42, 0},  {301, 350, 0, 2, 48, 0},
                              {351, 400, 0, 11, 39, 0}, {401, 450, 0, 6, 44, 0},  {451, 500, 0, 8, 41, 1}};

// The last two terms equal the totals of wrapped and locked tiles dealt out in MakePlan and have
// to change with them. The sum, 67436, includes the first 20 stages.
constexpr int kFacesInAll = 66893 + 426 + 117;
constexpr int kFullStages = 264;  // stages with the most face tiles a deal serves
constexpr int kFullFaces = 144;
constexpr int kFirstFull = 25;

// count values in lo..hi summing to total, both ends present, the rest spread at random.
std::vector<int> Spread(int count, int total, int lo, int hi, std::mt19937_64& random) {
  // Raising values one at a time from lo keeps the sum exact. The total has to be within reach or
  // the loop never ends: for gold, 90 values from 1 to 4 with a total of 150 leave 150 - 89 - 4 =
  // 57 raises, and 88 values can take 3 each.
  std::vector<int> v(static_cast<std::size_t>(count), lo);
  v[0] = hi;
  int left = total - (count - 1) * lo - hi;
  // Index 0 already sits at hi, so both ends are certain. The range needs a count of at least 3.
  std::uniform_int_distribution<int> pick(2, count - 1);  // v[1] stays at lo
  while (left > 0) {
    int& x = v[static_cast<std::size_t>(pick(random))];
    if (x < hi) ++x, --left;
  }
  std::shuffle(v.begin(), v.end(), random);
  return v;
}

// n stages spread evenly over the candidates, with some jitter; `must` are always in.
std::vector<int> Choose(const std::vector<int>& candidates, int n, const std::vector<int>& must,
                        std::mt19937_64& random) {
  std::set<int> chosen(must.begin(), must.end());
  std::vector<int> rest;
  for (int s : candidates)
    if (!chosen.count(s)) rest.push_back(s);
  int want = n - static_cast<int>(chosen.size());
  // Each pick owns a slice of step candidates and lands in the first 80 percent of it. With 423
  // candidates and 84 picks, step is about 5.04, so pick 1 falls on index 5 to 9. n has to exceed
  // the number of `must` stages.
  double step = static_cast<double>(rest.size()) / want;
  std::uniform_real_distribution<double> jitter(0, step * 0.8);
  for (int k = 0; k < want; ++k) {
    // The cap keeps the index inside the list. The walk below moves on from a taken stage and
    // wraps at the end; it finds a free one only if rest holds at least want stages.
    auto at = static_cast<std::size_t>(std::min<double>(rest.size() - 1, k * step + jitter(random)));
    while (chosen.count(rest[at])) at = (at + 1) % rest.size();
    chosen.insert(rest[at]);
  }
  return {chosen.begin(), chosen.end()};
}

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int s = from; s <= to; ++s) v.push_back(s);
  return v;
}

std::vector<int> Without(std::vector<int> v, const std::vector<int>& gone) {
  std::erase_if(v, [&](int s) { return std::find(gone.begin(), gone.end(), s) != gone.end(); });
  return v;
}

// Stage 3 gets 0.86 and each later one 0.04 less, down to 0.58 at stage 10. From there a line runs
// from 0.56 at stage 11 to 0.21 at stage 50, give or take 0.025.
double Target(int id, std::mt19937_64& random) {
  std::uniform_real_distribution<double> noise(-0.025, 0.025);
  if (id <= 10) return 0.86 - 0.04 * (id - 3);
  if (id <= 50) return 0.56 - (id - 11) * (0.56 - 0.21) / 39 + noise(random);
  return 0;  // set by the swing below
}

const Block& BlockOf(int id) {
  for (const Block& b : Blocks())
    if (id >= b.first && id <= b.last) return b;
  return Blocks().front();
}

// Faces for stages 21 to 500, so that every block keeps to its ranges and reaches both ends of them,
// 264 stages hold 144, and all stages together hold the planned number of faces. A local search:
// random changes of faces (and swaps of special counts between stages) that never make things worse.
void SolveFaces(std::vector<StagePlan>& plan, std::mt19937_64& random) {
  // These stages stay out of `free`, so the search changes neither their faces nor their specials.
  // Each count is also the lowest its block allows, so these three stages settle that end of the
  // range.
  const std::map<int, int> fixedFaces = {{28, 96}, {50, 68}, {61, 72}};
  int target = kFacesInAll;
  for (int id = 1; id <= 20; ++id) target -= plan[id].faces;
  std::vector<int> free;
  for (int id = 21; id <= kStages; ++id) {
    auto it = fixedFaces.find(id);
    if (it != fixedFaces.end())
      plan[id].faces = it->second;
    else
      free.push_back(id), plan[id].faces = kFullFaces;
  }
  // Faces are charged per step of 4 and pieces singly, and 0 means the stage breaks none of its
  // own rules. With a floor of 100, a stage of 92 faces costs (100 - 92 + 3) / 4 = 2.
  auto stageCost = [&](int id) {
    const StagePlan& p = plan[id];
    const Block& b = BlockOf(id);
    int f = p.faces, pieces = p.Pieces(), cost = 0;
    // Free stages keep to 100 faces or more even where the block's minimum is lower. Stage 71 is
    // the exception: it may go down to 72 and pays from 100 up, which steers it to between 72 and
    // 96.
    int lowest = id == 71 ? 72 : std::max(b.minFaces, fixedFaces.count(id) ? 0 : 100);
    if (id == 71 && f >= 100) cost += (f - 96) / 4;
    if (f < lowest) cost += (lowest - f + 3) / 4;
    if (f > kFullFaces) cost += (f - kFullFaces) / 4;
    if (pieces < b.minPieces) cost += b.minPieces - pieces;
    if (pieces > b.maxPieces) cost += pieces - b.maxPieces;
    if (id < kFirstFull && f == kFullFaces) cost += 1;
    if (id == kFirstFull && f != kFullFaces) cost += 1;
    return cost;
  };
  // Staying inside the ranges is not enough here: the block's real extremes are compared with the
  // listed ones, so a minimum of 123 pieces costs something until one stage has exactly 123.
  auto blockCost = [&](const Block& b) {
    int minF = 1000, minP = 1000, maxP = 0, cost = 0;
    for (int id = b.first; id <= b.last; ++id) {
      minF = std::min(minF, plan[id].faces);
      minP = std::min(minP, plan[id].Pieces());
      maxP = std::max(maxP, plan[id].Pieces());
      cost += stageCost(id);
    }
    return cost + std::abs(minF - b.minFaces) / 4 + std::abs(minP - b.minPieces) +
           std::abs(maxP - b.maxPieces);
  };
  auto blockIndex = [&](int id) {
    for (std::size_t k = 0; k < Blocks().size(); ++k)
      if (id >= Blocks()[k].first && id <= Blocks()[k].last) return k;
    return std::size_t{0};
  };
  // Running totals spare each step a scan of all stages. At the start 477 free stages hold 144 and
  // the fixed three hold 236 together, which makes 68924 faces against a target of 66228.
  int fullCount = 0, faceSum = 0;
  for (int id = 21; id <= kStages; ++id) fullCount += plan[id].faces == kFullFaces, faceSum += plan[id].faces;
  std::vector<int> blockCosts;
  for (const Block& b : Blocks()) blockCosts.push_back(blockCost(b));
  // For that start the cost is 477 - 264 = 213 for the full stages plus 2696 / 4 = 674 for the
  // surplus faces.
  auto globalCost = [&] { return std::abs(fullCount - kFullStages) + std::abs(faceSum - target) / 4; };
  int cost = globalCost() + std::accumulate(blockCosts.begin(), blockCosts.end(), 0);

  std::uniform_int_distribution<std::size_t> anyFree(0, free.size() - 1);
  std::uniform_int_distribution<int> coin(0, 9);
  std::uniform_real_distribution<double> chance(0, 1);
  constexpr long kSteps = 3'000'000;
  for (long step = 0; step < kSteps && cost > 0; ++step) {
    // Annealing: early on a change may make things a little worse, to get out of corners.
    double heat = 1.5 * (1 - static_cast<double>(step) / kSteps);
    int a = free[anyFree(random)], b = free[anyFree(random)];
    int kind = coin(random);
    // Copies taken before any change let a rejected move be undone, also when a and b are the same
    // stage.
    StagePlan before[2] = {plan[a], plan[b]};
    if (kind < 3) {
      plan[a].faces += coin(random) < 5 ? 4 : -4;
    } else if (kind == 3) {
      // Aim straight at one end of the block's piece range.
      const Block& blk = BlockOf(a);
      int end = coin(random) < 5 ? blk.minPieces : blk.maxPieces;
      int faces = end - plan[a].specials.Count();
      // Face counts have to stay multiples of 4. An end of 150 with 6 specials gives 144 and is
      // used; with 7 it gives 143 and the step is spent without a change.
      if (faces % 4 != 0) continue;
      plan[a].faces = faces;
    } else if (kind < 8) {
      if (a == b) continue;
      // Moving 4 faces from one stage to another leaves the overall sum alone, so blocks can still
      // be mended once the total is right.
      plan[a].faces += 4, plan[b].faces -= 4;
    } else {
      // Swap the count of one special kind between two stages that both hold it.
      if (a == b) continue;
      // Both stages must hold the kind, so a swap changes neither its total nor the set of stages
      // that have it.
      Specials &x = plan[a].specials, &y = plan[b].specials;
      switch (coin(random) % 4) {
        case 0:
          if (!x.stones || !y.stones) continue;
          std::swap(x.stones, y.stones);
          break;
        case 1:
          if (!x.gold || !y.gold) continue;
          std::swap(x.gold, y.gold);
          break;
        case 2:
          if (!x.bears || !y.bears) continue;
          // The bottom count travels with its own count; otherwise a stage could end up with more
          // bears on the bottom layer than it has.
          std::swap(x.bears, y.bears), std::swap(x.bearsOnBottom, y.bearsOnBottom);
          break;
        default:
          if (!x.largeBears || !y.largeBears) continue;
          std::swap(x.largeBears, y.largeBears), std::swap(x.largeBearsOnBottom, y.largeBearsOnBottom);
      }
    }
    std::size_t ka = blockIndex(a), kb = blockIndex(b);
    int oldA = blockCosts[ka], oldB = blockCosts[kb];
    int oldFull = fullCount, oldSum = faceSum;
    for (int k = 0; k < 2; ++k) {
      fullCount += (plan[k ? b : a].faces == kFullFaces) - (before[k].faces == kFullFaces);
      faceSum += plan[k ? b : a].faces - before[k].faces;
      // If a and b are one stage, its change must be counted once.
      if (a == b) break;
    }
    blockCosts[ka] = blockCost(Blocks()[ka]);
    blockCosts[kb] = blockCost(Blocks()[kb]);
    int next = globalCost() + std::accumulate(blockCosts.begin(), blockCosts.end(), 0);
    // Equal costs pass, so the search can drift over flat stretches. A move that is one point
    // worse passes with a chance of exp(-1 / 1.5), about 0.51, at the start and about 0.26
    // halfway, when heat is 0.75.
    if (next <= cost || chance(random) < std::exp((cost - next) / std::max(heat, 1e-9))) {
      cost = next;
    } else {
      plan[a] = before[0], plan[b] = before[1];
      blockCosts[ka] = oldA, blockCosts[kb] = oldB;
      fullCount = oldFull, faceSum = oldSum;
    }
  }
  // Running out of steps does not stop the program: the misses go to stderr and the plan is used
  // as it stands.
  if (cost > 0) {
    std::fprintf(stderr, "stagegen: the face plan misses its figures by %d (%d full, %d faces of %d)\n", cost,
                 fullCount, faceSum, target);
    for (std::size_t k = 0; k < Blocks().size(); ++k)
      if (blockCosts[k])
        std::fprintf(stderr, "  block %d-%d: %d\n", Blocks()[k].first, Blocks()[k].last, blockCosts[k]);
  }
}

// The stages that reach the ends of the per-layer ranges, and the 19 whose upper layer holds more
// pieces than the one below it.
void ShapeLayers(std::vector<StagePlan>& plan, std::mt19937_64& random) {
  // Pin gives these stages rows of their own, so they are not reshaped here. Each picked stage
  // joins the set, which keeps the picks distinct.
  std::set<int> taken = {21, 28, 50, 61, 451};
  // Reads finished piece counts, so it has to run after SolveFaces. At least one stage from 60 on
  // must fit, since the draw needs a list that is not empty.
  auto pick = [&](int layers, int lo, int hi) {
    std::vector<int> fits;
    for (int id = 60; id <= kStages; ++id) {
      const StagePlan& p = plan[id];
      if (taken.count(id) || p.layers != layers || p.specials.suitcase || p.specials.largeBears) continue;
      if (p.Pieces() >= lo && p.Pieces() <= hi) fits.push_back(id);
    }
    int id = fits[std::uniform_int_distribution<std::size_t>(0, fits.size() - 1)(random)];
    taken.insert(id);
    return id;
  };
  int e = pick(3, 140, 150);
  // The third layer takes what is left after rounding, so the sum stays exact: 150 pieces become
  // 66, 84 * 55 / 100 = 46, and 38.
  plan[e].layerPieces = {66, (plan[e].Pieces() - 66) * 55 / 100, 0};
  plan[e].layerPieces[2] = plan[e].Pieces() - 66 - plan[e].layerPieces[1];
  e = pick(3, 140, 150);
  // With at most 150 pieces the bottom layer gets at most 150 - 87 = 63, fewer than the 65 above
  // it, hence the flag.
  plan[e].layerPieces = {plan[e].Pieces() - 65 - 22, 65, 22};
  plan[e].inverted = true;
  // The lower limit of 142 leaves the bottom layer at least 142 - 94 = 48 pieces, no fewer than
  // the layer above.
  e = pick(3, 142, 150);
  plan[e].layerPieces = {plan[e].Pieces() - 94, 48, 46};
  e = pick(4, 140, 150);
  plan[e].layerPieces = {plan[e].Pieces() - 104, 38, 35, 31};
  e = pick(4, 140, 150);
  // One piece is set aside for the top layer. Of 150 pieces the other 149 split into 56, 50 and
  // 43.
  int rest = plan[e].Pieces() - 1;
  plan[e].layerPieces = {rest * 38 / 100, rest * 34 / 100, 0, 1};
  plan[e].layerPieces[2] = rest - plan[e].layerPieces[0] - plan[e].layerPieces[1];
  // Together with the stage flagged above this makes 19: six more with three layers and twelve
  // with four. Their layerPieces stay empty.
  for (int k = 0; k < 18; ++k) plan[pick(k % 3 ? 4 : 3, 0, 999)].inverted = true;
}

Piece P(int x, int y, char kind = 'A') { return {x, y, kind}; }

// Rows that introduce each kind of piece, drawn by hand: those pieces are given, and the rows they
// stand in hold nothing else.
void Pin(std::vector<StagePlan>& plan) {
  // The layer count must be final by now, as it sizes both lists and z indexes them. A second call
  // for the same stage, as for 61, keeps the layer given before.
  auto give = [&](int id, std::size_t z, std::vector<Piece> pieces, std::vector<int> rows) {
    StagePlan& p = plan[id];
    p.fixed.resize(static_cast<std::size_t>(p.layers));
    p.reserved.resize(static_cast<std::size_t>(p.layers));
    for (Piece& piece : pieces) piece.pinned = true;
    p.fixed[z] = std::move(pieces);
    p.reserved[z] = std::move(rows);
  };
  give(3, 0, {P(4, 7), P(6, 7), P(10, 7), P(12, 7, 'C')}, {7, 8});
  give(5, 0, {P(5, 15), P(11, 15), P(7, 16, 'C'), P(9, 16)}, {16, 17, 18});
  plan[5].strays = {{7, 18}, {8, 18}};
  give(12, 0, {P(4, 2), P(6, 2), P(8, 2, 'B'), P(10, 2), P(12, 2)}, {2, 3});
  give(14, 0, {P(5, 12), P(7, 12, 'I'), P(11, 12), P(5, 14), P(11, 14)}, {12, 13, 14, 15});
  give(21, 0, {P(2, 3), P(4, 3, 'F'), P(6, 3), P(10, 3), P(12, 3), P(14, 3)}, {3, 4});
  give(28, 1, {P(1, 13), P(3, 13, 'G'), P(5, 13), P(8, 13), P(11, 13), P(13, 13, 'G'), P(15, 13)}, {13, 14});
  give(50, 0, {P(2, 3), P(4, 3), P(6, 3), P(10, 3, 'H'), P(12, 3), P(14, 3)}, {3, 4});
  give(61, 0, {P(5, 2), P(7, 2, 'E'), P(9, 2), P(11, 2)}, {2, 3});
  give(61, 1, {P(2, 6), P(4, 6), P(6, 6, 'D'), P(12, 6), P(14, 6), P(2, 8), P(4, 8), P(12, 8), P(14, 8)},
       {6, 7, 8, 9});
  // Replaces the -1 set in MakePlan, where stage 61 is left out of the draw for suitcase layers.
  plan[61].specials.suitcaseLayer = 1;
  std::vector<int> all;
  all.reserve(kRows);
  for (int y = 0; y < kRows; ++y) all.push_back(y);
  // With all rows reserved, the fifth layer holds these four pieces and nothing else.
  give(451, 4, {P(3, 7), P(5, 7), P(11, 7), P(13, 7)}, all);
}

}  // namespace

const std::vector<Block>& Blocks() {
  // Built once on the first call and kept, so the references that BlockOf hands out stay valid.
  static const std::vector<Block> blocks = {
      {21, 30, 96, 96, 150},     {31, 40, 120, 123, 148},   {41, 50, 68, 70, 146},
      {51, 100, 72, 79, 150},    {101, 150, 100, 100, 147}, {151, 200, 108, 113, 147},
      {201, 250, 124, 131, 150}, {251, 300, 128, 140, 149}, {301, 350, 124, 137, 147},
      {351, 400, 124, 136, 148}, {401, 450, 124, 134, 147}, {451, 500, 120, 134, 156},
  };
  return blocks;
}

std::vector<StagePlan> MakePlan(unsigned seed) {
  // A seed repeats its plan only with the same standard library, because the standard leaves the
  // exact results of distributions and shuffles to the implementation.
  std::mt19937_64 random(seed);
  std::vector<StagePlan> plan(kStages + 1);
  for (int id = 1; id <= kStages; ++id) plan[id].id = id;
  plan[1].layout = kStage1;
  plan[2].layout = kStage2;
  plan[1].layers = plan[2].layers = 2;
  plan[1].faces = 8, plan[2].faces = 24;
  plan[1].layerPieces = {6, 2}, plan[2].layerPieces = {22, 2};
  for (int id = 3; id <= 20; ++id) {
    const Opening& o = kOpenings[id - 3];
    StagePlan& p = plan[id];
    p.layers = static_cast<int>(o.pieces.size());
    p.layerPieces = o.pieces;
    p.faces = o.faces;
    p.specials.gold = o.gold;
    p.specials.bears = p.specials.bearsOnBottom = o.bears;
    p.specials.largeBears = p.specials.largeBearsOnBottom = o.largeBears;
  }

  // Rates: falling over the first fifty, then in swings that end in a hard stage and start again easy.
  for (int id = 3; id <= 50; ++id) plan[id].targetRate = Target(id, random);
  {
    // A swing of five stages with b = 0.25 and h = 0.13 runs e, 0.25, 0.21, 0.17, 0.13. The last
    // swing may be cut short at stage 500.
    std::uniform_int_distribution<int> length(3, 6);
    std::uniform_real_distribution<double> easy(0.30, 0.40), start(0.22, 0.28), hard(0.12, 0.15);
    int id = 51;
    while (id <= kStages) {
      int n = length(random);
      double e = easy(random), b = start(random), h = hard(random);
      for (int k = 0; k < n && id <= kStages; ++k, ++id)
        plan[id].targetRate = k == 0 ? e : b + (h - b) * (k - 1) / std::max(1, n - 2);
    }
  }

  // Layers: the easier stages of a block get three.
  for (const LayerMix& mix : kLayerMix) {
    std::vector<int> ids = Range(mix.first, mix.last);
    for (int id : ids) plan[id].layers = 4;
    std::vector<int> open;
    for (int id : ids) {
      if (id == 28 || id == 61)
        plan[id].layers = 2;
      else if (id == 451)
        plan[id].layers = 5;
      else
        open.push_back(id);
    }
    // Needs the target rates set above. In 21 to 30, stage 28 has two layers, the six highest
    // rates among the other nine get three, and the last three stages keep four.
    std::sort(open.begin(), open.end(),
              [&](int a, int b) { return plan[a].targetRate > plan[b].targetRate; });
    for (int k = 0; k < mix.three; ++k) plan[open[static_cast<std::size_t>(k)]].layers = 3;
  }

  // Goals. Suitcase stages: 4 with the suitcase alone (61 first), 17 each with bears, gold, or both.
  std::vector<int> suitcases(std::begin(kSuitcaseStages), std::end(kSuitcaseStages));
  std::set<int> bearStages, goldStages;
  {
    std::vector<int> rest = Without(suitcases, {61});
    std::shuffle(rest.begin(), rest.end(), random);
    for (std::size_t k = 0; k < rest.size(); ++k) {
      // The 54 stages here give 3 of kind 0 and 17 of each other kind; stage 61 is the fourth with
      // the suitcase alone.
      int kind = k < 3 ? 0 : 1 + static_cast<int>((k - 3) % 3);  // 0 alone, 1 bears, 2 gold, 3 both
      if (kind == 1 || kind == 3) bearStages.insert(rest[k]);
      if (kind == 2 || kind == 3) goldStages.insert(rest[k]);
    }
    // Suitcase stages are left out because their goals are settled above; a second draw would
    // upset the shares.
    std::vector<int> plain = Without(Without(Range(21, kStages), suitcases), {28, 50, 61});
    std::vector<int> goalStages = Choose(plain, 33 + 28 + 23, {}, random);
    std::shuffle(goalStages.begin(), goalStages.end(), random);
    for (std::size_t k = 0; k < goalStages.size(); ++k) {
      if (k < 33)
        goldStages.insert(goalStages[k]);
      else if (k < 61)
        bearStages.insert(goalStages[k]);
      else
        goldStages.insert(goalStages[k]), bearStages.insert(goalStages[k]);
    }
  }
  for (int id : suitcases) {
    plan[id].specials.suitcase = true;
    plan[id].specials.suitcaseLayer = -1;
  }
  // The suitcase lies below the top in 23 of its stages, once on the bottom layer.
  {
    std::vector<int> rest = Without(suitcases, {61});
    std::shuffle(rest.begin(), rest.end(), random);
    for (int k = 0; k < 23; ++k) {
      StagePlan& p = plan[rest[static_cast<std::size_t>(k)]];
      // Index layers - 1 is the top, so three layers allow only 1 and four allow 1 or 2. The
      // stages with two layers, 28 and 61, are not in this list.
      p.specials.suitcaseLayer = k == 0 ? 0 : std::uniform_int_distribution<int>(1, p.layers - 2)(random);
    }
  }

  // Gold: 2 to 8 in even numbers.
  {
    std::vector<int> ids(goldStages.begin(), goldStages.end());
    std::vector<int> halves = Spread(static_cast<int>(ids.size()), 150, 1, 4, random);
    for (std::size_t k = 0; k < ids.size(); ++k) plan[ids[k]].specials.gold = 2 * halves[k];
  }
  // Bears: of the bear stages, 35 with small bears only, 14 with large ones only, 36 with both.
  {
    std::vector<int> ids(bearStages.begin(), bearStages.end());
    std::shuffle(ids.begin(), ids.end(), random);
    std::vector<int> small, large;
    for (std::size_t k = 0; k < ids.size(); ++k) {
      // The two lists overlap on purpose: of the 85 stages, 0 to 34 get small bears, 35 to 70 both
      // sizes, and 71 to 84 large ones.
      if (k < 35 + 36) small.push_back(ids[k]);
      if (k >= 35) large.push_back(ids[k]);
    }
    std::vector<int> b = Spread(static_cast<int>(small.size()), 245, 1, 10, random);
    std::vector<int> l = Spread(static_cast<int>(large.size()), 68, 1, 3, random);
    for (std::size_t k = 0; k < small.size(); ++k) plan[small[k]].specials.bears = b[k];
    for (std::size_t k = 0; k < large.size(); ++k) plan[large[k]].specials.largeBears = l[k];
    // 176 of the 245 small bears and 56 of the 68 large ones lie on the bottom layer.
    auto split = [&](const std::vector<int>& ids, int Specials::* count, int Specials::* bottom,
                     int onBottom) {
      int total = 0, placed = 0;
      for (int id : ids) total += plan[id].specials.*count;
      for (int id : ids) {
        Specials& sp = plan[id].specials;
        // Each stage first gets its rounded share: 3 small bears give 3 * 176 / 245 = 2.16, so 2
        // on the bottom.
        sp.*bottom = static_cast<int>(std::lround(sp.*count * static_cast<double>(onBottom) / total));
        placed += sp.*bottom;
      }
      std::uniform_int_distribution<std::size_t> any(0, ids.size() - 1);
      // Rounding can miss the total, so random stages are nudged by one until it fits, within 0
      // and the stage's own count.
      while (placed != onBottom) {
        Specials& sp = plan[ids[any(random)]].specials;
        if (placed < onBottom && sp.*bottom < sp.*count)
          ++(sp.*bottom), ++placed;
        else if (placed > onBottom && sp.*bottom > 0)
          --(sp.*bottom), --placed;
      }
    };
    split(small, &Specials::bears, &Specials::bearsOnBottom, 176);
    split(large, &Specials::largeBears, &Specials::largeBearsOnBottom, 56);
  }
  // Wrapped tiles from stage 21, locked tiles from 28, stones from 50.
  {
    // Each chosen stage gets at least 1, so a stage in `must` is sure to hold the kind that its
    // hand-drawn row shows.
    auto assign = [&](int first, int stages, int total, int hi, int Specials::* count,
                      const std::vector<int>& must, const std::vector<int>& never) {
      std::vector<int> ids = Choose(Without(Range(first, kStages), never), stages, must, random);
      std::vector<int> v = Spread(stages, total, 1, hi, random);
      for (std::size_t k = 0; k < ids.size(); ++k) plan[ids[k]].specials.*count = v[k];
    };
    assign(21, 165, 426, 8, &Specials::wrapped, {21}, {28, 61});
    assign(28, 82, 117, 4, &Specials::locked, {28}, {61});
    // Stage 50 is kept out of the draw and its two stones are taken off the total, because the
    // next line sets them by hand.
    assign(50, 158, 434 - 2, 6, &Specials::stones, {}, {50, 61});
    plan[50].specials.stones = 2;
    // The locked tiles that stage 28 shows are two.
    if (plan[28].specials.locked < 2)
      for (int id = kStages; id > 28; --id)
        if (plan[id].specials.locked > 1 && plan[id].specials.locked - 1 + plan[28].specials.locked >= 2) {
          // Stage 28 already has one from the draw, so one tile moves over from the highest stage
          // that can spare it. The total of 117 stays the same.
          int move = 2 - plan[28].specials.locked;
          if (plan[id].specials.locked - move < 1) continue;
          plan[id].specials.locked -= move, plan[28].specials.locked += move;
          break;
        }
  }
  // The order matters: the search needs the specials in place, and the layer split needs the piece
  // counts that the search leaves.
  SolveFaces(plan, random);
  ShapeLayers(plan, random);
  Pin(plan);
  return plan;
}

}  // namespace stagegen
