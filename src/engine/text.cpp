/*
 * Stores the content and style of a text and reports changes through one function, Changed, which
 * marks the vertices dirty. Only the text and font size setters compare first, so assigning the
 * same value again marks nothing; the other setters mark the vertices dirty on every call.
 */
#include "engine/text.h"

namespace engine {

void Text::Changed() { SetVerticesDirty(); }

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}
void Text::SetFontSize(float size) {
  if (fontSize_ == size) return;
  fontSize_ = size;
  Changed();
}
void Text::SetFontWeight(Weight weight) {
  weight_ = weight;
  Changed();
}
void Text::SetAlignment(HAlign h, VAlign v) {
  hAlign_ = h;
  vAlign_ = v;
  Changed();
}
void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  Changed();
}
void Text::SetBestFit(bool on, float minSize) {
  bestFit_ = on;
  minSize_ = minSize;
  Changed();
}
void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  Changed();
}
void Text::SetOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = width;
  Changed();
}

}  // namespace engine

namespace engine {
// Filled in with the shaping module.
void Text::PopulateMesh(Mesh& mesh) { mesh.Clear(); }
}  // namespace engine
