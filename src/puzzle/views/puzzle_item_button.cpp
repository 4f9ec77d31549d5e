/*
 * Redraws an item button from the values the board passes and the number of items the user holds.
 * Initialize can be called again at each change; between calls the button remembers whether its
 * flourish has played and which canvas it added for a tutorial. Click passes on the category given
 * last.
 */
#include "puzzle/views/puzzle_item_button.h"

#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/core/format.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"

namespace Orbelle::Game {
namespace {

constexpr int kTutorialSortingOrder = 1;

// An atlas that lacks the name isn't asked for it; the lookup goes to the engine's own sprites
// instead.
const engine::Sprite* FindSprite(engine::SpriteAtlas* atlas, const std::string& name) {
  return atlas && atlas->Has(name) ? atlas->GetSprite(name) : engine::sprites::Find(name);
}

void Show(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

bool PuzzleItemButton::Initialize(ItemCategory itemCategory, bool canUse, bool interactable, bool isTutorial,
                                  bool isFreeUse, bool useTutorialFinger, ClickAction clickAction,
                                  int price) {
  itemCategory_ = itemCategory;
  clickAction_ = std::move(clickAction);
  const engine::Sprite* icon = FindSprite(spriteAtlas, Item::GetSpriteName(itemCategory, 0, false));
  for (engine::Image* image : iconImages)
    if (image) image->SetSprite(icon);

  int held = UserData::GetItemNum(itemCategory);
  // Price and count never show together. With none held a usable item shows its price, with 2 held
  // it shows 2, and a free one shows 1 whatever is held. An item that is neither usable nor free
  // shows neither.
  Show(buyButtonObject, held <= 0 && interactable && !isFreeUse);
  if (priceText) priceText->SetText(engine::Format("{0}", {price}));
  Show(volumeObject, isFreeUse || (held > 0 && interactable));
  if (volumeText) volumeText->SetText(engine::Format("{0}", {isFreeUse ? 1 : held}));
  Show(unusableObject, !interactable);
  if (frameImage)
    frameImage->SetSprite(FindSprite(spriteAtlas, held > 0 && interactable ? kFrameOn : kFrameOff));
  if (itemButton) itemButton->SetInteractable(interactable);

  bool announced = false;
  // canUse_ is never set back, so an item that runs out and is bought again doesn't repeat the
  // flourish.
  if (!canUse_ && canUse && interactable) {
    canUse_ = true;
    announced = true;
    if (animator) {
      animator->node().SetActive(true);
      animator->SetEnabled(true);
      animator->Play(kAvailableState);
    }
  }

  bool finger = useTutorialFinger;
  if (isTutorial) {
    // A redraw within the tutorial finds the canvas already there and must not add a second one.
    if (!canvas_) {
      canvas_ = &node().Add<engine::Canvas>();
      canvas_->SetOverrideSorting(true);
      canvas_->SetSortingOrder(kTutorialSortingOrder);
    }
  } else {
    if (canvas_) {
      node().RemoveComponent(*canvas_);
      // Cleared along with the removal, because HasTutorialCanvas and the next tutorial step go by
      // this pointer.
      canvas_ = nullptr;
    }
    finger = false;
  }
  Show(tutorialObject, finger);
  return announced;
}

void PuzzleItemButton::Click() {
  if (clickAction_) clickAction_(itemCategory_);
}

}  // namespace Orbelle::Game
