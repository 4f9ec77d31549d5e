// What draws: a component that fills a mesh in its node's space, tinted, and that can take taps.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/draw/texture.h"

namespace engine {

struct MeshVertex {
  Vec2 position;  // in the node's own space
  Vec2 uv;
  Color color;
};

struct Mesh {
  TextureId texture = kWhiteTexture;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  // Where the texture changes within the indices (text whose glyphs lie on several pages);
  // empty when the whole mesh uses `texture`.
  struct Part {
    TextureId texture;
    std::uint32_t firstIndex;
  };
  std::vector<Part> parts;
  void Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
  }
  // Starts a part drawn with another texture from the next quad on.
  void UseTexture(TextureId id);
  // uv y grows downwards (texture rows from the top).
  void AddQuad(Rect position, Rect uv, Color color);
  void AddTriangle(MeshVertex a, MeshVertex b, MeshVertex c);
};

class Graphic : public Component {
 public:
  // Virtual so that an invisible graphic can read as clear whatever colour was set on it.
  virtual Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  // A second colour over the graphic's own, for what controls show (a button's pressed tint, a
  // toggle's mark), so that they never overwrite the colour that scene data or game code set.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // Refills the mesh at the next draw.
  void SetVerticesDirty() { dirty_ = true; }
  // The size the graphic wants has changed: its layout is done again.
  void SetLayoutDirty();
  // A label's wanted height follows its width.
  void OnRectSizeChanged() override { SetLayoutDirty(); }
  // The mesh in local space, rebuilt when dirty or when the rectangle's size or pivot changed.
  const Mesh& CurrentMesh();
  // Whether a point in the node's space takes the tap; the rectangle by default.
  virtual bool Raycast(Vec2 localPoint) const;
  // Draws nothing but can still take taps.
  virtual bool Visible() const { return color_.a > 0; }
  // Whether the vertices carry their final colours, so the colour only adds its alpha.
  virtual bool BakesColor() const { return false; }
  // What the graphic wants in a layout along an axis (0 across, 1 up): a picture its sprite's
  // size, a label its text's. Below 0 has no say.
  virtual float LayoutMinSize(int /*axis*/) { return -1; }
  virtual float LayoutPreferredSize(int /*axis*/) { return -1; }

 protected:
  virtual void PopulateMesh(Mesh& mesh);
  // True when the mesh must be filled again although nothing was marked (an atlas was rebuilt).
  virtual bool MeshStale() const { return false; }
  virtual void OnColorChanged() {}

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  bool dirty_ = true;
  Vec2 builtSize_{-1, -1}, builtPivot_{-1, -1};
  Mesh mesh_;
};

}  // namespace engine
