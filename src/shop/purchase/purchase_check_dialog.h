// The confirmation of a coin-priced purchase: the first good's icon and name, the price, and the
// action that buys it once the player confirms.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"

namespace engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine
class Dialog;

class PurchaseCheckDialog : public engine::Component {
 public:
  // Set by scene data.
  Dialog* checkDialog = nullptr;
  engine::Image* itemIcon = nullptr;
  engine::Text* priceText = nullptr;
  engine::Text* checkText = nullptr;
  engine::SpriteAtlas* spriteAtlas = nullptr;

  // A free entry runs the action at once. Otherwise the dialog asks, unless the entry's goods text
  // yields no good, which buys nothing.
  void PurchaseCheck(std::function<void()> purchaseAction, const ShopMpo& shopMpo);
  // The confirm button: the action runs once, and only while the dialog is open and not already
  // closing, however many taps arrive.
  void Purchase();
  void Cancel();

  bool HasAction() const { return static_cast<bool>(purchaseAction_); }

 private:
  std::function<void()> purchaseAction_;
};
