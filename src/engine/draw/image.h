// A picture: a sprite drawn plain, nine-sliced or partly filled (bar or radial), tinted.
#pragma once

#include <string_view>

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right; Vertical: Bottom, Top; Radial360: Bottom, Right, Top, Left.
  enum class FillOrigin {
    Left = 0,
    Bottom = 0,
    Right = 1,
    Top = 1,
    RadialBottom = 0,
    RadialRight = 1,
    RadialTop = 2,
    RadialLeft = 3
  };

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  // Finds the sprite in any atlas; a missing one is logged once and leaves the image without one.
  void SetSprite(std::string_view name);
  // A picture drawn in the sprite's place while set (a control's pressed or disabled look); the
  // layout keeps following the sprite.
  const Sprite* OverrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(const Sprite* sprite);

  Type GetType() const { return type_; }
  void SetType(Type type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  int FillOriginIndex() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);
  // Scales the nine-slice borders (1 = the sprite's own).
  void SetBorderScale(float scale);
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  // The sprite's size; a sliced picture cannot shrink below its borders.
  float LayoutMinSize(int axis) override;
  float LayoutPreferredSize(int axis) override;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  void Simple(Mesh& mesh, Rect r);
  void Sliced(Mesh& mesh, Rect r);
  void Filled(Mesh& mesh, Rect r);
  const Sprite* Drawn() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  const Sprite* sprite_ = nullptr;
  const Sprite* overrideSprite_ = nullptr;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float borderScale_ = 1;
};

}  // namespace engine
