// Small codes that the game and its server share; they travel as ints.
#pragma once

namespace Orbelle::Api::ServerShared::Data {

// Why coins changed: the first number of a coin-history entry.
enum class CoinType : int {
  FreeCoin = 1,
  LoginBonus = 2,
  TreasureChest = 3,
  Purchase = 4,
  Deposit = 5,
  ItemUse = 6,
  LifeRecovery = 7,
  UnlimitedLife = 8,
};

// A reward earned by watching a video.
enum class RewardType : int {
  FreeCoin = 1,
  LoginBonus = 2,
  LifeRecovery = 3,
};

// The display language: the column of the localisation table and of two-language texts.
enum class Language : int {
  Japanese = 0,
  English = 1,
};

}  // namespace Orbelle::Api::ServerShared::Data
