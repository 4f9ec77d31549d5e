// Puts what the canvases draw into as few batches as the picture allows. A piece moves ahead of
// the pieces drawn before it only when it overlaps none of them that use another texture or clip,
// so every pixel is painted in the same order as the tree gives; pieces that the clip or the screen
// hide wholly are left out.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/draw_list.h"

namespace engine {

class Batcher {
 public:
  // The screen in pixels: what lies outside it is not drawn.
  void Begin(Rect screen);
  void Add(TextureId texture, const Rect& clip, const DrawVertex* verts, std::size_t vertexCount,
           const std::uint32_t* tris, std::size_t indexCount);
  // Appends what was added since Begin or the last flush to the list, bucket by bucket.
  void FlushInto(DrawList& list);

 private:
  struct Piece {
    Rect bounds;
    std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
  };
  // Pieces of one texture and clip at one depth: no piece of another bucket at the same depth
  // overlaps them, so they may go in one batch.
  struct Bucket {
    int depth;
    TextureId texture;
    Rect clip;
    Rect bounds;  // of all its pieces
    std::vector<std::uint32_t> pieces;
  };

  Rect screen_;
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Piece> pieces_;
  std::vector<Bucket> buckets_;
  std::vector<std::size_t> order_;
};

}  // namespace engine
