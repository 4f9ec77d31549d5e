// What a frame draws, in screen pixels from the top-left: batches of triangles by texture and clip.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/texture.h"

namespace engine {

struct DrawVertex {
  Vec2 position;  // screen pixels, y down
  Vec2 uv;
  Color color;  // straight alpha
};

struct DrawBatch {
  TextureId texture = kWhiteTexture;
  Rect clip;  // screen pixels, y down; width < 0 means none
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// A camera's clear of its viewport, before its canvases are drawn.
struct DrawClear {
  Rect area;  // screen pixels, y down
  Color color;
  std::size_t beforeBatch;  // clear happens before this batch
};

struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawBatch> batches;
  std::vector<DrawClear> clears;
  int width = 0, height = 0;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clears.clear();
  }
  // Appends triangles; merges with the last batch when the texture and the clip are the same.
  void Add(TextureId texture, const Rect& clip, const DrawVertex* verts, std::size_t vertexCount,
           const std::uint32_t* tris, std::size_t indexCount);
};

}  // namespace engine
