// The coin deposit: what stage clears have saved up, its meter, and the real-money purchase that
// moves the whole deposit into the coin balance from 250 coins on.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine
class Dialog;
class PurchaseSuccessDialog;

class DepositDialog : public engine::Component {
 public:
  static constexpr int kPurchasableDeposit = 250;  // also the meter's full mark
  static constexpr int kMaxDeposit = 400;
  static constexpr const char* kSuccessSprite = "icon_deposit";

  // Set by scene data.
  Dialog* dialog = nullptr;
  engine::Image* depositMeterImage = nullptr;
  engine::Image* depositMeterFrameImage = nullptr;
  std::array<const engine::Sprite*, 2> meterFrameSprites{};  // below the cap, at the cap
  engine::Node* maxObject = nullptr;
  engine::Text* explainText = nullptr;
  engine::Text* depositNumText = nullptr;
  engine::Text* priceText = nullptr;
  engine::Button* purchaseButton = nullptr;
  engine::Node* buttonFilter = nullptr;
  PurchaseSuccessDialog* purchaseSuccessDialog = nullptr;
  Dialog* purchaseFailedDialog = nullptr;
  // Refreshes the Home tab's counters.
  std::function<void()> applyUserData;

  std::optional<ProductInfo> product;

  void Open();
  void SetExplainText();
  void SetDepositStatus();
  void SetPurchaseButton();
  void SetPrice();

  // One purchase at a time, and none below 250 coins.
  void TapPurchase();
  void PurchaseSuccess(const ProductInfo& productInfo);
  void PurchaseFailure();

  // Moves the whole deposit into the balance in one commit and reports it; returns the coins moved.
  static int PayOut();
};
