// A good as a category and a volume: what rewards, prices and board items are made of, with the
// goods text that the tables and the server carry ("1_15,3_1": fifteen coins and one shuffle).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Any int may arrive from the server or a table; CheckValid tells the eight known ones.
enum class ItemCategory : int {
  Coin = 1,
  Life = 2,
  Shuffle = 3,
  Bomb = 4,
  ReleaseBarrier = 5,
  BreakBlock = 6,
  MaxLife = 7,
  UnlimitedLife = 8,  // the volume is seconds
};

struct Item {
  ItemCategory category;
  int volume;

  Item(ItemCategory category, int volume) : category(category), volume(volume) {}

  static constexpr std::string_view kEntrySeparator = ",";
  static constexpr std::string_view kPartSeparator = "_";

  // The goods of a text in text order. An entry whose category and volume are not both decimal ints
  // is skipped, so a damaged text still yields its good entries; parts after the second are ignored.
  static std::vector<Item> Create(std::string_view itemData);

  bool CheckValid() const;

  // The icon in the game's sprites; empty for an unknown category.
  std::string GetSpriteName(bool bigSize) const { return GetSpriteName(category, volume, bigSize); }
  static std::string GetSpriteName(ItemCategory category, int volume, bool bigSize);

  // The localised name; empty, without a lookup, for an unknown category.
  std::string GetItemName() const { return GetItemName(category); }
  static std::string GetItemName(ItemCategory category);

  bool operator==(const Item&) const = default;
};
