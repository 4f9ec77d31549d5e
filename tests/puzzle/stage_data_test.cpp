/*
 * Checks how layout text turns into a stage and back, and how the lists of layouts are read from
 * disk. Parse gives a false value for a refused layout, so tests assert on it before touching
 * cells, which At finds by column, row and layer. Cell tests then change single cells and look at
 * the written text or at a clone. The file tests set their folder first, because the file names
 * are built from it, and then write the text they expect to read.
 */
#include "puzzle/stage_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boards.h"
#include "engine/core/log.h"
#include "frame/asset_folder.h"
#include "platform/files.h"
#include "puzzle/developer_stage_list.h"
#include "puzzle/stage_data_object.h"
#include "support/test_env.h"

namespace {

using namespace Orbelle::Game;
using boards::At;
using boards::Parse;

// The part from the underscore on adds no cells. A piece's kind sits in its top left cell, and the
// cells it also covers are marked Use, so code that counts pieces must not count those.
TEST(StageData, ParsesLayersRowsAndPieces) {
  auto stage = Parse("A1,11_xyz");
  ASSERT_TRUE(stage);
  ASSERT_EQ(stage->squareDatas.size(), 1u);
  EXPECT_EQ(stage->squareDatas[0].Width(), 2);
  EXPECT_EQ(stage->squareDatas[0].Height(), 2);
  EXPECT_EQ(At(*stage, 0, 0).squareCategory, SquareCategory::Tile);
  EXPECT_EQ(At(*stage, 1, 0).squareCategory, SquareCategory::Use);
  EXPECT_EQ(At(*stage, 1, 1).squareCategory, SquareCategory::Use);
  EXPECT_EQ(At(*stage, 1, 1).pos, (Vec3i{1, 1, 0}));
  // Face 0 means not dealt yet; parsing sets no face for a tile.
  EXPECT_EQ(At(*stage, 0, 0).tilePattern, 0);
  EXPECT_EQ(stage->clearCondition, ClearCondition::AllDelete);

  auto two = Parse("A1A1,1111&0A10,0110");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->squareDatas.size(), 2u);
  EXPECT_EQ(At(*two, 1, 0, 1).squareCategory, SquareCategory::Tile);
  EXPECT_EQ(At(*two, 1, 0, 1).pos, (Vec3i{1, 0, 1}));
  EXPECT_EQ(At(*two, 0, 0, 1).squareCategory, SquareCategory::Empty);
}

// Goals are flags that combine, so a bear and gold give both. A large bear counts as a bear, while
// stones, wrapped and locked tiles add no goal and leave AllDelete.
TEST(StageData, GoalsComeFromThePieces) {
  struct Case {
    const char* layout;
    ClearCondition condition;
  };
  const Case cases[] = {
      {"A1A1,1111", ClearCondition::AllDelete},
      {"B1C1,1111", ClearCondition::Bear | ClearCondition::Gold},
      {"I111,1111,1111,1111", ClearCondition::Bear},
      {"D11111,111111,111111,111111", ClearCondition::Suitcase},
      {"H1F1G1,111111", ClearCondition::AllDelete},
  };
  for (const Case& c : cases) {
    auto stage = Parse(c.layout);
    ASSERT_TRUE(stage) << c.layout;
    EXPECT_EQ(stage->clearCondition, c.condition) << c.layout;
  }
}

TEST(StageData, CharactersOutsideTheTableAreEmptyAndDeleteWritesADash) {
  auto stage = Parse("-x,A1");
  ASSERT_FALSE(stage);  // the tile leaves the grid at the bottom
  stage = Parse("-x00,A1B1,1111");
  ASSERT_TRUE(stage);
  EXPECT_EQ(At(*stage, 0, 0).squareCategory, SquareCategory::Empty);
  EXPECT_EQ(At(*stage, 1, 0).squareCategory, SquareCategory::Empty);
  // Only the top left cell is marked; the cells the tile covered stay Use. The written row
  // therefore starts with a dash followed by 1, while the dash and x read from the first row come
  // back as 0.
  At(*stage, 0, 1).squareCategory = SquareCategory::Delete;
  EXPECT_EQ(stage->ToLayoutText(), "0000,-1B1,1111");
  EXPECT_EQ(SquareCategoryExtension::ConvertToStageData(SquareCategory::Delete), '-');
  // The dash is left out on purpose: it is written for Delete but read back as Empty, so it would
  // not survive the round trip.
  for (char c : std::string("0ABCDEFGHI1"))
    EXPECT_EQ(SquareCategoryExtension::ConvertToStageData(SquareCategoryExtension::ConvertToStageCategory(c)),
              c);
}

