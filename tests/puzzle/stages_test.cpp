// The 500 built-in stages against the stage set's design figures: shape of the text, counts per stage,
// per block, per layer and per kind, and what the rules say of them. The generator's check mode measures the
// clear rates closely; here a sample guards against a file that drifted.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/board_state.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"
#include "support/test_env.h"

namespace {

using namespace Orbelle::Game;

// Reads the stage text and holds it against fixed figures, from single characters up to whole
// games. Layouts gives one line per stage, Grid cuts a line into layers and rows, and ReadPieces
// turns these into pieces, from which the statistics and masks are built. Results for the whole
// set are made on first use and kept in function statics; ids count from 1, indexes from 0. The
// later tests deal and play the boards, in the deal's own order or by random pairs, after seeding
// the generator so that a run repeats.
constexpr int kStages = 500, kColumns = 18, kRows = 20;

// If the file cannot be opened the list is empty. The format test reports that by its size; the
// other helpers index by id without a check.
const std::vector<std::string>& Layouts() {
  static const std::vector<std::string> layouts = [] {
    std::vector<std::string> lines;
    std::ifstream in(testenv::AssetsDir() + "/data/stages.txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }();
  return layouts;
}
const std::string& Layout(int id) { return Layouts()[static_cast<std::size_t>(id - 1)]; }

// Empty parts are kept, so "a,,b" gives three parts and a text ending in a separator gives an
// empty last one. A stray comma thus shows up as a wrong row count.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (true) {
    std::size_t end = text.find(separator, at);
    parts.push_back(text.substr(at, end - at));
    if (end == std::string::npos) return parts;
    at = end + 1;
  }
}

// layer -> rows of text
std::vector<std::vector<std::string>> Grid(int id) {
  std::vector<std::vector<std::string>> layers;
  for (const std::string& layer : Split(Layout(id), '&')) layers.push_back(Split(layer, ','));
  return layers;
}

// x and y are the column and row of the piece's upper left cell, z is its layer with 0 at the
// bottom, and kind is the letter written in that cell.
struct Piece {
  int x, y, z;
  char kind;
};
int Width(char k) { return k == 'I' ? 4 : k == 'D' ? 6 : 2; }
int Height(char k) { return k == 'I' || k == 'D' ? 4 : 2; }
bool IsFace(char k) { return k == 'A' || k == 'F' || k == 'G'; }

// Only a letter starts a piece; '1' marks a body cell and is passed over. "A1A1" above "1111"
// yields two pieces, at x 0 and x 2. The result runs by layer from the bottom, then by row, then
// by column.
std::vector<Piece> ReadPieces(int id) {
  std::vector<Piece> pieces;
  auto grid = Grid(id);
  for (std::size_t z = 0; z < grid.size(); ++z)
    for (std::size_t y = 0; y < grid[z].size(); ++y)
      for (std::size_t x = 0; x < grid[z][y].size(); ++x) {
        char c = grid[z][y][x];
        if (c != '0' && c != '1')
          pieces.push_back({static_cast<int>(x), static_cast<int>(y), static_cast<int>(z), c});
      }
  return pieces;
}

const std::vector<Piece>& Pieces(int id) {
  static const std::vector<std::vector<Piece>> all = [] {
    std::vector<std::vector<Piece>> v;
    for (int k = 1; k <= kStages; ++k) v.push_back(ReadPieces(k));
    return v;
  }();
  return all[static_cast<std::size_t>(id - 1)];
}

// kinds and onBottom have keys only for letters that occur, and suitcaseLayer stays -1 when the
// stage has no D.
struct Stats {
  std::vector<int> perLayer;
  std::map<char, int> kinds;
  std::map<char, int> onBottom;
  int faces = 0, pieces = 0;
  int suitcaseLayer = -1;
};

Stats ReadStats(int id) {
  Stats s;
  // Sized from the text and not from the pieces, so a layer without pieces keeps a 0 that the
  // tests can catch.
  s.perLayer.assign(Grid(id).size(), 0);
  for (const Piece& p : Pieces(id)) {
    ++s.perLayer[static_cast<std::size_t>(p.z)];
    ++s.kinds[p.kind];
    if (p.z == 0) ++s.onBottom[p.kind];
    s.faces += IsFace(p.kind);
    ++s.pieces;
    if (p.kind == 'D') s.suitcaseLayer = p.z;
  }
  return s;
}

// Returns a copy, so callers may write s.kinds['C'] for a letter the stage lacks: operator[] adds
// the zero to their copy and the kept maps stay unchanged.
Stats StatsOf(int id) {
  static const std::vector<Stats> all = [] {
    std::vector<Stats> v;
    for (int k = 1; k <= kStages; ++k) v.push_back(ReadStats(k));
    return v;
  }();
  return all[static_cast<std::size_t>(id - 1)];
}

TEST(Stages, TheTextHasTheFormat) {
  ASSERT_EQ(Layouts().size(), static_cast<std::size_t>(kStages));
  for (int id = 1; id <= kStages; ++id) {
    const std::string& text = Layout(id);
    auto grid = Grid(id);
    int n = static_cast<int>(grid.size());
    // A layer is 20 rows of 18 characters plus 19 commas, 379 in all, and n layers are joined by n
    // - 1 ampersands. Two layers make 759.
    EXPECT_EQ(static_cast<int>(text.size()), 379 * n + n - 1) << id;
    EXPECT_EQ(text.find_first_not_of("01ABCDEFGHI,&"), std::string::npos) << id;
    for (auto& layer : grid) {
      ASSERT_EQ(layer.size(), static_cast<std::size_t>(kRows)) << id;
      for (auto& row : layer) EXPECT_EQ(row.size(), static_cast<std::size_t>(kColumns)) << id;
    }
    // Later tests dereference what Create returns without a check of their own.
    ASSERT_TRUE(StageData::Create(id, text)) << id;
  }
}

TEST(Stages, PiecesFillTheirFootprintsAndNothingElse) {
  for (int id = 1; id <= kStages; ++id) {
    auto grid = Grid(id);
    for (std::size_t z = 0; z < grid.size(); ++z) {
      // The layer is redrawn from its pieces alone and compared with the text cell by cell. That
      // catches a footprint with a body cell missing as well as a '1' that belongs to no piece. A
      // dot marks a cell not yet claimed.
      std::vector<std::string> owned(kRows, std::string(kColumns, '.'));
      for (const Piece& p : Pieces(id)) {
        if (p.z != static_cast<int>(z)) continue;
        // Asserted, not just expected, because the loops below would otherwise write outside the
        // array. A D can start at column 12 at the furthest, as 12 + 6 = 18.
        ASSERT_LE(p.x + Width(p.kind), kColumns) << id;
        ASSERT_LE(p.y + Height(p.kind), kRows) << id;
        for (int dy = 0; dy < Height(p.kind); ++dy)
          for (int dx = 0; dx < Width(p.kind); ++dx) {
            char& cell = owned[static_cast<std::size_t>(p.y + dy)][static_cast<std::size_t>(p.x + dx)];
            EXPECT_EQ(cell, '.') << "stage " << id << " layer " << z << ": overlap at " << p.x + dx << ","
                                 << p.y + dy;
            cell = dx == 0 && dy == 0 ? p.kind : '1';
          }
      }
      for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
          char text = grid[z][static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
          char want = owned[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
          // Stage 5 is the one exception: two '1' cells in row 18 of its bottom layer belong to no
          // piece, and its landmark rows pin the same two. ReadPieces passes over them, so they
          // enter no count and no mask.
          bool stray = id == 5 && z == 0 && y == 18 && (x == 7 || x == 8);
          EXPECT_EQ(text, want == '.' ? (stray ? '1' : '0') : want)
              << "stage " << id << " layer " << z << " at " << x << "," << y;
        }
    }
  }
}

TEST(Stages, TheFirstTwoAndTheLandmarkRowsStandAsWritten) {
  EXPECT_EQ(Layout(1),
            "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
            "000000000000000000,000000000000000000,000000A1A1A1000000,000000111111000000,000000A1A1A1000000,"
            "000000111111000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
            "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000&"
            "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
            "000000000000000000,000000000000000000,000000000000000000,0000000A1A10000000,000000011110000000,"
            "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
            "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000");
  EXPECT_EQ(Layout(2),
            "000000000000000000,000000000000000000,000000000000000000,0000A10A1A10A10000,000011011110110000,"
            "0000A10A1A10A10000,000011011110110000,00000A10A10A100000,000001101101100000,00000A10A10A100000,"
            "000001101101100000,000000A1A1A1000000,000000111111000000,000000A1A1A1000000,000000111111000000,"
            "0000000A1A10000000,000000011110000000,000000000000000000,000000000000000000,000000000000000000&"
            "000000000000000000,000000000000000000,000000000000000000,000000000000000000,00000000A100000000,"
            "000000001100000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000,"
            "000000000000000000,000000000000000000,00000000A100000000,000000001100000000,000000000000000000,"
            "000000000000000000,000000000000000000,000000000000000000,000000000000000000,000000000000000000");
  struct Rows {
    int id, layer, firstRow;
    std::vector<std::string> rows;
  };
  const Rows landmarks[] = {
      {3, 0, 7, {"0000A1A100A1C10000", "000011110011110000"}},
      {12, 0, 2, {"0000A1A1B1A1A10000", "000011111111110000"}},
      {14, 0, 12, {"00000A1I111A100000", "000001111111100000", "00000A11111A100000", "000001111111100000"}},
      {21, 0, 3, {"00A1F1A100A1A1A100", "001111110011111100"}},
      {28, 1, 13, {"0A1G1A10A10A1G1A10", "011111101101111110"}},
      {50, 0, 3, {"00A1A1A100H1A1A100", "001111110011111100"}},
      {61, 1, 6, {"00A1A1D11111A1A100", "001111111111111100", "00A1A1111111A1A100", "001111111111111100"}},
      {61, 0, 2, {"00000A1E1A1A100000", "000001111111100000"}},
      {451, 4, 7, {"000A1A10000A1A1000", "000111100001111000"}},
      {5, 0, 16, {"0000011C1A11100000", "000000011110000000", "000000011000000000"}},
  };
  for (const Rows& q : landmarks)
    for (std::size_t k = 0; k < q.rows.size(); ++k)
      EXPECT_EQ(Grid(q.id)[static_cast<std::size_t>(q.layer)][static_cast<std::size_t>(q.firstRow) + k],
                q.rows[k])
          << "stage " << q.id << " layer " << q.layer << " row " << q.firstRow + static_cast<int>(k);
  EXPECT_EQ(Layout(451).size(), 1899u);
  EXPECT_EQ(StatsOf(451).perLayer[4], 4);
}

TEST(Stages, TheFirstTwentyHoldTheirPlannedPieces) {
  // layers counts all pieces from the bottom up, faces adds up A, F and G, and others holds the
  // remaining letters. The parts must agree: stage 14 has 32 + 29 + 6 = 67 pieces, which are 64
  // faces, two B and one I.
  struct Row {
    std::vector<int> layers;
    int faces;
    std::map<char, int> others;
  };
  const Row planned[] = {
      {{6, 2}, 8, {}},
      {{22, 2}, 24, {}},
      {{20, 2}, 20, {{'C', 2}}},
      {{23, 5}, 28, {}},
      {{25, 9}, 32, {{'C', 2}}},
      {{31, 13}, 40, {{'C', 4}}},
      {{32, 12}, 44, {}},
      {{38, 14}, 52, {}},
      {{30, 18, 2}, 48, {{'C', 2}}},
      {{35, 20, 1}, 56, {}},
      {{34, 18, 8}, 60, {}},
      {{31, 19}, 48, {{'B', 2}}},
      {{39, 21, 4}, 64, {}},
      {{32, 29, 6}, 64, {{'B', 2}, {'I', 1}}},
      {{38, 32, 14}, 84, {}},
      {{43, 34, 15}, 92, {}},
      {{43, 43, 16}, 100, {{'C', 2}}},
      {{49, 45, 14}, 104, {{'C', 4}}},
      {{51, 48, 13}, 112, {}},
      {{50, 40, 38}, 128, {}},
  };
  for (int id = 1; id <= 20; ++id) {
    const Row& row = planned[id - 1];
    Stats s = StatsOf(id);
    EXPECT_EQ(s.perLayer, row.layers) << id;
    EXPECT_EQ(s.faces, row.faces) << id;
    std::map<char, int> others;
    for (auto [kind, n] : s.kinds)
      if (!IsFace(kind)) others[kind] = n;
    EXPECT_EQ(others, row.others) << id;
  }
  // Create is given only the id and the text, so the goal has to follow from them: stage 1 holds
  // nothing but faces, while stage 61 has a D.
  auto first = StageData::Create(1, Layout(1));
  EXPECT_EQ(first->clearCondition, ClearCondition::AllDelete);
  auto sixtyOne = StageData::Create(61, Layout(61));
  EXPECT_EQ(sixtyOne->clearCondition, ClearCondition::Suitcase);
}

TEST(Stages, BlocksKeepToTheirRanges) {
  // layers maps a layer count to the number of stages that have it, so its values add up to the
  // size of the block: 1 + 6 + 3 = 10 for stages 21 to 30. The four limits must be reached
  // exactly; a block that merely stays inside them fails.
  struct Block {
    int first, last;
    std::map<int, int> layers;
    int minFaces, maxFaces, minPieces, maxPieces;
  };
  const Block blocks[] = {
      {21, 30, {{2, 1}, {3, 6}, {4, 3}}, 96, 144, 96, 150},
      {31, 40, {{3, 4}, {4, 6}}, 120, 144, 123, 148},
      {41, 50, {{3, 5}, {4, 5}}, 68, 144, 70, 146},
      {51, 100, {{2, 1}, {3, 21}, {4, 28}}, 72, 144, 79, 150},
      {101, 150, {{3, 14}, {4, 36}}, 100, 144, 100, 147},
      {151, 200, {{3, 19}, {4, 31}}, 108, 144, 113, 147},
      {201, 250, {{3, 7}, {4, 43}}, 124, 144, 131, 150},
      {251, 300, {{3, 8}, {4, 42}}, 128, 144, 140, 149},
      {301, 350, {{3, 2}, {4, 48}}, 124, 144, 137, 147},
      {351, 400, {{3, 11}, {4, 39}}, 124, 144, 136, 148},
      {401, 450, {{3, 6}, {4, 44}}, 124, 144, 134, 147},
      {451, 500, {{3, 8}, {4, 41}, {5, 1}}, 120, 144, 134, 156},
  };
  for (const Block& b : blocks) {
    std::map<int, int> layers;
    int minF = 999, maxF = 0, minP = 999, maxP = 0;
    for (int id = b.first; id <= b.last; ++id) {
      Stats s = StatsOf(id);
      ++layers[static_cast<int>(s.perLayer.size())];
      minF = std::min(minF, s.faces), maxF = std::max(maxF, s.faces);
      minP = std::min(minP, s.pieces), maxP = std::max(maxP, s.pieces);
    }
    EXPECT_EQ(layers, b.layers) << b.first;
    EXPECT_EQ(minF, b.minFaces) << b.first;
    EXPECT_EQ(maxF, b.maxFaces) << b.first;
    EXPECT_EQ(minP, b.minPieces) << b.first;
    EXPECT_EQ(maxP, b.maxPieces) << b.first;
  }
  std::set<int> two, five;
  for (int id = 1; id <= kStages; ++id) {
    int n = static_cast<int>(StatsOf(id).perLayer.size());
    if (n == 2) two.insert(id);
    if (n == 5) five.insert(id);
  }
  EXPECT_EQ(two, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 12, 28, 61}));
  EXPECT_EQ(five, (std::set<int>{451}));
}

