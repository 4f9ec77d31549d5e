// One photo of the profile's grid; a tap enlarges it with the time it was posted.
#pragma once

#include "engine/core/component.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"

class PhotoButton : public engine::Component {
 public:
  // Set by scene data.
  engine::Image* photoImage = nullptr;
  engine::Image* photoBG = nullptr;
  DialogBase* photoBigDialog = nullptr;
  engine::Image* photoBigImage = nullptr;
  engine::Image* photoBigBG = nullptr;
  engine::Text* postTimeText = nullptr;
  // The post the photo belongs to.
  int photoId = 0;

  void Initialize(const engine::Sprite* sprite, const engine::Sprite* bgSprite, int id);
  void TapPhotoButton();
};
