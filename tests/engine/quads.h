// Rectangles drawn straight into a draw list, and the list drawn into pixels, for the tests of what
// the draw list goes through.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/raster.h"
#include "engine/draw/texture.h"

namespace quads {

inline constexpr engine::Rect kNoClip{0, 0, -1, -1};

struct Quad {
  engine::TextureId texture;
  engine::Rect at;
  engine::Color color;
  engine::Rect clip = kNoClip;
};

// Hands the quad's two triangles, texture and clip to `add`, a draw list's Add or a batcher's.
template <class Sink>
void AddQuad(Sink&& add, const Quad& q) {
  engine::DrawVertex v[4] = {{{q.at.x, q.at.y}, {0, 0}, q.color},
                             {{q.at.XMax(), q.at.y}, {1, 0}, q.color},
                             {{q.at.XMax(), q.at.YMax()}, {1, 1}, q.color},
                             {{q.at.x, q.at.YMax()}, {0, 1}, q.color}};
  const std::uint32_t tris[6] = {0, 1, 2, 0, 2, 3};
  add(q.texture, q.clip, v, 4, tris, 6);
}

// The quads in their order on a screen of that size.
inline engine::DrawList InOrder(const std::vector<Quad>& list, int width, int height) {
  engine::DrawList drawn;
  drawn.width = width, drawn.height = height;
  for (const Quad& q : list) AddQuad([&](auto... args) { drawn.Add(args...); }, q);
  return drawn;
}

inline std::vector<std::uint8_t> Pixels(const engine::DrawList& list) {
  std::vector<std::uint8_t> rgba;
  engine::raster::Draw(list, rgba);
  return rgba;
}

}  // namespace quads