TEST(Stages, LayersFacesAndPiecesCountAsPlanned) {
  // Indexed by layer, with five places because stage 451 is five layers deep. A deeper stage would
  // need larger arrays.
  std::array<int, 5> lo{999, 999, 999, 999, 999}, hi{};
  std::array<double, 5> sum{};
  std::array<int, 5> count{};
  int ordered = 0, full = 0, firstFull = 0, allFaces = 0;
  bool left = false, right = false, top = false, bottom = false;
  std::set<int> underHundred;
  for (int id = 1; id <= kStages; ++id) {
    Stats s = StatsOf(id);
    bool monotone = true;
    for (std::size_t z = 0; z < s.perLayer.size(); ++z) {
      int n = s.perLayer[z];
      EXPECT_GT(n, 0) << id;
      lo[z] = std::min(lo[z], n), hi[z] = std::max(hi[z], n);
      // count[z] grows only for stages that have this layer, so the averages below are taken over
      // those stages and not over all 500.
      sum[z] += n, ++count[z];
      // Equal layers still count as ordered: stage 17 with 43, 43 and 16 passes. Only a layer with
      // more pieces than the one below breaks the order.
      if (z > 0 && n > s.perLayer[z - 1]) monotone = false;
    }
    ordered += monotone;
    EXPECT_EQ(s.faces % 4, 0) << id;
    EXPECT_GE(s.faces, 8) << id;
    EXPECT_LE(s.faces, 144) << id;
    EXPECT_GE(s.pieces, 8) << id;
    EXPECT_LE(s.pieces, 156) << id;
    EXPECT_EQ(s.kinds['C'] % 2, 0) << id;
    allFaces += s.faces;
    if (s.faces == 144) ++full, firstFull = firstFull ? firstFull : id;
    if (s.faces < 100) underHundred.insert(id);
    for (const Piece& p : Pieces(id)) {
      // Gathered over the whole set: it is enough that some piece in some stage touches each of
      // the four edges.
      left |= p.x == 0, right |= p.x + Width(p.kind) == kColumns;
      top |= p.y == 0, bottom |= p.y + Height(p.kind) == kRows;
    }
  }
  EXPECT_EQ((std::array<int, 4>{lo[0], lo[1], lo[2], lo[3]}), (std::array<int, 4>{6, 2, 1, 1}));
  EXPECT_EQ((std::array<int, 4>{hi[0], hi[1], hi[2], hi[3]}), (std::array<int, 4>{66, 65, 46, 31}));
  const double averages[] = {50.7, 45.6, 32.6, 13.0};
  for (int z = 0; z < 4; ++z)
    EXPECT_NEAR(sum[z] / count[z], averages[z], averages[z] * 0.05) << "layer " << z;
  EXPECT_EQ(ordered, 481);
  EXPECT_TRUE(left && right && top && bottom);
  EXPECT_EQ(full, 264);
  EXPECT_EQ(firstFull, 25);
  // These are the totals of A, F and G in the table of kinds in the next test, so the two places
  // have to change together.
  EXPECT_EQ(allFaces, 66893 + 426 + 117);
  std::set<int> expected = {28, 50, 61, 71};
  for (int id = 1; id <= 16; ++id) expected.insert(id);
  EXPECT_EQ(underHundred, expected);
}

