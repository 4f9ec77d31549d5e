// One button of the board's item bar: the item's icon, what the player holds or what it costs,
// whether it can be used on this board, a one-time "now usable" flourish, and, while a tutorial
// step points at it, a layer of its own above the tutorial's dimming filter with the pointing hand.
#pragma once

#include <functional>
#include <vector>

#include "data/goods/item.h"
#include "engine/component.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class Node;
class Text;
}  // namespace engine

namespace Orbelle::Game {

class PuzzleItemButton : public engine::Component {
 public:
  static constexpr const char* kAvailableState = "AvailableEffect";
  static constexpr const char* kFrameOn = "bt_4_on";
  static constexpr const char* kFrameOff = "bt_4_off";
  // Above the tutorial filter, which lies on the screen's own layer.
  static constexpr int kTutorialSortingOrder = 1;

  // Set by scene data; the optional parts may be missing.
  engine::Image* frameImage = nullptr;
  std::vector<engine::Image*> iconImages;
  engine::Button* itemButton = nullptr;
  engine::Node* volumeObject = nullptr;
  engine::Text* volumeText = nullptr;
  engine::Node* buyButtonObject = nullptr;
  engine::Text* priceText = nullptr;
  engine::Node* unusableObject = nullptr;
  engine::Node* tutorialObject = nullptr;
  engine::Animator* animator = nullptr;

  // Draws the button for the board as it stands. canUse: the item can be paid for now and the
  // flourish is wanted; interactable: the item is allowed on this board; isTutorial: the tutorial
  // step points at this item; isFreeUse: it costs nothing now. True when the flourish started in
  // this call, which happens once in the button's life.
  bool Initialize(ItemCategory itemCategory, bool canUse, bool interactable, bool isTutorial, bool isFreeUse,
                  bool useTutorialFinger, std::function<void(ItemCategory)> clickAction, int price);
  // Bound to the button.
  void Click();

  ItemCategory Category() const { return itemCategory_; }
  // The flourish has played.
  bool HasAnnounced() const { return canUse_; }
  bool HasTutorialLayer() const { return canvas_ != nullptr; }

 private:
  void SetTutorialLayer(bool on);

  bool canUse_ = false;
  ItemCategory itemCategory_ = ItemCategory::Bomb;
  std::function<void(ItemCategory)> clickAction_;
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace Orbelle::Game
