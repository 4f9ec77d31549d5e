// The records that tie one label or picture to its content in each language: the table's rows, and
// the bindings of a text, an image or its size to a row or to one sprite per language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/selectable.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"

// One row of the table: a key and its texts, one per language in the table's language order.
struct KeyValue {
  std::string key;
  std::vector<std::string> values;

  // The text in that language; none when the row has no text there.
  const std::string* Value(int languageIndex) const;
};

// A label shown in the language of its key's row.
struct KeyAndTextMesh {
  std::string key;
  engine::Ref<engine::Text> text;

  // The label becomes the row's text in that language, or the key itself when the table has no
  // such row or the row no text there.
  void Set(const std::vector<KeyValue>& data, int languageIndex);
  // Takes the key first; without a table nothing at all happens.
  void Set(const std::vector<KeyValue>* data, int languageIndex, std::string newKey);
  // Puts a text in directly; false when the label is gone.
  bool Set(std::string_view newText);
};

// The engine has one kind of label, so a plain label binds the same way.
using KeyAndUGUIText = KeyAndTextMesh;

// A sprite and the size to show it at.
struct ImageInfo {
  const engine::Sprite* sprite = nullptr;
  engine::Vec2 size{};

  // The size becomes the sprite's own; nothing without a sprite.
  void SetNativeSize();
};

// An image with one sprite and size per language.
struct UGUIImageAndImageInfos {
  engine::Ref<engine::Image> image;
  std::vector<ImageInfo> imageInfos;

  // Shows the entry of that language at its size; without an entry or a sprite there, no sprite.
  void Set(int languageIndex);
};

// A control with one set of state pictures per language.
struct SelectableAndSpriteState {
  engine::Ref<engine::Selectable> selectable;
  std::vector<engine::Selectable::SpriteState> spriteStates;

  // The control takes that language's set; without an entry there, an empty set.
  void Set(int languageIndex);
};