TEST(Stages, EachKindCountsAsPlanned) {
  struct Kind {
    char letter;
    int first, stages, lo, hi, total;
  };
  const Kind kinds[] = {{'A', 1, 500, 8, 144, 66893}, {'C', 3, 96, 2, 8, 316},   {'B', 12, 73, 1, 10, 249},
                        {'I', 14, 51, 1, 3, 69},      {'F', 21, 165, 1, 8, 426}, {'G', 28, 82, 1, 4, 117},
                        {'H', 50, 159, 1, 6, 434},    {'D', 61, 55, 1, 1, 55},   {'E', 61, 55, 6, 6, 330}};
  for (const Kind& k : kinds) {
    int first = 0, stages = 0, lo = 999, hi = 0, total = 0;
    for (int id = 1; id <= kStages; ++id) {
      int n = StatsOf(id).kinds[k.letter];
      // Without this skip, lo would be 0 for every kind that some stage lacks, and stages would
      // count the whole set.
      if (!n) continue;
      first = first ? first : id;
      ++stages, total += n, lo = std::min(lo, n), hi = std::max(hi, n);
    }
    EXPECT_EQ(first, k.first) << k.letter;
    EXPECT_EQ(stages, k.stages) << k.letter;
    EXPECT_EQ(lo, k.lo) << k.letter;
    EXPECT_EQ(hi, k.hi) << k.letter;
    EXPECT_EQ(total, k.total) << k.letter;
  }
  const std::set<int> suitcases = {61,  62,  67,  73,  80,  87,  94,  97,  99,  106, 119, 131, 142, 145,
                                   157, 163, 180, 189, 211, 220, 227, 253, 265, 276, 284, 292, 298, 304,
                                   314, 320, 327, 336, 340, 348, 356, 361, 374, 377, 383, 387, 398, 404,
                                   416, 418, 425, 432, 439, 444, 453, 459, 466, 473, 485, 492, 497};
  std::set<int> found;
  int onTop = 0, onBottom = 0, bearsBelow = 0, largeBelow = 0;
  for (int id = 1; id <= kStages; ++id) {
    Stats s = StatsOf(id);
    if (s.kinds['D']) {
      found.insert(id);
      // Layers count from 0, so the top one is size - 1. With 32 suitcases on top and one at the
      // bottom, the other 22 of the 55 lie in between.
      onTop += s.suitcaseLayer == static_cast<int>(s.perLayer.size()) - 1;
      onBottom += s.suitcaseLayer == 0;
    }
    EXPECT_EQ(s.kinds['E'], s.kinds['D'] ? 6 : 0) << id;
    EXPECT_EQ(s.onBottom['H'], s.kinds['H']) << id;
    bearsBelow += s.onBottom['B'], largeBelow += s.onBottom['I'];
  }
  EXPECT_EQ(found, suitcases);
  EXPECT_EQ(onTop, 32);
  EXPECT_EQ(onBottom, 1);
  EXPECT_EQ(bearsBelow, 180);
  EXPECT_EQ(largeBelow, 57);
}

