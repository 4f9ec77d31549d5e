// The largest centred rectangle of a target aspect on the screen, and the bands left beside it.
#pragma once

namespace aspect_fit {

enum class Bands { Sides, AboveAndBelow, None };

struct Fit {
  Bands bands = Bands::None;
  // The part of the screen's width (Sides) or height (AboveAndBelow) that the rectangle covers;
  // not a number while the screen's size reads 0.
  float fraction = 1;
};

Fit Compute(float screenWidth, float screenHeight, float width, float height);

}  // namespace aspect_fit
