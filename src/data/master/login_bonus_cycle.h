// The seven-day login-bonus cycle read through the server's login count: which day a count falls on
// and what that day pays. The calendar, the reception and the video offer all take the day and its
// coins from here, so what the offer shows is what the reception grants.
#pragma once

#include <optional>
#include <vector>

#include "data/goods/item.h"

class LoginBonusCycle {
 public:
  LoginBonusCycle() = delete;

  static constexpr int kDays = 7;

  // The day of the cycle (0 to 6) for a login count; none while no login is counted (0 or below).
  static std::optional<int> DayOf(int totalLogin);
  // The goods of a day of the cycle; none for a day that the table lacks.
  static std::optional<std::vector<Item>> Goods(int day);
  // The coins among goods (items of other kinds do not count).
  static int Coins(const std::vector<Item>& goods);
  // The coins a day pays: 0 for no day, or one that the table lacks.
  static int DayCoins(std::optional<int> day);
};
