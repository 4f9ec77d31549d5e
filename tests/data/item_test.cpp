/*
 * Checks how goods text becomes items, which icon and name an item shows, and how names follow the
 * chosen language. Parsing drops entries it cannot read but does not test whether a category is
 * known; that is left to CheckValid. The name test writes a small table of its own and points the
 * asset folder at it.
 */
#include "data/goods/item.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/asset_folder.h"
#include "frame/localization.h"
#include "support/test_env.h"

namespace {

using C = ItemCategory;

TEST(Item, AGoodsTextYieldsItsGoodEntriesInOrder) {
  struct Case {
    const char* text;
    std::vector<Item> items;
  };
  // An entry is a category and a volume joined by an underscore. Missing, non-numeric or too large
  // numbers drop that entry alone, so "1_99999999999,2_1" keeps just the life. A third part, as in
  // "1_5_9", is ignored, a negative volume is kept, and so are the unknown categories 0 and 9.
  const Case cases[] = {
      {"1_5", {{C::Coin, 5}}},
      {"1_5,3_1", {{C::Coin, 5}, {C::Shuffle, 1}}},
      {"", {}},
      {",", {}},
      {"5,x_5,1_x,,8_1800", {{C::UnlimitedLife, 1800}}},
      {"1_5_9", {{C::Coin, 5}}},
      {"1_-3,4_1,", {{C::Coin, -3}, {C::Bomb, 1}}},
      {"1_99999999999,2_1", {{C::Life, 1}}},
      {"1_,_2,1 _2,3_1", {{C::Shuffle, 1}}},
      {"0_1,9_2", {{static_cast<C>(0), 1}, {static_cast<C>(9), 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Item::Create(c.text), c.items) << c.text;
}

TEST(Item, KnownCategoriesHaveIconsAndNamesAndOthersNeither) {
  struct Case {
    C category;
    int volume;
    const char* small;
    const char* big;
  };
  const Case cases[] = {
      {C::Coin, 1, "icon_coin_s", "icon_coin"},
      {C::Life, 1, "icon_life_1", "icon_life_1"},
      {C::MaxLife, 1, "icon_life_1", "icon_life_1"},
      {C::Shuffle, 1, "item_puzzle_2", "item_puzzle_2"},
      {C::Bomb, 1, "item_puzzle_1", "item_puzzle_1"},
      {C::ReleaseBarrier, 1, "item_puzzle_3", "item_puzzle_3"},
      {C::BreakBlock, 1, "item_puzzle_4", "item_puzzle_4"},
      {C::UnlimitedLife, 1800, "icon_life_5", "icon_life_5"},
      {C::UnlimitedLife, 86400, "icon_life_2", "icon_life_2"},
      {C::UnlimitedLife, 259200, "icon_life_3", "icon_life_3"},
      {C::UnlimitedLife, 604800, "icon_life_4", "icon_life_4"},
  };
  // For unlimited lives the volume picks the icon, so that category appears with four volumes.
  for (const Case& c : cases) {
    Item item(c.category, c.volume);
    EXPECT_TRUE(item.CheckValid());
    EXPECT_EQ(item.GetSpriteName(false), c.small);
    EXPECT_EQ(item.GetSpriteName(true), c.big);
  }
  // Just below and above the known range, and a negative value: these yield empty text and do not
  // throw.
  for (int outside : {0, 9, -1}) {
    Item item(static_cast<C>(outside), 1);
    EXPECT_FALSE(item.CheckValid()) << outside;
    EXPECT_EQ(item.GetSpriteName(true), "") << outside;
    EXPECT_EQ(item.GetItemName(), "") << outside;
  }
}

TEST(Item, NamesComeFromTheLocalisationTable) {
  std::string folder = testenv::DataDir() + "/assets";
  std::filesystem::create_directories(folder + "/data");
  // The temporary stream closes at the end of this statement, so the table is on disk before the
  // folder is set.
  std::ofstream(folder + "/data/localization.tsv")
      << "key\tja\ten\n142\tコイン\tCoins\n87\tライフ無制限\tUnlimited lives\n";
  frame::SetAssetFolder(folder);
  EXPECT_EQ(Item(C::Coin, 5).GetItemName(), "コイン");
  // Names are Japanese until this switches the table to English.
  Localization::Initialize(1);
  EXPECT_EQ(Item::GetItemName(C::UnlimitedLife), "Unlimited lives");
  EXPECT_EQ(Item::GetItemName(C::Bomb), "139") << "the key of a missing text";
}

}  // namespace
