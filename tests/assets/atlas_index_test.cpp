// The built atlases hold every sprite the game asks for by name, at both scales, inside their pages.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

// One sprite's place: its atlas, the page within it and the rectangle in that page's pixels. Pages
// count from 0.
struct Entry {
  std::string atlas;
  int page = 0, x = 0, y = 0, w = 0, h = 0;
  std::array<int, 4> slice{};  // left bottom right top
};

// name -> where it is, for one scale
using Index = std::map<std::string, Entry>;

fs::path AtlasDir() { return fs::path(testenv::AssetsDir()) / "atlases"; }

// Every *@Sx.atlas of the build; a name met twice at one scale is reported, since the game looks names up
// across atlases.
Index ReadIndex(int scale, std::vector<std::string>& duplicates) {
  Index index;
  const std::string suffix = "@" + std::to_string(scale) + "x.atlas";
  for (const auto& file : fs::directory_iterator(AtlasDir())) {
    const std::string name = file.path().filename().string();
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string atlas = name.substr(0, name.size() - suffix.size());
    std::ifstream in(file.path());
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string sprite;
      Entry entry{.atlas = atlas};
      // Ten fields split at white space, so a sprite name cannot contain a blank. A short line, an
      // empty one included, fails the check below; anything after the tenth field is ignored.
      fields >> sprite >> entry.page >> entry.x >> entry.y >> entry.w >> entry.h >> entry.slice[0] >>
          entry.slice[1] >> entry.slice[2] >> entry.slice[3];
      EXPECT_TRUE(fields) << name << ": unreadable line \"" << line << "\"";
      // The first entry of a name stays in the index, and the later one is only reported, with the
      // atlas it was met in.
      if (!index.emplace(sprite, entry).second) duplicates.push_back(sprite + " in " + atlas);
    }
  }
  return index;
}

fs::path PagePath(const std::string& atlas, int scale, int page) {
  std::string file = atlas + "@" + std::to_string(scale) + "x";
  if (page > 0) file += "-" + std::to_string(page);
  return AtlasDir() / (file + ".png");
}

// Width and height from a PNG's header.
std::optional<std::pair<int, int>> PngSize(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The first 24 bytes suffice: an 8-byte signature, the length and type of the first chunk in 4
  // bytes each, then width at 16 and height at 20. A file that cannot be opened or is shorter
  // yields nothing.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  // PNG numbers have their highest byte first, so 0, 0, 1, 0 reads as 256.
  auto word = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  return std::pair{word(16), word(20)};
}

// The sprites that the game's code and scenes name. A series is prefix + number (zero-padded to `digits`) +
// suffix.
struct Series {
  const char* prefix;
  // Both ends are included; digits is the least width of the number, not a limit on it.
  int first, last, digits;
  const char* suffix;
};

constexpr Series kNamedSprites[] = {
    {"tile_", 1, 36, 2, ""},        // faces, first design
    {"tile_m", 1, 36, 2, ""},       // faces, second design
    {"object_s", 1, 6, 1, ""},      // baggage
    {"icon_life_", 1, 5, 1, ""},    // a life and unlimited lives
    {"item_puzzle_", 1, 4, 1, ""},  // the four items
    {"bg_", 1, 7, 2, ""},           // home backgrounds
    {"image_flower", 1, 22, 2, "_l"},
    {"icon_flower", 1, 22, 2, ""},
    {"image_sprite", 1, 3, 2, "_l"},  // two sprouts and the seed
    {"icon_sprite", 1, 3, 2, ""},
    {"image_flower_bg", 1, 12, 2, ""},
    {"icon_ch_", 1, 6, 2, ""},  // friends
};

constexpr const char* kNamedSingles[] = {
    "tile_gold",     "tile_block",    "object_l",   "case_1",       "case_2",      "icon_case",
    "ef_tile_lock1", "ef_tile_lock2", "tile_1",     "tile_wrapped", "tile_locked", "tile_bear",
    "tile_suitcase", "tile_baggage",  "tile_stone", "icon_coin",    "icon_coin_s", "icon_deposit",
    "bt_4_on",       "bt_4_off",      "bt_home_on", "bt_home_off",  "bt_shop_on",  "bt_shop_off",
    "bt_sns_on",     "bt_sns_off",    "bt_help_on", "bt_help_off",  "icon_1",      "icon_message_1",
    "icon_mob",
};

