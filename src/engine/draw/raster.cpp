/*
 * Renders a draw list on the CPU into an RGBA byte buffer and can save such a buffer as a PNG.
 * Draw starts from opaque black, then goes through the batches in order, running the clears due
 * before each one and rasterising its triangles inside its clip. For a covered pixel, Triangle
 * interpolates uv and colour, Bilinear samples the texture, and Blend composes the result over
 * what is already there, so the order of batches decides what ends up on top.
 */
#include "engine/draw/raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/texture.h"

namespace engine::raster {
namespace {

// Channels run from 0 to 1 and the colour is not premultiplied by alpha; Blend relies on that.
struct Sample {
  float r, g, b, a;
};

// Coordinates outside the texture repeat its edge texel. The texture must be at least one texel
// wide and high, or the clamp ranges are invalid.
Sample Fetch(const TextureData& t, int x, int y) {
  x = std::clamp(x, 0, t.width - 1);
  y = std::clamp(y, 0, t.height - 1);
  const std::uint8_t* p = &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Bilinear, weighting colours by alpha so that transparent neighbours leave no dark fringe.
Sample Bilinear(const TextureData& t, float u, float v) {
  // Texel centres lie at half coordinates, hence the 0.5. In a texture 4 wide, u = 0.5 gives x =
  // 1.5, an equal mix of texels 1 and 2. At u = 0, x is -0.5 and floor gives -1, which Fetch
  // clamps to 0; a plain cast would round towards zero and make the fraction negative.
  float x = u * t.width - 0.5f, y = v * t.height - 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  Sample s[4] = {Fetch(t, x0, y0), Fetch(t, x0 + 1, y0), Fetch(t, x0, y0 + 1), Fetch(t, x0 + 1, y0 + 1)};
  float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  Sample out{0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    float wa = w[i] * s[i].a;
    out.r += s[i].r * wa;
    out.g += s[i].g * wa;
    out.b += s[i].b * wa;
    out.a += wa;
  }
  // Undoes the alpha weighting. When all four texels are transparent the colour stays 0, which
  // avoids dividing by zero.
  if (out.a > 0) {
    out.r /= out.a;
    out.g /= out.a;
    out.b /= out.a;
  }
  return out;
}

struct Target {
  std::vector<std::uint8_t>& rgba;
  int width, height;
};

// Source-over blending with straight alpha. The position is not checked, so callers must keep x
// and y inside the target. White at alpha 0.5 over opaque black gives outA = 1 and v = 0.5, stored
// as 128.
void Blend(Target& target, int x, int y, Sample c) {
  if (c.a <= 0) return;
  std::uint8_t* p = &target.rgba[(static_cast<std::size_t>(y) * target.width + x) * 4];
  float a = std::min(1.0f, c.a);
  float da = p[3] / 255.0f;
  float outA = a + da * (1 - a);
  auto mix = [&](float src, std::uint8_t dst) {
    float d = dst / 255.0f;
    float v = outA > 0 ? (src * a + d * da * (1 - a)) / outA : 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255.0f));
}

void Triangle(Target& target, const TextureData* texture, const DrawVertex& a, const DrawVertex& b,
              const DrawVertex& c, int clipX0, int clipY0, int clipX1, int clipY1) {
  // Twice the signed area. Dividing the weights by it, sign included, makes them positive inside
  // for either winding; nearly flat triangles are dropped before that division.
  float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
               (b.position.y - a.position.y) * (c.position.x - a.position.x);
  if (std::fabs(area) < 1e-6f) return;
  int minX =
      std::max(clipX0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
  // The clip's upper bounds are exclusive while the loops include maxX and maxY, hence the minus
  // 1.
  int maxX =
      std::min(clipX1 - 1, static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
  int minY =
      std::max(clipY0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
  int maxY =
      std::min(clipY1 - 1, static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      // Coverage and interpolation are taken at the pixel's centre. For (0,0), (4,0), (0,4) the
      // area is 16, and pixel (0, 0) gets the weights 0.75, 0.125 and 0.125.
      float px = x + 0.5f, py = y + 0.5f;
      float w0 =
          ((b.position.x - px) * (c.position.y - py) - (b.position.y - py) * (c.position.x - px)) / area;
      float w1 =
          ((c.position.x - px) * (a.position.y - py) - (c.position.y - py) * (a.position.x - px)) / area;
      float w2 = 1 - w0 - w1;
      // Shared edges: a pixel centre on an edge belongs to one side only.
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      float u = a.uv.x * w0 + b.uv.x * w1 + c.uv.x * w2;
      float v = a.uv.y * w0 + b.uv.y * w1 + c.uv.y * w2;
      Color col = {
          a.color.r * w0 + b.color.r * w1 + c.color.r * w2, a.color.g * w0 + b.color.g * w1 + c.color.g * w2,
          a.color.b * w0 + b.color.b * w1 + c.color.b * w2, a.color.a * w0 + b.color.a * w1 + c.color.a * w2};
      // Without a texture the sample is opaque white, so the vertex colour alone is drawn.
      Sample s = texture ? Bilinear(*texture, u, v) : Sample{1, 1, 1, 1};
      Blend(target, x, y, {s.r * col.r, s.g * col.g, s.b * col.b, s.a * col.a});
    }
  }
}

}  // namespace

void Draw(const DrawList& list, std::vector<std::uint8_t>& rgba) {
  rgba.assign(static_cast<std::size_t>(list.width) * list.height * 4, 0);
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  Target target{rgba, list.width, list.height};
  std::size_t nextClear = 0;
  // nextClear only moves forward, so list.clears must be sorted by beforeBatch. A clear with
  // beforeBatch 3 runs just before batch 3 and covers what batches 0 to 2 drew.
  auto runClears = [&](std::size_t beforeBatch) {
    while (nextClear < list.clears.size() && list.clears[nextClear].beforeBatch <= beforeBatch) {
      const DrawClear& clear = list.clears[nextClear++];
      int x0 = std::max(0, static_cast<int>(std::lround(clear.area.x)));
      int y0 = std::max(0, static_cast<int>(std::lround(clear.area.y)));
      int x1 = std::min(list.width, static_cast<int>(std::lround(clear.area.XMax())));
      int y1 = std::min(list.height, static_cast<int>(std::lround(clear.area.YMax())));
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * list.width + x) * 4];
          p[0] = static_cast<std::uint8_t>(clear.color.r * 255);
          p[1] = static_cast<std::uint8_t>(clear.color.g * 255);
          p[2] = static_cast<std::uint8_t>(clear.color.b * 255);
          // A clear overwrites instead of blending and leaves the pixel opaque, whatever alpha its
          // colour has.
          p[3] = 255;
        }
    }
  };
  for (std::size_t bi = 0; bi < list.batches.size(); ++bi) {
    runClears(bi);
    const DrawBatch& batch = list.batches[bi];
    const TextureData* texture = textures::Get(batch.texture);
    int cx0 = 0, cy0 = 0, cx1 = list.width, cy1 = list.height;
    // A negative width means no clip. Rounding edges rather than sizes makes two rectangles that
    // share an edge meet at the same pixel.
    if (batch.clip.width >= 0) {
      cx0 = std::max(0, static_cast<int>(std::lround(batch.clip.x)));
      cy0 = std::max(0, static_cast<int>(std::lround(batch.clip.y)));
      cx1 = std::min(list.width, static_cast<int>(std::lround(batch.clip.XMax())));
      cy1 = std::min(list.height, static_cast<int>(std::lround(batch.clip.YMax())));
    }
    // Indices refer to the list's whole vertex array, not to the batch. One or two left over at
    // the end make no triangle and are ignored.
    for (std::uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
      const auto& a = list.vertices[list.indices[batch.firstIndex + i]];
      const auto& b = list.vertices[list.indices[batch.firstIndex + i + 1]];
      const auto& c = list.vertices[list.indices[batch.firstIndex + i + 2]];
      Triangle(target, texture, a, b, c, cx0, cy0, cx1, cy1);
    }
  }
  // Clears placed after the last batch, or in a list without batches, have not run yet.
  runClears(list.batches.size());
}

bool SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  // The surface borrows the buffer instead of copying it, so rgba must hold width * height * 4
  // bytes and outlive the surface. On a little-endian machine ABGR8888 means the bytes R, G, B, A
  // in memory.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                            height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  // Frees only the surface; the pixels still belong to the vector.
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::raster
