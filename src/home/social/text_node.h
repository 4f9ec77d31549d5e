// A plain row of text that reports its id when tapped.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/text/text.h"

class TextNode : public engine::Component {
 public:
  engine::Text* text = nullptr;  // set by scene data
  int id = 0;
  std::function<void(int)> clickAction;

  void Initialize(std::string value, int rowId, std::function<void(int)> action) {
    if (text) text->SetText(std::move(value));
    id = rowId;
    clickAction = std::move(action);
  }
  void Click() {
    if (clickAction) clickAction(id);
  }
};
