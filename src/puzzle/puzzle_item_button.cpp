/*
 * Initialize redraws the whole button from its arguments and the held count, so it can be called
 * again when the board changes. Two things carry over between calls and steer the next one:
 * canUse_, which stays true once the flourish was announced, and canvas_, which is set only while
 * the tutorial layer is on. Click passes the stored category to the stored action.
 */
#include "puzzle/puzzle_item_button.h"

#include <string>

#include "data/user/user_data.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/format.h"
#include "engine/image.h"
#include "engine/motion/animator.h"
#include "engine/text.h"

namespace Orbelle::Game {
namespace {

void Show(engine::Node* node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

bool PuzzleItemButton::Initialize(ItemCategory itemCategory, bool canUse, bool interactable, bool isTutorial,
                                  bool isFreeUse, bool useTutorialFinger,
                                  std::function<void(ItemCategory)> clickAction, int price) {
  itemCategory_ = itemCategory;
  clickAction_ = std::move(clickAction);

  std::string icon = Item::GetSpriteName(itemCategory, 0, false);
  for (engine::Image* image : iconImages)
    if (image) image->SetSprite(icon);

  int held = UserData::GetItemNum(itemCategory);
  Show(buyButtonObject, held <= 0 && interactable && !isFreeUse);
  if (priceText) priceText->SetText(engine::Format("{0}", {price}));
  Show(volumeObject, isFreeUse || (held > 0 && interactable));
  // A free use shows 1, whatever the player holds.
  if (volumeText) volumeText->SetText(engine::Format("{0}", {isFreeUse ? 1 : held}));
  Show(unusableObject, !interactable);
  if (frameImage) frameImage->SetSprite(held >= 1 && interactable ? kFrameOn : kFrameOff);
  if (itemButton) itemButton->SetInteractable(interactable);

  bool announced = false;
  // An item that is not allowed on this board leaves canUse_ false, so a later call can still
  // announce it.
  if (!canUse_ && canUse && interactable) {
    canUse_ = true;
    if (animator) {
      animator->node().SetActive(true);
      animator->Play(kAvailableState, 0);
    }
    announced = true;
  }

  SetTutorialLayer(isTutorial);
  Show(tutorialObject, isTutorial && useTutorialFinger);
  return announced;
}

void PuzzleItemButton::SetTutorialLayer(bool on) {
  // The checks on canvas_ make a repeated call with the same value do nothing, so a second canvas
  // is not added.
  if (on && !canvas_) {
    canvas_ = &node().Add<engine::Canvas>();
    canvas_->SetOverrideSorting(true);
    canvas_->SetSortingOrder(kTutorialSortingOrder);
  } else if (!on && canvas_) {
    node().RemoveComponent(*canvas_);
    canvas_ = nullptr;
  }
}

void PuzzleItemButton::Click() {
  if (clickAction_) clickAction_(itemCategory_);
}

}  // namespace Orbelle::Game
