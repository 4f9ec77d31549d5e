// How a label sets its text: weight, size, wrapping, shrinking to fit, alignment, spacing and outline.
#pragma once

#include <cstdint>

namespace engine::text {

// Body text is Medium; titles and buttons use Bold or ExtraBold.
enum class FontWeight : std::uint8_t { Medium, Bold, ExtraBold };
inline constexpr int kFontWeightCount = 3;

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
  FontWeight weight = FontWeight::Medium;
  float size = 32;   // em size, in units
  bool wrap = true;  // break lines to the box's width; "\n" always breaks
  // Best fit: the largest size between minSize and maxSize at which the text fits the box (size is
  // then unused). When none fits, minSize.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float lineSpacing = 1;   // a multiple of the font's own line height
  float outlineWidth = 0;  // in units; 0 draws no outline
  constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::text
