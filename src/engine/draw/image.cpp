/*
 * Turns a sprite and a few drawing options into quads or triangles that cover the node's
 * rectangle. The setters store a value and mark the mesh dirty; those that change what the layout
 * functions return mark the layout dirty too. PopulateMesh rebuilds the geometry from that state,
 * first trimming the rectangle to the sprite's proportions if asked, then handing it to one of
 * three builders. Vertices are plain white here because the graphic's colour is multiplied in when
 * the mesh is emitted.
 */
#include "engine/draw/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetSprite(const Sprite* sprite) {
  if (sprite_ == sprite) return;
  sprite_ = sprite;
  SetVerticesDirty();
  SetLayoutDirty();
}
void Image::SetSprite(std::string_view name) { SetSprite(sprites::Find(name)); }
// Only the vertices go dirty: the layout sizes come from sprite_, so swapping the drawn picture
// must not move neighbours.
void Image::SetOverrideSprite(const Sprite* sprite) {
  if (overrideSprite_ == sprite) return;
  overrideSprite_ = sprite;
  SetVerticesDirty();
}
// The layout goes dirty too, because LayoutMinSize answers with the borders for Sliced and 0 for
// the other types.
void Image::SetType(Type type) {
  if (type_ == type) return;
  type_ = type;
  SetVerticesDirty();
  SetLayoutDirty();
}
void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
  // Clamping comes before the comparison, so setting 1.5 on a full image counts as no change and
  // rebuilds nothing.
  amount = Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
  fillClockwise_ = clockwise;
  SetVerticesDirty();
}
void Image::SetPreserveAspect(bool on) {
  preserveAspect_ = on;
  SetVerticesDirty();
}
void Image::SetBorderScale(float scale) {
  borderScale_ = scale;
  SetVerticesDirty();
}
void Image::SetNativeSize() {
  if (sprite_) rect().SetSize(sprite_->size);
}

float Image::LayoutMinSize(int axis) {
  if (!sprite_ || type_ != Type::Sliced) return 0;
  // Borders are stored left, bottom, right, top: 0 and 2 add up across, 1 and 3 upwards.
  return axis == 0 ? sprite_->border[0] + sprite_->border[2] : sprite_->border[1] + sprite_->border[3];
}

float Image::LayoutPreferredSize(int axis) {
  if (!sprite_) return 0;
  return axis == 0 ? sprite_->size.x : sprite_->size.y;
}

void Image::PopulateMesh(Mesh& mesh) {
  mesh.texture = Drawn() ? Drawn()->texture : kWhiteTexture;
  Rect r = rect().LocalRect();
  // The slack goes to the two sides in proportion to the pivot. A square sprite in a 200 by 100
  // rectangle gets w = 100, and with pivot x 0.5 the left edge moves in by 50; with pivot x 0 it
  // stays put.
  if (preserveAspect_ && Drawn() && Drawn()->size.x > 0 && Drawn()->size.y > 0 && type_ != Type::Sliced) {
    float aspect = Drawn()->size.x / Drawn()->size.y;
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * rect().Pivot().x;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * rect().Pivot().y;
      r.height = h;
    }
  }
  switch (type_) {
    case Type::Simple:
      Simple(mesh, r);
      break;
    case Type::Sliced:
      // Sliced dereferences Drawn() and divides by its size, so it is reached only with a picture
      // that has borders.
      if (Drawn() && Drawn()->HasBorder())
        Sliced(mesh, r);
      else
        Simple(mesh, r);
      break;
    case Type::Filled:
      Filled(mesh, r);
      break;
  }
}

void Image::Simple(Mesh& mesh, Rect r) {
  Rect uv = Drawn() ? Drawn()->uv : Rect{0, 0, 1, 1};
  mesh.AddQuad(r, uv, Color::White());
}

