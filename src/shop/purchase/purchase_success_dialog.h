// The thanks after a purchase, with the picture of what was bought.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Image;
class SpriteAtlas;
}  // namespace engine
class Dialog;

class PurchaseSuccessDialog : public engine::Component {
 public:
  // Set by scene data.
  Dialog* dialog = nullptr;
  engine::Image* itemImage = nullptr;
  engine::SpriteAtlas* atlas = nullptr;

  // A picture that the atlas lacks leaves the image out; the thanks still show.
  void Open(const std::string& spriteName);
};