TEST(Stages, GoalsCountAsPlanned) {
  std::map<ClearCondition, int> goals;
  for (int id = 1; id <= kStages; ++id) ++goals[StageData::Create(id, Layout(id))->clearCondition];
  using C = ClearCondition;
  // Goals combine with |, so a stage counts once, under its full combination, and the eight
  // numbers add up to 500. The four with Suitcase make 55, the number of stages with a D; the four
  // with Gold make 96, the number with a C.
  EXPECT_EQ(goals, (std::map<C, int>{{C::AllDelete, 353},
                                     {C::Gold, 39},
                                     {C::Bear, 30},
                                     {C::Bear | C::Gold, 23},
                                     {C::Suitcase, 4},
                                     {C::Suitcase | C::Bear, 17},
                                     {C::Suitcase | C::Gold, 17},
                                     {C::Suitcase | C::Bear | C::Gold, 17}}));
}

// Every cell a layer's pieces cover, for the resting rule and the outline.
using Mask = std::array<bool, kColumns * kRows>;
// Cells are stored row by row, so column 3 of row 2 is at 2 * 18 + 3 = 39. The edges are not
// checked here; the footprint test does that.
Mask Covered(int id, int z) {
  Mask m{};
  for (const Piece& p : Pieces(id))
    if (p.z == z)
      for (int dy = 0; dy < Height(p.kind); ++dy)
        for (int dx = 0; dx < Width(p.kind); ++dx)
          m[static_cast<std::size_t>((p.y + dy) * kColumns + p.x + dx)] = true;
  return m;
}
Mask ReadOutline(int id) {
  Mask m{};
  for (int z = 0; z < static_cast<int>(Grid(id).size()); ++z) {
    Mask layer = Covered(id, z);
    for (std::size_t k = 0; k < m.size(); ++k) m[k] = m[k] || layer[k];
  }
  return m;
}

