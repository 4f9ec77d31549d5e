/*
 * Owns the pictures in one growing list whose index is the TextureId. Entries are not removed, so
 * an id stays valid, and the unique_ptrs keep each TextureData at its address while the list
 * grows. Create stores pixels at once; CreateDeferred stores just a path, which Get or Edit has
 * Resolve decode before handing the picture out.
 */
#include "engine/draw/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/log.h"

namespace engine::textures {
namespace {

std::vector<std::unique_ptr<TextureData>>& All() {
  static std::vector<std::unique_ptr<TextureData>> all = [] {
    std::vector<std::unique_ptr<TextureData>> list;
    auto white = std::make_unique<TextureData>();
    white->width = white->height = 4;
    white->pixels.assign(std::size_t{4} * 4 * 4, 255);
    white->version = 1;
    // Pushed while the list is being made, so it takes index 0, which is kWhiteTexture, before any
    // other picture can.
    list.push_back(std::move(white));
    return list;
  }();
  return all;
}

}  // namespace

TextureId Create(int width, int height, std::vector<std::uint8_t> pixels, bool linear) {
  auto data = std::make_unique<TextureData>();
  data->width = width;
  data->height = height;
  data->pixels = std::move(pixels);
  data->version = 1;
  data->linear = linear;
  All().push_back(std::move(data));
  return static_cast<TextureId>(All().size() - 1);
}

bool Decode(const std::string& path, TextureData& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log::Error("Could not read the picture {}: {}", path, IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return -1;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  // Row by row, because a surface's pitch may be wider than its pixels, while TextureData keeps
  // rows tightly packed.
  for (int y = 0; y < rgba->h; ++y)
    SDL_memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
               static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
               static_cast<std::size_t>(rgba->w) * 4);
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels = std::move(pixels);
  SDL_FreeSurface(rgba);
  ++out.version;
  return true;
}

TextureId Load(const std::string& path) {
  TextureData data;
  if (!Decode(path, data)) return -1;
  return Create(data.width, data.height, std::move(data.pixels));
}

TextureId CreateDeferred(std::string path) {
  auto data = std::make_unique<TextureData>();
  data->deferredPath = std::move(path);
  All().push_back(std::move(data));
  return static_cast<TextureId>(All().size() - 1);
}

namespace {
TextureData* Resolve(TextureData* data) {
  if (data && !data->deferredPath.empty()) {
    // The path is cleared before decoding, so the file is tried once only. The explicit clear is
    // needed because a moved-from string need not be empty.
    std::string path = std::move(data->deferredPath);
    data->deferredPath.clear();
    if (!Decode(path, *data)) {
      // A picture that can't be read draws as white rather than failing every frame.
      data->width = data->height = 4;
      data->pixels.assign(std::size_t{4} * 4 * 4, 255);
      ++data->version;
    }
  }
  return data;
}
}  // namespace

const TextureData* Get(TextureId id) {
  auto& all = All();
  if (id < 0 || static_cast<std::size_t>(id) >= all.size()) return nullptr;
  return Resolve(all[static_cast<std::size_t>(id)].get());
}

TextureData* Edit(TextureId id) {
  auto& all = All();
  if (id < 0 || static_cast<std::size_t>(id) >= all.size()) return nullptr;
  auto* data = Resolve(all[static_cast<std::size_t>(id)].get());
  // The version grows when the picture is handed out, not when it is written to: keep no pointer
  // for later edits, but call Edit again for each round of changes.
  ++data->version;
  return data;
}

std::size_t Count() { return All().size(); }

}  // namespace engine::textures
