// The profile of the player's social-network account: the follower and like counts and the grid of
// the flower photos posted so far, the newest in view.
#pragma once

#include <vector>

#include "engine/controls/scroll_rect.h"
#include "engine/core/component.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/text/text.h"
#include "home/social/photo_button.h"

class ChatProfile : public engine::Component {
 public:
  // Set by scene data.
  engine::Node* profileObje = nullptr;
  engine::Text* likeText = nullptr;
  engine::Text* followerText = nullptr;
  PhotoButton* photoButton = nullptr;      // the cell template, hidden
  engine::Node* photoMarginObj = nullptr;  // a spacer after the last photo
  engine::ScrollRect* scrollRect = nullptr;
  engine::Node* scrollContentRect = nullptr;
  engine::GridLayoutGroup* photoGridLayout = nullptr;

  // The cells made, rebuilt at every opening.
  std::vector<PhotoButton*> photoList;

  void Open();
  void Close();
  bool IsShown() const { return profileObje && profileObje->ActiveSelf(); }
  engine::Task<> Initialize();

  // For the guided tutorial: once a photo is there, lifts the first one out of the grid under
  // parent, where it stays in place on the screen and takes no tap.
  void SetTutorialPhoto(engine::Node* parent);
  // Puts it back among the photos, in place on the screen.
  void BackTutorialPhoto();

 private:
  // The grid places the cells, and the newest come into view.
  void LayOutPhotos();
  engine::Task<> TutorialPhotoColoutine(engine::Ref<engine::Node> parent);
};
