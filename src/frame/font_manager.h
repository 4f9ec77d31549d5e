// The fonts of two labels placed in a scene, the default one and the one switched to, offered to
// whoever wants them; its font-switching hooks for Chinese texts change nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/text/text.h"

class FontManager : public engine::Component {
 public:
  // Set by scene data: the labels whose fonts are offered.
  engine::Text* fontDefault = nullptr;
  engine::Text* fontChange = nullptr;

  // Nothing fills these.
  std::vector<engine::Text*> ChineseTextList;
  std::vector<std::string> ChineseStringList;
  int frameCount = 0;

  // The last one made; none once it is gone.
  static FontManager* Incetanse();
  // The labels' fonts (the engine's one family in a weight); none without the manager or the label.
  static std::optional<engine::Text::Weight> FontDefault();
  static std::optional<engine::Text::Weight> FontChange();

  void Awake() override;

  // A Chinese text keeps the font it has.
  void ChinieseSet(engine::Text& text);
  std::string ChinieseSetProp(std::string text);
  // Waits for the end of the frame and ends.
  engine::Task<> ChineseTextRefresh();
};
