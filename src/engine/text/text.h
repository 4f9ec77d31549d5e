// A label: shaped, wrapped, aligned, outlined and shrunk to fit, drawn from the glyph atlas.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/graphic.h"
#include "engine/text/text_style.h"

namespace engine {

namespace text {
struct TextLayout;
}

class Text : public Graphic {
 public:
  using HAlign = text::HAlign;
  using VAlign = text::VAlign;
  using Weight = text::FontWeight;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  Weight FontWeight() const { return weight_; }
  void SetFontWeight(Weight weight);
  HAlign HorizontalAlignment() const { return hAlign_; }
  VAlign VerticalAlignment() const { return vAlign_; }
  void SetAlignment(HAlign h, VAlign v);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  // Shrinks the size between min and FontSize() until the text fits its rectangle.
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool on, float minSize = 10);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  void SetOutline(Color color, float width);
  Color OutlineColor() const { return outlineColor_; }
  float OutlineWidth() const { return outlineWidth_; }

  // The natural size of the text at its font size: the width unwrapped, the height wrapped to the
  // rectangle's width when wrapping.
  float PreferredWidth();
  float PreferredHeight();
  // The font size that the last layout used, after shrinking.
  float UsedFontSize();
  // Where the caret stands before the byte at index, in the node's space (bottom of the line),
  // and the line's height.
  Vec2 CaretPosition(std::size_t byteIndex, float* lineHeight = nullptr);
  // The byte index nearest to a point in the node's space.
  std::size_t IndexAt(Vec2 local);
  // The layout as drawn (glyph quads for curved text); null before the first draw.
  const text::TextLayout* Layout();

  bool BakesColor() const override { return true; }

  // Its preferred width and height, for layouts.
  float LayoutMinSize(int axis) override;
  float LayoutPreferredSize(int axis) override;

 protected:
  void PopulateMesh(Mesh& mesh) override;
  bool MeshStale() const override;
  void OnColorChanged() override { SetVerticesDirty(); }

 private:
  text::TextStyle Style() const;
  float PixelsPerUnit() const;
  const text::TextLayout& Ensure();

  std::string text_;
  float fontSize_ = 32;
  float minSize_ = 10;
  float lineSpacing_ = 1;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color::Black();
  Weight weight_ = Weight::Medium;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Middle;
  bool wrap_ = true;
  bool bestFit_ = false;
  std::shared_ptr<const text::TextLayout> layout_;
};

// Uploads the glyph pages that changed; the frame calls it before drawing.
void SyncGlyphPages();

}  // namespace engine
