// Pictures in memory (straight-alpha RGBA), known to the renderers by id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using TextureId = int;
// A small white picture: what an image without a sprite is drawn with.
inline constexpr TextureId kWhiteTexture = 0;

struct TextureData {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA, rows from the top
  unsigned version = 0;              // grows with every change, so renderers upload again
  bool linear = true;                // smooth sampling
  std::string deferredPath;          // read on first use when not empty
};

namespace textures {

TextureId Create(int width, int height, std::vector<std::uint8_t> pixels, bool linear = true);
// A picture read from a PNG file the first time something draws it.
TextureId CreateDeferred(std::string path);
// Loads a PNG file; -1 when it can't be read.
TextureId Load(const std::string& path);
const TextureData* Get(TextureId id);
TextureData* Edit(TextureId id);  // bumps the version
std::size_t Count();

}  // namespace textures
}  // namespace engine
