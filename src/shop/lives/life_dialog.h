// The out-of-lives dialog: the time to the next life, lives for coins, and one life for a video.
// It closes by itself as soon as a life is there.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"
#include "shop/video_reward.h"

namespace engine {
class Text;
}  // namespace engine
class Dialog;
class PurchaseCheckDialog;
class PurchaseSuccessDialog;
class ShopManager;

class LifeDialog : public engine::Component {
 public:
  static constexpr const char* kNoEntry = "ライフ購入の情報がない";

  // Set by scene data.
  Dialog* dialog = nullptr;
  engine::Text* lifeRecoveryTimeLeft = nullptr;
  engine::Text* priceText = nullptr;
  ShopManager* shopManager = nullptr;  // the "Game" scene's shop
  PurchaseSuccessDialog* purchaseSuccessDialog = nullptr;
  Dialog* purchaseFailedDialog = nullptr;
  PurchaseCheckDialog* purchaseCheckDialog = nullptr;
  // In "Home": shows the Shop tab on a section, with the notice or not.
  std::function<void(ShopCategory, bool)> openHomeShop;

  std::optional<ShopMpo> shopMpo;

  void Open();
  void SuccessGetShops(const std::vector<ShopMpo>* list);
  void TapLifePurchaseButton();
  void PurchaseLife(const std::optional<ShopMpo>& entry);
  void GetLifeSuccess(const ShopMpo& entry);
  // Pays and adds the lives in one commit, then reports the payment; false, with nothing changed,
  // when the balance no longer covers the price.
  static bool RewardGet(const ShopMpo& entry);

  // One video at a time, rewarded at most once.
  void MovieShow();
  void AdVideoReward();
  void FinishVideo();
  // The video's life and its report; they do not need the screen.
  static void GrantVideoLife();

  void Update() override;

 private:
  void OpenCoinShop();
  VideoReward video_;
};
