/*
 * Holds one registry for the whole process, with a path for each weight and a shared fallback
 * list, and bumps the fonts revision after each change so that the font loader drops its faces and
 * chains at its next lookup.
 */
#include "engine/text/font_registry.h"

#include <array>
#include <utility>

#include "engine/text/fonts.h"

namespace engine::text {
namespace {

struct Registry {
  std::array<std::string, kFontWeightCount> weights{
      "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
      "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
      "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf",
  };
  // M PLUS 2 lacks some symbols the game shows (∞, arrows, lenticular brackets).
  std::vector<std::string> fallbacks{"/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"};
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

void SetFontFile(FontWeight weight, std::string path) {
  State().weights[static_cast<int>(weight)] = std::move(path);
  detail::BumpFontsRevision();
}

void SetFallbackFontFiles(std::vector<std::string> paths) {
  State().fallbacks = std::move(paths);
  detail::BumpFontsRevision();
}

// Refers into the registry itself, so a later SetFontFile for this weight changes the string the
// caller holds.
const std::string& FontFile(FontWeight weight) { return State().weights[static_cast<int>(weight)]; }

const std::vector<std::string>& FallbackFontFiles() { return State().fallbacks; }

}  // namespace engine::text
