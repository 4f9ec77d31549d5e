// Sprites: named rectangles of atlas pictures, with their size in units and nine-slice borders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/texture.h"

namespace engine {

struct Sprite {
  std::string name;
  TextureId texture = kWhiteTexture;
  Rect uv{0, 0, 1, 1};  // in the texture, 0..1, y down from the top
  Vec2 size{};          // in units
  float border[4]{};    // left, bottom, right, top, in units
  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

// A named group of sprites, as scene data hands it to a component.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  // Null, logged once per name, when the atlas has no such sprite.
  const Sprite* GetSprite(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<Sprite>& sprites() { return sprites_; }
  const std::vector<Sprite>& sprites() const { return sprites_; }

 private:
  std::string name_;
  std::vector<Sprite> sprites_;
};

namespace sprites {

// Reads every "<atlas>@<scale>x.atlas" index in the folder (with its pages), at the scale closest
// above the given one. Returns the number of atlases read.
int LoadFolder(const std::string& folder, float screenScale);
SpriteAtlas* Atlas(std::string_view name);
// Any atlas's sprite of that name; null (logged once) when there is none.
const Sprite* Find(std::string_view name);
bool Exists(std::string_view name);
// For tests and tools: an atlas made in memory.
SpriteAtlas& AddAtlas(std::string name);

}  // namespace sprites
}  // namespace engine
