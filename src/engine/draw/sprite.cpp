/*
 * Keeps sprite atlases in one shared map by name and fills them from index files in a folder.
 * LoadFolder groups the indices by atlas, picks one scale for each, turns its rows into sprites
 * and registers the page pictures as deferred textures, reading just the PNG headers for their
 * sizes. Lookups scan the sprites in order and hand out pointers into the atlases' vectors, so
 * such a pointer holds only until that atlas's list is changed or loaded again.
 */
#include "engine/draw/sprite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {
struct Atlases {
  // std::less<> lets Atlas search by string_view without building a string first.
  std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> byName;
};
Atlases& A() {
  static Atlases atlases;
  return atlases;
}
}  // namespace

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
  for (auto& sprite : sprites_)
    if (sprite.name == name) return &sprite;
  log::Once(LogLevel::Warning, std::string("sprite:") + name_ + "/" + std::string(name),
            fmt::format("The atlas '{}' has no sprite '{}'", name_, name));
  return nullptr;
}

bool SpriteAtlas::Has(std::string_view name) const {
  for (auto& sprite : sprites_)
    if (sprite.name == name) return true;
  return false;
}

namespace sprites {
namespace {

struct Page {
  TextureId texture;
  int width, height;
};

// The size from a PNG's header, without decoding it.
bool PngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24];
  // The signature takes 8 bytes, the first chunk's length and type 8 more, then come width and
  // height; a shorter file fails here.
  if (!in.read(reinterpret_cast<char*>(header), sizeof(header))) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return false;
  // PNG numbers are big-endian: the bytes 0, 0, 2, 0 give 512.
  auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  width = be32(16);
  height = be32(20);
  return width > 0 && height > 0;
}

}  // namespace

SpriteAtlas& AddAtlas(std::string name) {
  // The map copies the name as its key before the move below. An atlas that already exists comes
  // back with its sprites, so pointers to it stay good.
  auto& slot = A().byName[name];
  if (!slot) slot = std::make_unique<SpriteAtlas>(std::move(name));
  return *slot;
}

SpriteAtlas* Atlas(std::string_view name) {
  auto it = A().byName.find(name);
  if (it == A().byName.end()) {
    log::Once(LogLevel::Warning, std::string("atlas:") + std::string(name),
              fmt::format("No atlas is named '{}'", name));
    return nullptr;
  }
  return it->second.get();
}

bool Exists(std::string_view name) {
  for (auto& [atlasName, atlas] : A().byName)
    if (atlas->Has(name)) return true;
  return false;
}

const Sprite* Find(std::string_view name) {
  // Atlases are tried in name order, so when two share a sprite name, the first atlas by name
  // wins.
  for (auto& [atlasName, atlas] : A().byName)
    for (auto& sprite : atlas->sprites())
      if (sprite.name == name) return &sprite;
  log::Once(LogLevel::Warning, std::string("sprite:") + std::string(name),
            fmt::format("No atlas has the sprite '{}'", name));
  return nullptr;
}

int LoadFolder(const std::string& folder, float screenScale) {
  namespace fs = std::filesystem;
  std::error_code error;
  // atlas name -> scale -> index path
  std::map<std::string, std::map<int, fs::path>> found;
  for (auto& entry : fs::directory_iterator(folder, error)) {
    std::string file = entry.path().filename().string();
    auto at = file.rfind('@');
    if (entry.path().extension() != ".atlas" || at == std::string::npos) continue;
    int scale = std::atoi(file.c_str() + at + 1);
    if (scale > 0) found[file.substr(0, at)][scale] = entry.path();
  }
  int loaded = 0;
  for (auto& [name, scales] : found) {
    // The largest scale is the fallback when none is big enough. The 0.25 of slack accepts a
    // slightly smaller set: with scales 1, 2 and 3, a screen scale of 2.2 takes 2, while 2.3 and 4
    // both take 3.
    int scale = scales.rbegin()->first;
    for (auto& [s, path] : scales)
      if (s >= screenScale - 0.25f) {
        scale = s;
        break;
      }
    const fs::path& index = scales[scale];
    std::ifstream in(index);
    if (!in) continue;
    SpriteAtlas& atlas = AddAtlas(name);
    // A second load replaces the sprites instead of adding them twice.
    atlas.sprites().clear();
    std::map<int, Page> pages;
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream row(line);
      Sprite sprite;
      int page = 0;
      float x, y, w, h, l, b, r, t;
      if (!(row >> sprite.name >> page >> x >> y >> w >> h >> l >> b >> r >> t)) continue;
      // A page is measured and registered at its first row. An unreadable one is remembered as -1,
      // so it is logged once and its sprites are left out.
      if (!pages.count(page)) {
        std::string image =
            fmt::format("{}@{}x{}.png", name, scale, page == 0 ? "" : fmt::format("-{}", page));
        std::string path = (index.parent_path() / image).string();
        int pageWidth = 0, pageHeight = 0;
        if (!PngSize(path, pageWidth, pageHeight)) {
          log::Error("The atlas page {} can't be read", path);
          pages[page] = {-1, 0, 0};
        } else {
          // Pages are decoded when something first draws from them.
          pages[page] = {textures::CreateDeferred(path), pageWidth, pageHeight};
        }
      }
      const Page& p = pages[page];
      if (p.texture < 0) continue;
      sprite.texture = p.texture;
      sprite.uv = {x / p.width, y / p.height, w / p.width, h / p.height};
      // Pixels become units here: 100 pixels at scale 2 are 50 units.
      sprite.size = {w / static_cast<float>(scale), h / static_cast<float>(scale)};
      float inv = 1.0f / static_cast<float>(scale);
      sprite.border[0] = l * inv;
      sprite.border[1] = b * inv;
      sprite.border[2] = r * inv;
      sprite.border[3] = t * inv;
      atlas.sprites().push_back(std::move(sprite));
    }
    ++loaded;
  }
  return loaded;
}

}  // namespace sprites
}  // namespace engine
