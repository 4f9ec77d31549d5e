/*
 * Turns goods text into items and maps an item's category to its icon and its localised name.
 * Parsing checks only that the numbers are ints, so an item may hold a category outside the enum;
 * CheckValid and the empty results of the two lookups deal with that.
 */
#include "data/goods/item.h"

#include <optional>

#include "data/shared/text_parts.h"
#include "engine/core/int_text.h"
#include "frame/localization.h"

namespace {

// Unlimited-life periods with an icon of their own; any other length shows the general one.
constexpr int kHalfHourSeconds = 1800;
constexpr int kThreeDaysSeconds = 259200;
constexpr int kSevenDaysSeconds = 604800;

}  // namespace

std::vector<Item> Item::Create(std::string_view itemData) {
  std::vector<Item> items;
  while (!itemData.empty()) {
    // NextPart takes the entry off the front of itemData, which is what brings the loop to its
    // end.
    std::string_view entry = NextPart(itemData, kEntrySeparator);
    if (entry.find(kPartSeparator) == std::string_view::npos) continue;
    // The two calls must stay in this order, as each takes the next part of the entry: "3_1" gives
    // category 3, then volume 1.
    std::optional<int> category = engine::ParseInt<int>(NextPart(entry, kPartSeparator));
    std::optional<int> volume = engine::ParseInt<int>(NextPart(entry, kPartSeparator));
    if (category && volume) items.emplace_back(static_cast<ItemCategory>(*category), *volume);
  }
  return items;
}

// The range test relies on the enumerators running from 1 to 8 without gaps; a new category must
// extend the upper bound.
bool Item::CheckValid() const {
  int value = static_cast<int>(category);
  return value >= static_cast<int>(ItemCategory::Coin) &&
         value <= static_cast<int>(ItemCategory::UnlimitedLife);
}

std::string Item::GetSpriteName(ItemCategory category, int volume, bool bigSize) {
  switch (category) {
    case ItemCategory::Coin:
      return bigSize ? "icon_coin" : "icon_coin_s";
    case ItemCategory::Life:
    case ItemCategory::MaxLife:
      return "icon_life_1";
    case ItemCategory::Shuffle:
      return "item_puzzle_2";
    case ItemCategory::Bomb:
      return "item_puzzle_1";
    case ItemCategory::ReleaseBarrier:
      return "item_puzzle_3";
    case ItemCategory::BreakBlock:
      return "item_puzzle_4";
    case ItemCategory::UnlimitedLife:
      // Only exact lengths match: 1800 gives icon_life_5, while 3600 falls through to icon_life_2.
      if (volume == kHalfHourSeconds) return "icon_life_5";
      if (volume == kThreeDaysSeconds) return "icon_life_3";
      if (volume == kSevenDaysSeconds) return "icon_life_4";
      return "icon_life_2";
  }
  return {};
}

std::string Item::GetItemName(ItemCategory category) {
  switch (category) {
    case ItemCategory::Coin:
      return Localization::GetText("142");
    case ItemCategory::Life:
      return Localization::GetText("143");
    case ItemCategory::Shuffle:
      return Localization::GetText("99");
    case ItemCategory::Bomb:
      return Localization::GetText("139");
    case ItemCategory::ReleaseBarrier:
      return Localization::GetText("140");
    case ItemCategory::BreakBlock:
      return Localization::GetText("141");
    case ItemCategory::MaxLife:
      return Localization::GetText("88");
    case ItemCategory::UnlimitedLife:
      return Localization::GetText("87");
  }
  return {};
}
