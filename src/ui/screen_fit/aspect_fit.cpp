#include "ui/screen_fit/aspect_fit.h"

#include <algorithm>

namespace aspect_fit {

Fit Compute(float sw, float sh, float w, float h) {
  float screenRatio = std::min(sw, sh) / std::max(sw, sh);
  float targetRatio = w > h ? h / w : w / h;
  auto sides = [&] { return Fit{Bands::Sides, (sh / h * w) / sw}; };
  auto aboveAndBelow = [&] { return Fit{Bands::AboveAndBelow, (sw / w * h) / sh}; };
  if (screenRatio < targetRatio) return sw > sh ? sides() : aboveAndBelow();
  // A screen of size 0 reads a ratio that is not a number and lands here, with a fraction that is
  // not one either.
  if (w < h) return sides();
  if (w > h) return aboveAndBelow();
  return {};
}

}  // namespace aspect_fit
