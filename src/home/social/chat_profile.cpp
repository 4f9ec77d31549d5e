/*
 * Fills the profile from the user's data and lends its first photo to the tutorial. Initialize
 * replaces the cells in photoList with one clone per post up to the story progress, and the layout
 * follows at the end of that frame. The tutorial methods work on the front of the same list, so
 * they depend on Initialize having filled it.
 */
#include "home/social/chat_profile.h"

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/layout/layout_rebuilder.h"
#include "home/story/flower_sprite_manager.h"
#include "home/story/story_sprites.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/ui_utility.h"

namespace {

// Moves the node under another parent without moving it on the screen.
void MoveKeepingPlace(engine::Node& node, engine::Node& parent) {
  // Read before the change of parent and written back after it, so that a parent placed elsewhere
  // does not shift the node.
  engine::Vec2 world = node.rect().Position();
  node.SetParent(parent);
  node.rect().SetPosition(world);
}

}  // namespace

void ChatProfile::Open() {
  StartTask(Initialize());
  if (profileObje) profileObje->SetActive(true);
}

void ChatProfile::Close() {
  if (profileObje) profileObje->SetActive(false);
}

engine::Task<> ChatProfile::Initialize() {
  auto [followers, likes] = UserData::GetProgressPostValue();
  if (followerText) followerText->SetText(std::to_string(followers));
  if (likeText) likeText->SetText(std::to_string(likes));

  // The cells of the last opening go first; otherwise each reopening would list the posts again.
  for (PhotoButton* cell : photoList) SceneObjectExtensions::Destroy(&cell->node());
  photoList.clear();
  if (photoButton) {
    for (const MstPost* post : MstData::GetPosts(UserData::StoryProgress())) {
      const MstStory* step = MstData::GetPostStory(post->Id);
      PhotoButton* cell = UiUtility::Clone(photoButton, 1).front();
      cell->Initialize(FlowerSpriteManager::Find(story_sprites::FlowerImage(post->Id)),
                       step ? FlowerSpriteManager::Find(story_sprites::FlowerBg(step->FlowerBG)) : nullptr,
                       post->Id);
      photoList.push_back(cell);
    }
  }
  if (photoMarginObj) photoMarginObj->SetAsLastSibling();

  co_await engine::EndOfFrame();
  LayOutPhotos();
}

void ChatProfile::LayOutPhotos() {
  if (scrollContentRect) engine::LayoutRebuilder::ForceRebuildImmediate(*scrollContentRect);
  // The position is a fraction of the scrollable height, so it is set only after the rebuild has
  // given the content its size.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

void ChatProfile::SetTutorialPhoto(engine::Node* parent) { StartTask(TutorialPhotoColoutine(parent)); }

engine::Task<> ChatProfile::TutorialPhotoColoutine(engine::Ref<engine::Node> parent) {
  co_await engine::Until([this] { return !photoList.empty(); });
  // The wait lasts until the first post exists, and the parent may have been destroyed by then.
  if (!parent) co_return;
  // The cells of an opening that has just begun are not laid out yet: the grid places them first.
  LayOutPhotos();
  // A live grid would move the other cells up into the gap that the lifted photo leaves.
  if (photoGridLayout) photoGridLayout->SetEnabled(false);
  PhotoButton* first = photoList.front();
  MoveKeepingPlace(first->node(), *parent);
  first->SetEnabled(false);
}

void ChatProfile::BackTutorialPhoto() {
  if (photoList.empty() || !photoButton || !photoButton->node().parent()) return;
  engine::Node& cell = photoList.front()->node();
  MoveKeepingPlace(cell, *photoButton->node().parent());
  // The place right behind the template: with the template at index 0 the photo goes to 1.
  cell.SetSiblingIndex(photoButton->node().SiblingIndex() + 1);
}
