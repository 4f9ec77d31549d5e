// Placed next to a label in scene data: shows the text of its key and follows every language switch.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/text/text.h"

class LocalizationText : public engine::Component {
 public:
  // Set: the label is left alone.
  bool unUse = false;
  // When scene data sets none, the label on the same node.
  engine::Ref<engine::Text> text;
  std::string key;

  void OnEnable() override;
  void SetText();
  // For scene data that relabels a text; an empty key or the key already held changes nothing.
  void SetKey(std::string_view newKey);
};