Mask Outline(int id) {
  static const std::vector<Mask> all = [] {
    std::vector<Mask> v;
    for (int k = 1; k <= kStages; ++k) v.push_back(ReadOutline(k));
    return v;
  }();
  return all[static_cast<std::size_t>(id - 1)];
}

TEST(Stages, UpperPiecesRestAndNothingHeldStartsFree) {
  for (int id = 3; id <= kStages; ++id) {
    std::vector<Mask> layers;
    for (int z = 0; z < static_cast<int>(Grid(id).size()); ++z) layers.push_back(Covered(id, z));
    for (const Piece& p : Pieces(id)) {
      if (p.z == 0) continue;
      const Mask& below = layers[static_cast<std::size_t>(p.z - 1)];
      int resting = 0;
      for (int dy = 0; dy < Height(p.kind); ++dy)
        for (int dx = 0; dx < Width(p.kind); ++dx)
          resting += below[static_cast<std::size_t>((p.y + dy) * kColumns + p.x + dx)];
      // At least half the footprint must lie on the layer directly below, written without a
      // division: a 2 by 2 piece needs 2 of its 4 cells, a D needs 12 of 24.
      EXPECT_GE(2 * resting, Width(p.kind) * Height(p.kind))
          << "stage " << id << " layer " << p.z << " at " << p.x << "," << p.y;
    }
    // The rest of the loop asks the rules themselves. CheckSelectable goes over the complete list
    // before any piece is asked whether it is free.
    auto stage = StageData::Create(id, Layout(id));
    std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
    PuzzleRules::CheckSelectable(list);
    for (SquareData* c : list)
      if (c->IsBear() || c->squareCategory == SquareCategory::Baggage)
        EXPECT_FALSE(c->IsSelectable())
            << "stage " << id << " at " << c->pos.x << "," << c->pos.y << "," << c->pos.z;
  }
}

