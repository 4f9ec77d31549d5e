/*
 * Maps a login count to a position in the login-bonus table, and that position to goods and coins.
 */
#include "data/master/login_bonus_cycle.h"

#include "data/master/mst_data.h"

std::optional<int> LoginBonusCycle::DayOf(int totalLogin) {
  if (totalLogin < 1) return std::nullopt;
  // Counts start at 1 and positions at 0: counts 1 and 7 give days 0 and 6, and 8 starts again at
  // 0.
  return (totalLogin - 1) % kDays;
}

std::optional<std::vector<Item>> LoginBonusCycle::Goods(int day) {
  const auto& days = MstData::LoginBonuses();
  if (day < 0 || static_cast<std::size_t>(day) >= days.size()) return std::nullopt;
  return Item::Create(days[static_cast<std::size_t>(day)].ItemData);
}

int LoginBonusCycle::Coins(const std::vector<Item>& goods) {
  int coins = 0;
  for (const Item& item : goods)
    if (item.category == ItemCategory::Coin) coins += item.volume;
  return coins;
}

int LoginBonusCycle::DayCoins(std::optional<int> day) {
  if (!day) return 0;
  std::optional<std::vector<Item>> goods = Goods(*day);
  return goods ? Coins(*goods) : 0;
}