void Image::Sliced(Mesh& mesh, Rect r) {
  const Sprite& s = *Drawn();
  float l = s.border[0] * borderScale_, b = s.border[1] * borderScale_;
  float rt = s.border[2] * borderScale_, t = s.border[3] * borderScale_;
  // Borders shrink together when the rectangle is smaller than they are.
  float sx = (l + rt) > r.width && (l + rt) > 0 ? r.width / (l + rt) : 1;
  float sy = (b + t) > r.height && (b + t) > 0 ? r.height / (b + t) : 1;
  // With l = rt = 30 and a width of 40, sx is 2/3 and both become 20, which leaves the middle
  // column no width.
  l *= sx, rt *= sx, b *= sy, t *= sy;
  float xs[4] = {r.x, r.x + l, r.XMax() - rt, r.XMax()};
  float ys[4] = {r.y, r.y + b, r.YMax() - t, r.YMax()};
  // Texture coordinates: uv y runs downwards, so the bottom border is at the uv rectangle's end.
  float ul = s.border[0] / s.size.x * s.uv.width, ur = s.border[2] / s.size.x * s.uv.width;
  // These come from the unscaled borders, so a shrunken corner still shows its whole part of the
  // texture, only smaller.
  float ub = s.border[1] / s.size.y * s.uv.height, ut = s.border[3] / s.size.y * s.uv.height;
  float us[4] = {s.uv.x, s.uv.x + ul, s.uv.XMax() - ur, s.uv.XMax()};
  float vs[4] = {s.uv.YMax(), s.uv.YMax() - ub, s.uv.y + ut, s.uv.y};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      Rect pos{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
      // vs falls as y rises, so the cell's uv rectangle starts at the next entry and its height
      // stays positive.
      Rect uv{us[x], vs[y + 1], us[x + 1] - us[x], vs[y] - vs[y + 1]};
      mesh.AddQuad(pos, uv, Color::White());
    }
}

void Image::Filled(Mesh& mesh, Rect r) {
  Rect uv = Drawn() ? Drawn()->uv : Rect{0, 0, 1, 1};
  float f = fillAmount_;
  // An empty fill leaves the mesh without vertices, and Emit then skips it.
  if (f <= 0) return;
  if (fillMethod_ == FillMethod::Horizontal) {
    bool fromRight = fillOrigin_ == 1;
    // Position and uv are cut by the same fraction, so the picture is revealed rather than
    // squeezed. At f = 0.25 from the right, a 200 wide rectangle shows its last 50 units with the
    // last quarter of the texture.
    Rect p{fromRight ? r.XMax() - r.width * f : r.x, r.y, r.width * f, r.height};
    Rect u{fromRight ? uv.XMax() - uv.width * f : uv.x, uv.y, uv.width * f, uv.height};
    mesh.AddQuad(p, u, Color::White());
    return;
  }
  if (fillMethod_ == FillMethod::Vertical) {
    bool fromTop = fillOrigin_ == 1;
    Rect p{r.x, fromTop ? r.YMax() - r.height * f : r.y, r.width, r.height * f};
    // uv y runs downwards: the bottom of the picture is at the uv rectangle's end.
    Rect u{uv.x, fromTop ? uv.y : uv.YMax() - uv.height * f, uv.width, uv.height * f};
    mesh.AddQuad(p, u, Color::White());
    return;
  }
  // Radial: a fan from the centre, starting at the origin side and turning by f of a full turn.
  constexpr float kPi = 3.14159265358979f;
  // Origins bottom, right, top, left.
  float start = -kPi / 2 + static_cast<float>(fillOrigin_) * kPi / 2;
  // Angles grow anticlockwise with y upwards, hence the negative sweep for clockwise.
  float sweep = 2 * kPi * f * (fillClockwise_ ? -1.0f : 1.0f);
  int segments = std::max(3, static_cast<int>(std::ceil(64 * f)));
  Vec2 c = r.Center();
  auto at = [&](float angle) {
    // The point on the rectangle's edge in that direction (a square fan stretched to the rectangle).
    float dx = std::cos(angle), dy = std::sin(angle);
    // Dividing by the larger component pushes the direction out to the square's edge: 45 degrees
    // gives (0.707, 0.707), scaled to the corner (1, 1). The larger one is never below about
    // 0.707, so the division is sound.
    float scale = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    Vec2 unit{dx * scale, dy * scale};  // on the square [-1, 1]
    Vec2 p{c.x + unit.x * r.width / 2, c.y + unit.y * r.height / 2};
    Vec2 t{uv.x + (unit.x + 1) / 2 * uv.width, uv.y + (1 - unit.y) / 2 * uv.height};
    return MeshVertex{p, t, Color::White()};
  };
  MeshVertex centre{c, {uv.x + uv.width / 2, uv.y + uv.height / 2}, Color::White()};
  // One triangle's a1 is computed by the same expression as the next one's a0, so neighbours meet
  // without a gap.
  for (int i = 0; i < segments; ++i) {
    float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(segments);
    mesh.AddTriangle(centre, at(a0), at(a1));
  }
}

}  // namespace engine
