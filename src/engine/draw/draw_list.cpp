/*
 * Gathers triangles into shared vertex and index arrays, extending the last batch where it can.
 */
#include "engine/draw/draw_list.h"

namespace engine {

void DrawList::Add(TextureId texture, const Rect& clip, const DrawVertex* verts, std::size_t vertexCount,
                   const std::uint32_t* tris, std::size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), verts, verts + vertexCount);
  // A clear waiting at the end of the list blocks merging: with 3 batches and beforeBatch 3,
  // joining batch 2 would draw the new triangles before the clear.
  bool merge = !batches.empty() && batches.back().texture == texture && batches.back().clip == clip &&
               (clears.empty() || clears.back().beforeBatch < batches.size());
  if (!merge) {
    DrawBatch batch;
    batch.texture = texture;
    batch.clip = clip;
    batch.firstIndex = static_cast<std::uint32_t>(indices.size());
    batches.push_back(batch);
  }
  for (std::size_t i = 0; i < indexCount; ++i) indices.push_back(base + tris[i]);
  batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
}

}  // namespace engine
