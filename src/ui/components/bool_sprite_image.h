// An image that shows one of two sprites, as a control's flag says.
#pragma once

#include "engine/draw/image.h"

class BoolSpriteImage : public engine::Component {
 public:
  engine::Image* image = nullptr;
  const engine::Sprite* trueSprite = nullptr;
  const engine::Sprite* falseSprite = nullptr;

  void Set(bool flag) {
    if (image) image->SetSprite(flag ? trueSprite : falseSprite);
  }
  // Takes the image on the same node, and its current sprite for both flags.
  void Reset() {
    image = node().Get<engine::Image>();
    trueSprite = falseSprite = image ? image->GetSprite() : nullptr;
  }
};