// Only the layer directly above covers a piece, so a piece two layers up with nothing between would be
// drawn over a piece that the rules call free, and take its taps. Nothing may lie so, nor rest on the
// suitcase, which leaves the board with whatever lies on it.
TEST(Stages, NothingLiesOverAFreePiece) {
  for (int id = 1; id <= kStages; ++id) {
    std::vector<Mask> layers;
    for (int z = 0; z < static_cast<int>(Grid(id).size()); ++z) layers.push_back(Covered(id, z));
    // Each cell is followed up through the layers. If layer 2 covers it and layer 1 does not,
    // layer 0 must be open there too. The search starts at layer 2 because layer 1 has just one
    // layer below it and can leave no gap.
    for (std::size_t cell = 0; cell < kColumns * kRows; ++cell)
      for (std::size_t z = 2; z < layers.size(); ++z)
        if (layers[z][cell] && !layers[z - 1][cell])
          for (std::size_t k = 0; k + 1 < z; ++k)
            EXPECT_FALSE(layers[k][cell]) << "stage " << id << " cell " << cell % kColumns << ","
                                          << cell / kColumns << ": layer " << z << " over " << k;
    for (const Piece& p : Pieces(id)) {
      // A suitcase in the top layer has nothing above it, and skipping it also keeps p.z + 1
      // inside the vector.
      if (p.kind != 'D' || p.z + 1 >= static_cast<int>(layers.size())) continue;
      const Mask& above = layers[static_cast<std::size_t>(p.z + 1)];
      for (int dy = 0; dy < Height(p.kind); ++dy)
        for (int dx = 0; dx < Width(p.kind); ++dx)
          EXPECT_FALSE(above[static_cast<std::size_t>((p.y + dy) * kColumns + p.x + dx)])
              << "stage " << id << ": a piece rests on the suitcase";
    }
  }
}

