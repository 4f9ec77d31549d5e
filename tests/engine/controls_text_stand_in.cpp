// Labels measure and place their caret through the text module. Where a test program is linked
// without it, these weak stand-ins measure every label as empty; the module's own definitions
// replace them as soon as it is linked in.
#include "engine/text.h"

namespace engine {

[[gnu::weak]] float Text::PreferredWidth() {
  return 0;
}
[[gnu::weak]] float Text::PreferredHeight() {
  return 0;
}
[[gnu::weak]] Vec2 Text::CaretPosition(std::size_t, float* lineHeight) {
  if (lineHeight) *lineHeight = FontSize();
  return {};
}
[[gnu::weak]] std::size_t Text::IndexAt(Vec2) {
  return 0;
}

}  // namespace engine