// Flattens both tables into full names. The series "image_flower" with two digits and the suffix
// "_l" runs from "image_flower01_l" to "image_flower22_l".
std::vector<std::string> NamedSprites() {
  std::vector<std::string> names(std::begin(kNamedSingles), std::end(kNamedSingles));
  for (const auto& series : kNamedSprites) {
    for (int n = series.first; n <= series.last; ++n) {
      std::string number = std::to_string(n);
      // Puts in the missing zeros: with two digits, 7 becomes "07" and 12 stays. The min keeps the
      // count from going negative when a number is longer than its width.
      number.insert(0, series.digits - std::min<int>(series.digits, number.size()), '0');
      names.push_back(series.prefix + number + series.suffix);
    }
  }
  return names;
}

class AtlasIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fatal, because listing a missing folder would throw; a fatal failure in SetUp also skips the
    // test body.
    ASSERT_TRUE(fs::is_directory(AtlasDir())) << AtlasDir() << " is missing: build the assets first";
    one = ReadIndex(1, duplicates);
    two = ReadIndex(2, duplicates);
  }
  // Filled by both reads. Each scale has its own index, so the same name at 1x and 2x is no
  // duplicate.
  std::vector<std::string> duplicates;
  Index one, two;
};

TEST_F(AtlasIndex, HoldsEverySpriteTheGameNamesOnceAtBothScales) {
  EXPECT_TRUE(duplicates.empty()) << "sprite names must be unique across atlases; twice: "
                                  << ::testing::PrintToString(duplicates);
  for (const auto& name : NamedSprites()) {
    EXPECT_TRUE(one.contains(name)) << name << " is missing at 1x";
    EXPECT_TRUE(two.contains(name)) << name << " is missing at 2x";
  }
}

TEST_F(AtlasIndex, ScalesListTheSameSpritesAtTwiceTheSize) {
  std::set<std::string> names1, names2;
  for (const auto& [name, _] : one) names1.insert(name);
  for (const auto& [name, _] : two) names2.insert(name);
  EXPECT_EQ(names1, names2);
  for (const auto& [name, small] : one) {
    const auto big = two.find(name);
    // A name missing at 2x was already reported by the comparison of the sets.
    if (big == two.end()) continue;
    EXPECT_EQ(big->second.atlas, small.atlas) << name;
    EXPECT_EQ(big->second.w, 2 * small.w) << name;
    EXPECT_EQ(big->second.h, 2 * small.h) << name;
    for (int side = 0; side < 4; ++side) {
      // Borders may differ by a pixel of rounding: 5 at 1x allows 9 to 11 at 2x. Width and height
      // above must double exactly.
      EXPECT_NEAR(big->second.slice[side], 2 * small.slice[side], 1) << name << " border " << side;
    }
  }
}

TEST_F(AtlasIndex, EverySpriteHasAreaAndLiesInsideItsPage) {
  for (auto [scale, index] : {std::pair{1, &one}, std::pair{2, &two}}) {
    // Remembers each page's size, or its failure to read, so a page shared by many sprites is
    // opened once.
    std::map<fs::path, std::optional<std::pair<int, int>>> pages;
    for (const auto& [name, e] : *index) {
      EXPECT_GT(e.w, 0) << name;
      EXPECT_GT(e.h, 0) << name;
      const fs::path page = PagePath(e.atlas, scale, e.page);
      if (!pages.contains(page)) pages[page] = PngSize(page);
      const auto& size = pages[page];
      // Fatal, because the size is used on the next line.
      ASSERT_TRUE(size) << page << " is missing or not a PNG";
      // Touching the edge is allowed: x 200 with width 56 just fits a page 256 wide.
      EXPECT_TRUE(e.x >= 0 && e.y >= 0 && e.x + e.w <= size->first && e.y + e.h <= size->second)
          << name << " at " << scale << "x passes the edge of " << page;
      // Left and right borders together must leave at least one column between them, and bottom
      // and top at least one row, so a stretched sprite still has a middle.
      EXPECT_LT(e.slice[0] + e.slice[2], e.w) << name;
      EXPECT_LT(e.slice[1] + e.slice[3], e.h) << name;
    }
  }
}

TEST(WindowIcon, IsBuiltAt256Pixels) {
  const auto size = PngSize(fs::path(testenv::AssetsDir()) / "icon.png");
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, std::pair(256, 256));
}

}  // namespace
