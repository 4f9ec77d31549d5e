// The build's atlas packer: puts the rendered sprites of one atlas folder on pages and writes their index.
//   orbelle-pack --out DIR/NAME@2x --scale 2 a.svg a@2x.png b.svg b@2x.png ...
// writes DIR/NAME@2x.png (further pages DIR/NAME@2x-1.png, ...) and DIR/NAME@2x.atlas, one line a sprite:
//   name page x y w h left bottom right top
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sheet_layout.h"
#include "sprite_source.h"

namespace pack {
namespace {

constexpr int kMaxPageSide = 4096;
// Each sprite's edge is repeated this far around it, so two sprites stand 2 px apart and bilinear
// sampling at a sprite's edge reads the sprite's own colours.
constexpr int kExtrude = 1;
// Fully transparent pixels take the colour of their drawn neighbours this far out, so that a filter that
// blends before premultiplying shows no dark fringe.
constexpr int kBleedPasses = 4;

struct Options {
  std::string out;
  double scale = 1;
  std::vector<std::pair<std::string, std::string>> sprites;  // SVG, PNG
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      options.out = argv[++i];
    } else if (arg == "--scale" && i + 1 < argc) {
      options.scale = std::stod(argv[++i]);
    } else {
      files.push_back(arg);
    }
  }
  if (options.out.empty() || options.scale <= 0 || files.empty() || files.size() % 2 != 0) {
    throw std::runtime_error("usage: orbelle-pack --out DIR/NAME@Sx --scale S SVG PNG [SVG PNG ...]");
  }
  for (std::size_t i = 0; i < files.size(); i += 2) options.sprites.emplace_back(files[i], files[i + 1]);
  return options;
}

class Page {
 public:
  Page(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w) * h) {}

  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }

  // Copies the sprite with its top-left at (x, y) and repeats its outermost pixels kExtrude further out.
  void Put(const SpriteSource& sprite, int x, int y) {
    for (int dy = -kExtrude; dy < sprite.h + kExtrude; ++dy) {
      const int sy = std::clamp(dy, 0, sprite.h - 1);
      for (int dx = -kExtrude; dx < sprite.w + kExtrude; ++dx) {
        const int sx = std::clamp(dx, 0, sprite.w - 1);
        At(x + dx, y + dy) = sprite.pixels[static_cast<std::size_t>(sy) * sprite.w + sx];
      }
    }
  }

  void BleedIntoTransparent() {
    enum : std::uint8_t { kBare, kQueued, kColoured };
    std::vector<std::uint8_t> state(pixels_.size(), kBare);
    for (std::size_t i = 0; i < pixels_.size(); ++i) state[i] = pixels_[i].a != 0 ? kColoured : kBare;
    // Each pass colours the transparent pixels that touch a coloured one, working outwards from the sprites.
    std::vector<std::size_t> front;
    auto queueAround = [&](int x, int y, std::vector<std::size_t>& into) {
      ForNeighbours(x, y, [&](int nx, int ny) {
        const std::size_t near = Index(nx, ny);
        if (state[near] != kBare) return;
        state[near] = kQueued;
        into.push_back(near);
      });
    };
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        if (state[Index(x, y)] == kColoured) queueAround(x, y, front);
      }
    }
    for (int pass = 0; pass < kBleedPasses && !front.empty(); ++pass) {
      for (std::size_t index : front) {
        int r = 0, g = 0, b = 0, n = 0;
        ForNeighbours(X(index), Y(index), [&](int nx, int ny) {
          if (state[Index(nx, ny)] != kColoured) return;
          const Pixel& p = At(nx, ny);
          r += p.r, g += p.g, b += p.b, ++n;
        });
        At(X(index), Y(index)) = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                  static_cast<std::uint8_t>(b / n), 0};
      }
      for (std::size_t index : front) state[index] = kColoured;
      std::vector<std::size_t> next;
      for (std::size_t index : front) queueAround(X(index), Y(index), next);
      front = std::move(next);
    }
  }

  void Save(const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), w_, h_, 32, w_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(path + ": " + SDL_GetError());
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error(path + ": " + IMG_GetError());
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * w_ + x; }
  int X(std::size_t index) const { return static_cast<int>(index % w_); }
  int Y(std::size_t index) const { return static_cast<int>(index / w_); }

  template <typename Visit>
  void ForNeighbours(int x, int y, Visit visit) const {
    for (int ny = std::max(0, y - 1); ny <= std::min(h_ - 1, y + 1); ++ny) {
      for (int nx = std::max(0, x - 1); nx <= std::min(w_ - 1, x + 1); ++nx) {
        if (nx != x || ny != y) visit(nx, ny);
      }
    }
  }

  int w_, h_;
  std::vector<Pixel> pixels_;
};

std::string PagePath(const std::string& out, int page) {
  return page == 0 ? out + ".png" : out + "-" + std::to_string(page) + ".png";
}

void Run(const Options& options) {
  std::vector<SpriteSource> sprites;
  for (const auto& [svg, png] : options.sprites) sprites.push_back(LoadSprite(svg, png, options.scale));
  std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < sprites.size(); ++i) {
    if (sprites[i].name == sprites[i - 1].name)
      throw std::runtime_error("two sprites named " + sprites[i].name);
  }

  std::vector<CellSize> cells;
  for (const auto& sprite : sprites) cells.push_back({sprite.w + 2 * kExtrude, sprite.h + 2 * kExtrude});
  const auto layout = LayOut(cells, kMaxPageSide);
  if (!layout) throw std::runtime_error(options.out + ": a sprite is larger than a page");

  std::filesystem::create_directories(std::filesystem::path(options.out).parent_path());
  for (int page = 0; page < static_cast<int>(layout->pages.size()); ++page) {
    Page image(layout->pages[page].w, layout->pages[page].h);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const Placement& place = layout->places[i];
      if (place.page == page) image.Put(sprites[i], place.x + kExtrude, place.y + kExtrude);
    }
    image.BleedIntoTransparent();
    image.Save(PagePath(options.out, page));
  }
  // Pages left over from a larger build of this atlas would confuse whoever lists the folder.
  for (auto page = static_cast<int>(layout->pages.size());
       std::filesystem::remove(PagePath(options.out, page)); ++page) {
  }

  const std::string index = options.out + ".atlas";
  const std::string written = index + ".part";
  {
    std::ofstream out(written, std::ios::trunc);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const auto& sprite = sprites[i];
      const auto& place = layout->places[i];
      out << sprite.name << ' ' << place.page << ' ' << place.x + kExtrude << ' ' << place.y + kExtrude << ' '
          << sprite.w << ' ' << sprite.h << ' ' << sprite.slice.left << ' ' << sprite.slice.bottom << ' '
          << sprite.slice.right << ' ' << sprite.slice.top << '\n';
    }
    if (!out) throw std::runtime_error(written + ": cannot write");
  }
  std::filesystem::rename(written, index);
}

}  // namespace
}  // namespace pack

int main(int argc, char** argv) {
  try {
    pack::Run(pack::ParseOptions(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orbelle-pack: %s\n", error.what());
    return 1;
  }
  return 0;
}
