// Labels measure and place their caret through the text module. Where a test program is linked
// without it, these weak stand-ins lay a label out as fixed-width characters on lines broken only
// at "\n", aligned in its box; the module's own definitions replace them once it is linked in.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text.h"

namespace engine {
namespace {

constexpr float kCharacterWidth = 0.6f;  // of the font size

struct Line {
  std::size_t begin, end;  // bytes
  int characters;
};

std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines{{0, 0, 0}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      lines.back().end = i;
      lines.push_back({i + 1, i + 1, 0});
      continue;
    }
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++lines.back().characters;
    lines.back().end = i + 1;
  }
  return lines;
}

struct Frame {
  float top, lineHeight, characterWidth;
  float Start(const Text& text, const Line& line) const {
    Rect box = text.rect().LocalRect();
    float width = static_cast<float>(line.characters) * characterWidth;
    switch (text.HorizontalAlignment()) {
      case Text::HAlign::Left:
        return box.x;
      case Text::HAlign::Center:
        return box.x + (box.width - width) / 2;
      case Text::HAlign::Right:
        return box.XMax() - width;
    }
    return box.x;
  }
};

Frame FrameOf(const Text& text, std::size_t lineCount) {
  Rect box = text.rect().LocalRect();
  float lineHeight = text.FontSize() * text.LineSpacing();
  float height = lineHeight * static_cast<float>(lineCount);
  float top = text.VerticalAlignment() == Text::VAlign::Top      ? box.YMax()
              : text.VerticalAlignment() == Text::VAlign::Bottom ? box.y + height
                                                                 : box.y + box.height / 2 + height / 2;
  return {top, lineHeight, text.FontSize() * kCharacterWidth};
}

int CharactersBetween(const std::string& text, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from; i < to && i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

[[gnu::weak]] float Text::PreferredWidth() {
  int widest = 0;
  for (const Line& line : Lines(GetText())) widest = std::max(widest, line.characters);
  return static_cast<float>(widest) * FontSize() * kCharacterWidth;
}

[[gnu::weak]] float Text::PreferredHeight() {
  return GetText().empty() ? 0 : static_cast<float>(Lines(GetText()).size()) * FontSize() * LineSpacing();
}

[[gnu::weak]] Vec2 Text::CaretPosition(std::size_t byteIndex, float* lineHeight) {
  auto lines = Lines(GetText());
  Frame f = FrameOf(*this, lines.size());
  if (lineHeight) *lineHeight = f.lineHeight;
  std::size_t i = 0;
  while (i + 1 < lines.size() && byteIndex > lines[i].end) ++i;
  float x = f.Start(*this, lines[i]) +
            static_cast<float>(CharactersBetween(GetText(), lines[i].begin, byteIndex)) * f.characterWidth;
  return {x, f.top - static_cast<float>(i + 1) * f.lineHeight};
}

[[gnu::weak]] std::size_t Text::IndexAt(Vec2 local) {
  auto lines = Lines(GetText());
  Frame f = FrameOf(*this, lines.size());
  int row = static_cast<int>(std::floor((f.top - local.y) / f.lineHeight));
  const Line& line = lines[static_cast<std::size_t>(std::clamp(row, 0, static_cast<int>(lines.size()) - 1))];
  int column = static_cast<int>(std::lround((local.x - f.Start(*this, line)) / f.characterWidth));
  column = std::clamp(column, 0, line.characters);
  std::size_t byte = line.begin;
  for (int c = 0; c < column && byte < line.end;) {
    ++byte;
    while (byte < line.end && (static_cast<unsigned char>(GetText()[byte]) & 0xC0) == 0x80) ++byte;
    ++c;
  }
  return byte;
}

}  // namespace engine
