// A label's lines as its text breaks in its box, for the tests that look at how a text breaks.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"

namespace testenv {

// The label's text laid out at its font size in its box, as it breaks there before any shrinking,
// whether or not it has been drawn.
inline std::shared_ptr<const engine::text::TextLayout> LaidOut(engine::Text& label) {
  engine::text::TextStyle style;
  style.weight = label.FontWeight();
  style.size = label.FontSize();
  style.wrap = label.Wrap();
  style.lineSpacing = label.LineSpacing();
  engine::Rect box = label.node().rect().LocalRect();
  return engine::text::LayoutText(label.GetText(), style, {box.width, box.height}, 1);
}

// Its last line, without the space or "\n" it broke at. A single word there is a word left alone on
// a line of its own.
inline std::string LastLine(engine::Text& label) {
  auto layout = LaidOut(label);
  if (layout->lines.empty() || layout->characterBytes.empty()) return {};
  const engine::text::TextLine& last = layout->lines.back();
  auto byte = [&](int codePoint) {
    return static_cast<std::size_t>(layout->characterBytes[static_cast<std::size_t>(codePoint)]);
  };
  std::string line = label.GetText().substr(byte(last.begin), byte(last.end) - byte(last.begin));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

}  // namespace testenv
