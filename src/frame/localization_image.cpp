/*
 * Gives its image one sprite per language: enabling registers it with the localization table only
 * when the list is filled and free of nulls, and an index outside the list falls back to sprite 0.
 */
#include "frame/localization_image.h"

#include <algorithm>

#include "frame/localization.h"

void LocalizationImage::OnEnable() {
  if (!sprites.empty() && std::none_of(sprites.begin(), sprites.end(), [](auto* s) { return s == nullptr; }))
    SetImage();
}

void LocalizationImage::SetImage() { Localization::SetLocalizationImage(*this); }

void LocalizationImage::SetLocalizationImageSprite(int languageIndex) {
  engine::Image* target = image.get();
  if (!target || sprites.empty()) return;
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= sprites.size()) languageIndex = 0;
  target->SetSprite(sprites[static_cast<std::size_t>(languageIndex)]);
}
