/*
 * Turns an SVG and the PNG rendered from it into one sprite: the pixels come from the PNG, the
 * name and stretch border from the SVG. LoadSprite decodes the picture first, because ReadSlice
 * needs its width and height to judge the scaled border. Failures are thrown with the file's path
 * in front, so the packer can report which input stopped it.
 */
#include "sprite_source.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

SliceBorder ReadSlice(const std::string& svgPath, double scale, int w, int h) {
  const std::string text = ReadText(svgPath);
  static const std::regex rootTag(R"(<svg\b[^>]*>)");
  std::smatch root;
  if (!std::regex_search(text, root, rootTag)) throw std::runtime_error(svgPath + ": no <svg> element");
  const std::string tag = root.str();
  // The backslash before the last quote keeps the raw string from ending at the group's closing
  // parenthesis.
  static const std::regex sliceAttribute(R"(\bdata-slice\s*=\s*"([^"]*)\")");
  std::smatch slice;
  if (!std::regex_search(tag, slice, sliceAttribute)) return {};

  std::istringstream values(slice[1].str());
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string rest;
  // Reading into rest succeeds only when something follows the fourth number, so "8 8 8 8 8" is
  // refused just as "8 8 8" is.
  if (!(values >> left >> top >> right >> bottom) || (values >> rest) || left < 0 || top < 0 || right < 0 ||
      bottom < 0) {
    throw std::runtime_error(svgPath + ": data-slice needs four numbers, left top right bottom");
  }
  // The attribute gives left, top, right, bottom, but SliceBorder holds left, bottom, right, top,
  // hence the swapped order here.
  SliceBorder border{
      static_cast<int>(std::lround(left * scale)), static_cast<int>(std::lround(bottom * scale)),
      static_cast<int>(std::lround(right * scale)), static_cast<int>(std::lround(top * scale))};
  // At least one pixel must remain between opposite borders: at scale 2, left 8 and right 8 take
  // 32 px, so a 32 px wide picture throws and a 33 px one passes.
  if (border.left + border.right >= w || border.top + border.bottom >= h) {
    throw std::runtime_error(svgPath + ": data-slice leaves no middle to stretch");
  }
  return border;
}

SpriteSource LoadSprite(const std::string& svgPath, const std::string& pngPath, double scale) {
  SDL_Surface* loaded = IMG_Load(pngPath.c_str());
  if (!loaded) throw std::runtime_error(pngPath + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error(pngPath + ": " + SDL_GetError());

  SpriteSource sprite;
  sprite.name = std::filesystem::path(svgPath).stem().string();
  sprite.w = rgba->w;
  sprite.h = rgba->h;
  sprite.pixels.resize(static_cast<std::size_t>(sprite.w) * sprite.h);
  for (int y = 0; y < sprite.h; ++y) {
    // Rows are copied one at a time because a surface's pitch may be larger than w * 4.
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(&sprite.pixels[static_cast<std::size_t>(y) * sprite.w], row, sizeof(Pixel) * sprite.w);
  }
  SDL_FreeSurface(rgba);

  bool drawn = false;
  for (const Pixel& pixel : sprite.pixels) drawn = drawn || pixel.a != 0;
  // A filter that this renderer does not know makes it draw nothing at all; stop the build there.
  if (!drawn) throw std::runtime_error(svgPath + ": renders blank");

  sprite.slice = ReadSlice(svgPath, scale, sprite.w, sprite.h);
  return sprite;
}

}  // namespace pack
