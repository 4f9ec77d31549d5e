// A label of the coin balance or the life count that counts towards a changed value frame by frame,
// a tenth of the gap and one more each frame. A life label shows "∞" while unlimited lives run.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}  // namespace engine

class DiamondTextSet : public engine::Component {
 public:
  enum class ItemType { Coin = 0, Life = 1 };
  static constexpr const char* kUnlimited = "∞";

  // Set by scene data; the label defaults to the text on the same node.
  ItemType itemType = ItemType::Coin;
  engine::Text* uILabel = nullptr;
  float nowDiamond = 0;

  void Awake() override;
  // Starts from the value as it is, without counting.
  void OnEnable() override;
  void Update() override;

 private:
  int Target() const;
  void Show();
};
