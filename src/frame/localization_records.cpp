/*
 * Puts the content of one language into a bound label, image or control, chosen by language index.
 * Each binding first checks that its target is still alive and then its index against the list, so
 * a short list or a negative index leads to a fallback rather than a read out of bounds.
 */
#include "frame/localization_records.h"

#include "frame/localization.h"

const std::string* KeyValue::Value(int languageIndex) const {
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= values.size()) return nullptr;
  const std::string& value = values[static_cast<std::size_t>(languageIndex)];
  // An empty cell counts as no text: with values {"Yes", ""}, index 1 gives null, and the label
  // then shows its key.
  return value.empty() ? nullptr : &value;
}

void KeyAndTextMesh::Set(const std::vector<KeyValue>& data, int languageIndex) {
  engine::Text* label = text.get();
  if (!label) return;
  const KeyValue* row = Localization::GetKeyValue(key, data);
  const std::string* value = row ? row->Value(languageIndex) : nullptr;
  label->SetText(value ? *value : key);
}

void KeyAndTextMesh::Set(const std::vector<KeyValue>* data, int languageIndex, std::string newKey) {
  if (!data) return;
  // Stored before the label is checked, so the record holds the new key even when its label is
  // gone.
  key = std::move(newKey);
  Set(*data, languageIndex);
}

bool KeyAndTextMesh::Set(std::string_view newText) {
  engine::Text* label = text.get();
  if (!label) return false;
  label->SetText(std::string(newText));
  return true;
}

void ImageInfo::SetNativeSize() {
  if (sprite) size = sprite->size;
}

void UGUIImageAndImageInfos::Set(int languageIndex) {
  engine::Image* target = image.get();
  if (!target) return;
  const ImageInfo* info = languageIndex >= 0 && static_cast<std::size_t>(languageIndex) < imageInfos.size()
                              ? &imageInfos[static_cast<std::size_t>(languageIndex)]
                              : nullptr;
  if (!info || !info->sprite) {
    // The size is left alone here, so the image's rect keeps the one it was last given.
    target->SetSprite(static_cast<const engine::Sprite*>(nullptr));
    return;
  }
  target->SetSprite(info->sprite);
  target->rect().SetSize(info->size);
}

void SelectableAndSpriteState::Set(int languageIndex) {
  engine::Selectable* control = selectable.get();
  if (!control) return;
  bool listed = languageIndex >= 0 && static_cast<std::size_t>(languageIndex) < spriteStates.size();
  control->SetSpriteState(listed ? spriteStates[static_cast<std::size_t>(languageIndex)]
                                 : engine::Selectable::SpriteState{});
}