TEST(Stages, TheyLookDesigned) {
  std::set<std::string> seen;
  int symmetric = 0, centred = 0;
  for (int id = 1; id <= kStages; ++id) {
    EXPECT_TRUE(seen.insert(Layout(id)).second) << "stage " << id << " repeats a layout";
    Mask m = Outline(id);
    // An outline may come back, but not within nine stages. Stage 12 is compared with 11 down to
    // 3, stage 3 only with 2 and 1.
    for (int back = 1; back < 10 && id - back >= 1; ++back)
      EXPECT_NE(m, Outline(id - back)) << "stage " << id << " repeats the outline of " << id - back;
    bool mirror = true;
    int topRow = kRows, bottomRow = -1;
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x) {
        bool here = m[static_cast<std::size_t>(y * kColumns + x)];
        // Column x is matched with column 17 - x. Only the union of the layers has to be even, so
        // a single layer may be lopsided.
        mirror &= here == m[static_cast<std::size_t>(y * kColumns + kColumns - 1 - x)];
        if (here) topRow = std::min(topRow, y), bottomRow = std::max(bottomRow, y);
      }
    symmetric += mirror;
    // Centred means symmetric from left to right, with margins above and below that differ by at
    // most one row. Stage 1 fills rows 7 to 10, which leaves 7 rows above and 9 below, so it
    // counts as symmetric but not as centred.
    centred += mirror && std::abs(topRow - (kRows - 1 - bottomRow)) <= 1;
  }
  EXPECT_GE(symmetric, kStages * 95 / 100);
  EXPECT_GE(centred, kStages * 90 / 100);
}

