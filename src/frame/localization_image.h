// Placed next to an image in scene data: shows one sprite per language and follows every switch.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"

class LocalizationImage : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  // One per language, in the table's language order.
  std::vector<const engine::Sprite*> sprites;

  // Registers with the table when every language has a sprite.
  void OnEnable() override;
  void SetImage();
  // An index without a sprite shows the first language's.
  void SetLocalizationImageSprite(int languageIndex);
};
