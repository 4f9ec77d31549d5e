/*
 * Rasterises a textured parallelogram row by row. The inverse of its two edge vectors turns a
 * pixel centre into (s, t), and each row is cut to the pixels where both lie in 0 to 1, so the
 * inner loop needs no inside test. It then steps through the texture in fixed point, writes tinted
 * pixels and records in `shown` where the visible ones begin and end.
 */
#include "engine/draw/turned_quad.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawTurnedQuad(const TextureData& texture, const QuadCorner& corner, const QuadCorner& along,
                    const QuadCorner& across, const std::uint8_t (&rgba)[4], const PixelBox& box,
                    std::uint32_t* pixels, int pitch, std::vector<std::pair<int, int>>& shown) {
  // Each row starts as an empty span (first > last), which also holds for rows skipped below and
  // for the early return.
  shown.assign(static_cast<std::size_t>(std::max(0, box.height)), {1, 0});
  // (s, t): where a point is along each edge, 0 to 1 over the parallelogram.
  double det = static_cast<double>(along.x) * across.y - static_cast<double>(along.y) * across.x;
  // A determinant near zero means the edges are parallel or have no length, and dividing by it
  // would fail. The box is still cleared in that case.
  bool drawable = std::fabs(det) > 1e-9 && texture.width > 0 && texture.height > 0 &&
                  texture.pixels.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
  for (int row = 0; row < box.height; ++row)
    std::fill_n(pixels + static_cast<std::ptrdiff_t>(row) * pitch, box.width, 0u);
  if (!drawable) return;
  double dsx = across.y / det, dtx = -along.y / det;
  double dsy = -across.x / det, dty = along.x / det;
  // At the centre of the box's first pixel.
  double px = box.x + 0.5 - corner.x, py = box.y + 0.5 - corner.y;
  double s00 = px * dsx + py * dsy, t00 = px * dtx + py * dty;
  const double width = texture.width, height = texture.height;
  // Texels a pixel, as the texture coordinates move with s and t.
  double dus = along.u * width, dut = across.u * width, dvs = along.v * height, dvt = across.v * height;
  double u0 = corner.u * width, v0 = corner.v * height;
  const std::uint32_t r = rgba[0], g = rgba[1], b = rgba[2], a = rgba[3];
  const bool white = r == 255 && g == 255 && b == 255;
  const std::uint8_t* texels = texture.pixels.data();
  const int lastX = texture.width - 1, lastY = texture.height - 1;
  for (int row = 0; row < box.height; ++row) {
    // Worked out afresh from the row number, so rounding errors don't add up down the box.
    double s0 = s00 + row * dsy, t0 = t00 + row * dty;
    // The pixels x (from the box's left) whose centres have 0 <= s, t <= 1.
    double from = 0, to = box.width - 1;
    auto within = [&](double value, double step) {
      // s or t hardly changes along the row, so it is inside for all of it or for none; to = -1
      // empties the range.
      if (std::fabs(step) < 1e-12) {
        if (value < 0 || value > 1) to = -1;
        return;
      }
      // Solves value + x * step = 0 and = 1. With value -0.5 and step 0.25 that is x = 2 and 6, so
      // pixels 2 to 6 stay; a negative step gives them the other way round.
      double x0 = -value / step, x1 = (1 - value) / step;
      if (x0 > x1) std::swap(x0, x1);
      from = std::max(from, std::ceil(x0));
      to = std::min(to, std::floor(x1));
    };
    within(s0, dsx);
    within(t0, dtx);
    if (to < from) continue;
    std::uint32_t* out = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
    double uRow = u0 + s0 * dus + t0 * dut, vRow = v0 + s0 * dvs + t0 * dvt;
    double uStep = dsx * dus + dtx * dut, vStep = dsx * dvs + dtx * dvt;
    // Texels in 16.16 fixed point along the row.
    constexpr double kOne = 65536;
    auto fixed = [](double texel) { return static_cast<std::int64_t>(std::floor(texel * kOne)); };
    std::int64_t u = fixed(uRow + uStep * from), v = fixed(vRow + vStep * from);
    const std::int64_t du = fixed(uStep), dv = fixed(vStep);
    for (int x = static_cast<int>(from), end = static_cast<int>(to); x <= end; ++x, u += du, v += dv) {
      // At the far edge the coordinate can equal the texture's size, and rounding can push it
      // slightly past either end: in a texture 4 wide, 4.0 becomes texel 3.
      int tx = std::clamp(static_cast<int>(u >> 16), 0, lastX);
      int ty = std::clamp(static_cast<int>(v >> 16), 0, lastY);
      const std::uint8_t* p = texels + (static_cast<std::size_t>(ty) * texture.width + tx) * 4;
      // Whole-number division: 128 * 128 / 255 gives 64, and a faint 1 * 200 / 255 gives 0, which
      // leaves the cleared pixel and the span untouched.
      std::uint32_t alpha = p[3] * a / 255;
      if (!alpha) continue;
      auto& seen = shown[static_cast<std::size_t>(row)];
      if (seen.first > seen.second) seen.first = x;
      seen.second = x;
      std::uint32_t red = p[0], green = p[1], blue = p[2];
      if (!white) red = red * r / 255, green = green * g / 255, blue = blue * b / 255;
      out[x] = alpha << 24 | red << 16 | green << 8 | blue;
    }
  }
}

}  // namespace engine
