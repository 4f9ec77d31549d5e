// One button of the board's item bar: the item's icon, how many are held or what one costs, a mark
// when the item can't be used on this stage, a one-time flourish the first time it becomes usable,
// and, in a tutorial step that points at it, a place above the tutorial's filter with the pointer.
#pragma once

#include <functional>
#include <vector>

#include "data/goods/item.h"
#include "engine/core/component.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace Orbelle::Game {

class PuzzleItemButton : public engine::Component {
 public:
  static constexpr const char* kFrameOn = "bt_4_on";
  static constexpr const char* kFrameOff = "bt_4_off";
  static constexpr const char* kAvailableState = "AvailableEffect";

  // Scene data; the optional parts may be missing.
  engine::Image* frameImage = nullptr;
  std::vector<engine::Image*> iconImages;
  engine::SpriteAtlas* spriteAtlas = nullptr;
  engine::Button* itemButton = nullptr;
  engine::Node* volumeObject = nullptr;
  engine::Text* volumeText = nullptr;
  engine::Node* buyButtonObject = nullptr;
  engine::Text* priceText = nullptr;
  engine::Node* unusableObject = nullptr;
  engine::Node* tutorialObject = nullptr;
  engine::Animator* animator = nullptr;

  using ClickAction = std::function<void(ItemCategory)>;

  // Draws the button. canUse: the item can be paid for now; interactable: it is allowed on this
  // stage; isFreeUse: it costs nothing now. True, with the flourish, only the first time in the
  // button's life that canUse and interactable are both true.
  bool Initialize(ItemCategory itemCategory, bool canUse, bool interactable, bool isTutorial, bool isFreeUse,
                  bool useTutorialFinger, ClickAction clickAction, int price);
  // Bound to the button: hands the item to the board.
  void Click();

  ItemCategory Category() const { return itemCategory_; }
  bool HasTutorialCanvas() const { return canvas_ != nullptr; }

 private:
  bool canUse_ = false;  // the flourish has played
  ItemCategory itemCategory_ = ItemCategory::Bomb;
  ClickAction clickAction_;
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace Orbelle::Game