TEST(StageData, RefusesWhatTheRulesCannotWorkOnAndSaysWhy) {
  std::vector<std::string> errors;
  // Collects error messages only. The lambda holds a reference to the local errors, so it must not
  // outlive this test.
  int id = engine::log::AddListener([&](engine::LogLevel level, std::string_view m) {
    if (level == engine::LogLevel::Error) errors.emplace_back(m);
  });
  // A piece must fit the grid with its whole size. In the third-from-simple case 00A the tile
  // starts at column 2 and needs column 3, but the row has three cells. The last layout is five
  // columns wide where a suitcase takes six.
  const char* refused[] = {
      "A1A1,111",           // uneven rows
      "A1,11&A1A1,1111",    // a layer wider than the bottom one
      "A1,11&A1,11,A1,11",  // a layer taller than the bottom one
      "00A,001",            // a tile leaving on the right
      "A1A1,1111,A100",     // and at the bottom
      "I111,1111,1111",     // a large bear needs four rows
      "D1111,11111,11111,11111",
  };
  for (const char* layout : refused) EXPECT_FALSE(Parse(layout, 7)) << layout;
  // Removed before the assertion below, which leaves the test at once when it fails and would
  // otherwise keep a listener with a dangling reference.
  engine::log::RemoveListener(id);
  // Exactly one error per refused layout, in the same order, so errors[0] belongs to the uneven
  // rows.
  ASSERT_EQ(errors.size(), std::size(refused));
  EXPECT_NE(errors[0].find("Stage 7"), std::string::npos);
  // No cells at all is refused too, whether the text is empty or starts with the underscore.
  EXPECT_FALSE(Parse(""));
  EXPECT_FALSE(Parse("_A1,11"));
}

// The six pieces of baggage must carry 1 to 6 with no gap or repeat, and the order must vary
// between parses.
TEST(StageData, BaggageIsNumberedByARandomPermutation) {
  const char* layout = "E1E1E1D11111,111111111111,E1E1E1111111,111111111111";
  std::vector<std::vector<int>> orders;
  for (int run = 0; run < 8; ++run) {
    auto stage = Parse(layout);
    ASSERT_TRUE(stage);
    std::vector<int> numbers;
    for (int y : {0, 2})
      for (int x : {0, 2, 4}) numbers.push_back(At(*stage, x, y).tilePattern);
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    orders.push_back(numbers);
    // The suitcase takes no number and keeps 0.
    EXPECT_EQ(At(*stage, 6, 0).tilePattern, 0);
  }
  // Sorting first is needed because unique drops only adjacent repeats; what is left counts the
  // distinct orders. Six numbers have 720 orders, so if all are equally likely, eight equal runs
  // are next to impossible.
  std::sort(orders.begin(), orders.end());
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1);
}

// Cells are copied by value but the obstacle list pointer is shared. The lists in a clone
// therefore still point at the original's pieces until the free test is run on the clone.
TEST(StageData, CloneCopiesCellsAndSharesTheirObstacleLists) {
  auto stage = Parse("A1A1,1111&0A10,0110", 12);
  At(*stage, 0, 0).tilePattern = 7;
  At(*stage, 0, 0).obstacleList = std::make_shared<const SquareData::ObstacleList>(1, &At(*stage, 1, 0, 1));
  auto copy = stage->Clone();
  EXPECT_EQ(copy->Id(), 12);
  EXPECT_EQ(copy->clearCondition, stage->clearCondition);
  for (int z = 0; z < 2; ++z)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        SquareData& a = At(*stage, x, y, z);
        SquareData& b = At(*copy, x, y, z);
        EXPECT_NE(&a, &b);
        EXPECT_EQ(a.squareCategory, b.squareCategory);
        EXPECT_EQ(a.tilePattern, b.tilePattern);
        EXPECT_EQ(a.pos, b.pos);
        // Compares the pointers, so an equal but separate list would fail.
        EXPECT_EQ(a.obstacleList, b.obstacleList);
      }
  // Edits to the clone must not reach the original, or trying out moves on a copy would spoil the
  // board.
  At(*copy, 0, 0).squareCategory = SquareCategory::Delete;
  At(*copy, 2, 0).tilePattern = 3;
  EXPECT_EQ(At(*stage, 0, 0).squareCategory, SquareCategory::Tile);
  EXPECT_EQ(At(*stage, 2, 0).tilePattern, 0);
}