// An outline blown up to hold its pieces swallows its own gaps and fills the grid; a drawn shape leaves
// room around it.
TEST(Stages, TheirShapesLeaveRoomAroundThem) {
  std::vector<double> covered;
  for (int id = 1; id <= kStages; ++id) {
    Mask m = Outline(id);
    covered.push_back(static_cast<double>(std::count(m.begin(), m.end(), true)) / (kColumns * kRows));
  }
  std::sort(covered.begin(), covered.end());
  // Sorting puts the median at index 250, so at least half the stages cover no more than 212 of
  // the 360 cells. The next check lets at most 25 stages cover more than 252.
  EXPECT_LE(covered[kStages / 2], 0.59);
  EXPECT_LE(std::count_if(covered.begin(), covered.end(), [](double c) { return c > 0.7; }), kStages / 20);
}

TEST(Stages, EachDealsQuicklyAndItsOwnOrderEmptiesTheBoard) {
  // The draws run on from stage to stage, so a change to one stage can alter the deals of those
  // after it.
  engine::random::Seed(11);
  for (int id = 1; id <= kStages; ++id) {
    for (int trial = 0; trial < 2; ++trial) {
      auto stage = StageData::Create(id, Layout(id));
      ClearableDeal deal(PuzzleRules::GetTileList(*stage), false, 100);
      ASSERT_TRUE(deal.Run()) << "stage " << id;
      BoardState board(*stage);
      // Each pair must be allowed at the moment its turn comes, with all earlier pairs gone, so
      // the check stands before the removal and the pairs are played strictly in order.
      for (auto [first, second] : deal.PlayOrder()) {
        ASSERT_TRUE(PuzzleRules::CanPairing(*first, *second)) << "stage " << id;
        board.Remove(*first, *second);
        board.ReleaseAll();
      }
      // A cleared board need not be empty: stones may stay behind, but nothing else.
      for (SquareData* c : board.Pieces())
        ASSERT_EQ(c->squareCategory, SquareCategory::Stone) << "stage " << id;
      EXPECT_EQ(board.Outcome(), BoardOutcome::Cleared) << "stage " << id;
    }
  }
}

// Cleared runs out of `runs`, removing random pairs without items.
double ClearRate(int id, int runs) {
  // The text is parsed once, and each run deals and plays on a clone, so no run meets tiles that
  // an earlier one has dealt or removed.
  auto stage = StageData::Create(id, Layout(id));
  int cleared = 0;
  for (int n = 0; n < runs; ++n) {
    auto copy = stage->Clone();
    // The call inside the macro does the dealing. A failed deal is reported, but the run is still
    // played and still counts in the rate.
    EXPECT_TRUE(SetClearableStage(PuzzleRules::GetTileList(*copy), false, 100));
    BoardState board(*copy);
    cleared += PlayRandomPairs(board) == BoardOutcome::Cleared;
  }
  return static_cast<double>(cleared) / runs;
}

// A sample's rate may fall short of the true one by sampling alone; three standard errors allow for it.
double Allowance(double rate, int runs) { return 3 * std::sqrt(rate * (1 - rate) / runs); }

TEST(Stages, TheFirstStagesClearAtLeastHalfTheTime) {
  engine::random::Seed(21);
  constexpr int kRuns = 300;
  // The allowance for 0.5 over 300 runs is about 0.087, which puts the limit near 0.413: 125
  // cleared runs pass, 124 do not.
  for (int id = 3; id <= 10; ++id) EXPECT_GE(ClearRate(id, kRuns), 0.5 - Allowance(0.5, kRuns)) << id;
}

TEST(Stages, ASampleClearsAtLeastOneTimeInTen) {
  engine::random::Seed(31);
  constexpr int kRuns = 120;
  // Takes ten stages, 25, 75 and so on up to 475. Over 120 runs the allowance is about 0.082,
  // which leaves a limit near 0.018: three cleared runs pass, two do not.
  for (int id = 25; id <= kStages; id += 50)
    EXPECT_GE(ClearRate(id, kRuns), 0.1 - Allowance(0.1, kRuns)) << id;
}

}  // namespace
