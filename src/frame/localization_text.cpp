/*
 * Binds a label to its key in the localization table when enabled, unless unUse is set; a changed
 * key binds it again at once.
 */
#include "frame/localization_text.h"

#include "frame/localization.h"

void LocalizationText::OnEnable() {
  if (!unUse) SetText();
}

void LocalizationText::SetText() {
  if (!text) text = node().Get<engine::Text>();
  if (engine::Text* label = text.get()) Localization::SetLocalizationText(key, *label);
}

void LocalizationText::SetKey(std::string_view newKey) {
  if (newKey.empty() || newKey == key) return;
  key = std::string(newKey);
  SetText();
}
