/*
 * Decides whether a page belongs to the step being played and gives it that step's sprites. The
 * step comes from the debug viewer or from the player's progress, and isSet_ tells the manager
 * whether to play the page.
 */
#include "home/story/story_animation_page.h"

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "home/story/debug_story_dialog.h"
#include "home/story/flower_sprite_manager.h"
#include "home/story/story_sprites.h"

namespace {

void Show(engine::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(FlowerSpriteManager::Find(sprite));
}

}  // namespace

engine::CanvasGroup* StoryAnimationPage::Canvas() {
  if (!storyCanvas) storyCanvas = node().Get<engine::CanvasGroup>();
  return storyCanvas;
}

void StoryAnimationPage::SetImage(bool isDebug) {
  if (storyType == StoryType::Test) return;
  // Cleared before the checks, so that a page prepared at an earlier opening is not played for a
  // step of another kind.
  isSet_ = false;
  // The progress counts the steps done, so the step being played is one further: after 5 it is
  // step 6.
  int id = isDebug ? DebugStoryDialog::DebugStoryProgress : UserData::StoryProgress() + 1;
  const MstStory* step = MstData::GetStory(id);
  if (!step || step->Type != storyType) return;

  switch (storyType) {
    case StoryType::SeedPlant:
      if (pageNum == 1) Show(flowerImage, std::string(story_sprites::kSeedImage));
      if (pageNum == 2) Show(flowerImage, story_sprites::SproutImage(step->TypeId));
      break;
    case StoryType::Watering:
      if (pageNum == 1) Show(flowerImage, story_sprites::SproutImage(step->TypeId));
      if (pageNum == 2) {
        // The next step is the photo of the flower that has just bloomed.
        const MstStory* photo = MstData::GetStory(id + 1);
        // At step 6 this takes the flower of step 7; without a next step the image is left with no
        // sprite.
        if (flowerImage)
          flowerImage->SetSprite(photo ? FlowerSpriteManager::Find(story_sprites::FlowerImage(photo->TypeId))
                                       : nullptr);
      }
      break;
    case StoryType::PostSNS:
      if (pageNum == 1) {
        Show(flowerImage, story_sprites::FlowerImage(step->TypeId));
        Show(flowerBG, story_sprites::FlowerBg(step->FlowerBG));
      }
      break;
    default:
      break;
  }
  // A page whose number has no picture of its own above still counts as prepared.
  isSet_ = true;
}