// Tile faces are padded to two digits and an undealt 0 falls back to tile_01, while baggage
// numbers are not padded. Kinds with nothing to draw give nullopt; a combined goal gives an empty
// string instead, so callers have to tell the two apart.
TEST(StageData, SpriteNames) {
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::Tile, 0, 0), "tile_01");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::Tile, 7, 0), "tile_07");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::LockedTile, 36, 1), "tile_m36");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::WrappedTile, 12, 2), "tile_m12");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::Baggage, 3, 0), "object_s3");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::LargeBear, 0, 1), "object_l");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::Suitcase, 0, 0), "case_1");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::Stone, 0, 0), "tile_block");
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::Use, 5, 0), std::nullopt);
  EXPECT_EQ(SquareData::GetSpriteName(SquareCategory::Delete, 5, 0), std::nullopt);
  EXPECT_EQ(SquareCategoryExtension::GetToolSpriteName(SquareCategory::LockedTile), "tile_locked");
  EXPECT_EQ(SquareCategoryExtension::GetToolSpriteName(SquareCategory::Stone), "tile_stone");
  EXPECT_EQ(SquareCategoryExtension::GetToolSpriteName(SquareCategory::Empty), std::nullopt);
  EXPECT_EQ(ClearConditionExtension::GetSpriteName(ClearCondition::AllDelete), "tile_m32");
  EXPECT_EQ(ClearConditionExtension::GetSpriteName(ClearCondition::Suitcase), "icon_case");
  EXPECT_EQ(ClearConditionExtension::GetSpriteName(ClearCondition::Bear | ClearCondition::Gold), "");
}

TEST(StageData, DeveloperListKeepsOnlyItsNonEmptyLines) {
  Data::SetFilePath(testenv::DataDir());
  Data::Load();
  // Loading without a file gives an empty list instead of failing.
  EXPECT_EQ(Data::Num(), 0);
  // Mixed line ends and two blank lines: the carriage returns must go as well, or the blank line
  // ending in one would count as a layout.
  ASSERT_TRUE(platform::files::WriteTextAtomic(Data::FileName(), "A1,11\r\n\r\n\nA1A1,1111\r\n"));
  Data::Load();
  EXPECT_EQ(Data::StageDataList(), (std::vector<std::string>{"A1,11", "A1A1,1111"}));
  EXPECT_EQ(Data::FileName(), testenv::DataDir() + "/StageData.txt");
}

// The first successful read is kept for later calls, so a changed file is not noticed.
TEST(StageData, TheLayoutAssetIsReadOnceAndKept) {
  frame::SetAssetFolder(testenv::DataDir());
  ASSERT_TRUE(platform::files::WriteTextAtomic(StageDataObject::FileName(), "A1,11\r\n\nA1A1,1111\n"));
  EXPECT_EQ(StageDataObject::FileName(), testenv::DataDir() + "/data/StageDataObject.txt");
  const std::vector<std::string>* datas = StageDataObject::GetDatas();
  ASSERT_NE(datas, nullptr);
  EXPECT_EQ(*datas, (std::vector<std::string>{"A1,11", "A1A1,1111"}));
  ASSERT_TRUE(platform::files::WriteTextAtomic(StageDataObject::FileName(), "A1,11\n"));
  // The same pointer comes back although the file now holds one line, and the list still has its
  // two entries. Callers can hold on to it between calls.
  EXPECT_EQ(StageDataObject::GetDatas(), datas);
  EXPECT_EQ(datas->size(), 2u);
}

// Needs a start with no list kept from an earlier read and no layout file in the folder. Callers
// must check for null before using the list.
TEST(StageData, AMissingLayoutAssetGivesNone) {
  frame::SetAssetFolder(testenv::DataDir());
  EXPECT_EQ(StageDataObject::GetDatas(), nullptr);
}

}  // namespace
