// The shop's UnlimitedLife section: unlimited-life time for coins. Nothing is sold while unlimited
// lives run, and each row says how long its time lasts in the player's language.
#pragma once

#include <string>

#include "shop/lives/life_node_manager.h"

class UnlimitedLifeNode : public LifeNode {
 public:
  // Set by scene data: "3 days" beside the icon's "×3 days"; optional.
  engine::Text* durationText = nullptr;

  void ShopDataSet() override;

  // The length of seconds of unlimited time in the current language: days, hours or minutes.
  static std::string DurationText(int seconds);
};

class UnlimitedLifeNodeManager : public LifeNodeManager {
 public:
  void PurhcaseUnlimitedLife(const ShopMpo& shopMpo);
  void PurchaseLife(const ShopMpo& shopMpo) override { PurhcaseUnlimitedLife(shopMpo); }

 protected:
  Orbelle::Api::ServerShared::Data::CoinType PaymentType() const override {
    return Orbelle::Api::ServerShared::Data::CoinType::UnlimitedLife;
  }
  bool SellsUnlimitedTime() const override { return true; }
};
