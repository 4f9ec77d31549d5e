// A label's lines as its text breaks in its box, for the tests that look at how a text breaks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "frame/localization_text.h"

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

// What the label's own wrapping, as shown, leaves alone at the end of a paragraph: a single word where words
// are spaced, fewer than a handful of characters where they are not (a Japanese line broken just
// before its last syllables). Empty when every paragraph ends well.
inline std::string StrandedTail(engine::Text& label) {
  constexpr int kFewestUnspaced = 8;
  label.UsedFontSize();  // lays the text out as it is shown, shrunk to fit where it must be
  const engine::text::TextLayout* layout = label.Layout();
  if (!layout) return {};
  const std::string& text = label.GetText();
  auto byte = [&](int codePoint) {
    return static_cast<std::size_t>(layout->characterBytes[static_cast<std::size_t>(codePoint)]);
  };
  for (std::size_t i = 1; i < layout->lines.size(); ++i) {
    const engine::text::TextLine& before = layout->lines[i - 1];
    const engine::text::TextLine& line = layout->lines[i];
    if (before.end > before.begin && text[byte(before.end - 1)] == '\n') continue;  // broken as written
    bool paragraphEnds = line.end >= layout->characterCount || text[byte(line.end - 1)] == '\n';
    if (!paragraphEnds) continue;
    std::string tail = text.substr(byte(line.begin), byte(line.end) - byte(line.begin));
    while (!tail.empty() && (tail.back() == ' ' || tail.back() == '\n')) tail.pop_back();
    bool spaced = text.find(' ') != std::string::npos;
    if (spaced ? tail.find(' ') == std::string::npos : line.end - line.begin < kFewestUnspaced) return tail;
  }
  return {};
}

// Each shown label under `root` that wraps and strands a tail, as "path: tail". With `oursOnly`,
// only the labels that show a text of ours by its key, not what a server or a player wrote.
inline std::vector<std::string> StrandedTails(engine::Node& root, bool oursOnly = false) {
  std::vector<std::string> found;
  if (!root.ActiveInHierarchy()) return found;
  auto* label = root.Get<engine::Text>();
  if (label && label->Wrap() && (!oursOnly || root.Get<LocalizationText>()))
    if (std::string tail = StrandedTail(*label); !tail.empty()) found.push_back(root.Path() + ": " + tail);
  for (std::size_t i = 0; i < root.ChildCount(); ++i)
    for (std::string& more : StrandedTails(root.Child(i), oursOnly)) found.push_back(std::move(more));
  return found;
}

}  // namespace testenv
