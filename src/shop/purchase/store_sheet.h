// The store's purchase sheet: shown above everything while a purchase waits for the player, with
// the product and its price, and the two buttons that confirm or cancel it.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

class StoreSheet : public engine::Component {
 public:
  // Set by scene data.
  engine::Canvas* canvas = nullptr;  // enabled while a purchase waits
  engine::Text* titleText = nullptr;
  engine::Text* priceText = nullptr;

  void Update() override;
  void Confirm();
  void Cancel();
};
