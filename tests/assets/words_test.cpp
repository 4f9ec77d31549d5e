// The texts and sounds that the game looks up by name are all in the built assets, and the fonts can draw
// every text.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

// One line of the table. The line number serves the messages only, and stays 0 for a row that a
// test adds itself.
struct Row {
  std::string key;
  std::string ja;
  std::string en;
  int line = 0;
};

// A file that cannot be opened reads as empty text, so callers notice it by the missing content.
// Binary mode keeps every byte, which the sound files need.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SplitTabs(const std::string& line) {
  // Starts with one field, so an empty line gives one empty field, and two tabs in a row keep the
  // empty field between them.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The table as the game reads it: a header, then key, Japanese and English, one row a line.
std::vector<Row> ReadTable(std::vector<std::string>& problems) {
  std::istringstream in(ReadFile(testenv::AssetsDir() + "/data/localization.tsv"));
  std::vector<Row> rows;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (number == 1) {
      // A wrong header is noted but the rows are still read, so one run shows all the problems.
      if (line != "key\tja\ten") problems.push_back("the header is not key, ja, en");
      continue;
    }
    std::vector<std::string> fields = SplitTabs(line);
    // A row with a missing or extra tab is reported and left out, since its columns could not be
    // told apart.
    if (fields.size() != 3) {
      problems.push_back("line " + std::to_string(number) + " has " + std::to_string(fields.size()) +
                         " fields");
      continue;
    }
    rows.push_back({fields[0], fields[1], fields[2], number});
  }
  return rows;
}

// The placeholders of a text in order, or "bad" when a brace stands outside a {0} or {1}.
std::string Placeholders(const std::string& text) {
  // "{0} of {1}" gives "{0}{1}", while "{2}" or a lone brace gives "bad". The order is kept, so
  // "{1}{0}" counts as different. Going byte by byte works for Japanese too, as no byte of a
  // longer UTF-8 character equals a brace.
  std::string found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{' && text[i] != '}') continue;
    if (text[i] == '{' && i + 2 < text.size() && (text[i + 1] == '0' || text[i + 1] == '1') &&
        text[i + 2] == '}') {
      found += text.substr(i, 3);
      // Skips the digit and the closing brace, which would otherwise be met as a stray one; the
      // loop steps over the first.
      i += 2;
      continue;
    }
    return "bad";
  }
  return found;
}

// Every key that the game asks for, with the placeholders its caller fills.
std::map<std::string, std::string> NamedKeys() {
  // Maps a key to what Placeholders must return for its texts; an empty value means the text may
  // hold none.
  std::map<std::string, std::string> keys;
  for (const char* key : {"40",  "41",  "42",  "46",  "47",  "49",  "50",  "51",  "69",  "82",  "84",  "87",
                          "88",  "99",  "103", "110", "111", "112", "113", "128", "131", "139", "140", "141",
                          "142", "143", "144", "145", "146", "147", "148", "149", "150", "151", "152", "153",
                          "154", "155", "158", "162", "163", "164", "165", "170", "274", "lnt", "lnd"}) {
    keys[key] = "";
  }
  for (const char* key : {"114", "115", "138", "160", "161", "271", "272", "273"}) keys[key] = "{0}";
  for (int group = 1; group <= 4; ++group) keys["faq" + std::to_string(group)] = "";
  for (int entry = 1; entry <= 12; ++entry) {
    keys["faq" + std::to_string(entry) + "_1"] = "";
    keys["faq" + std::to_string(entry) + "_2"] = "";
  }
  for (int friendId = 1; friendId <= 6; ++friendId) keys["friend" + std::to_string(friendId)] = "";
  for (int message = 1; message <= 44; ++message) keys["msg" + std::to_string(message)] = "";
  for (const char* key : {"tr1_1", "tr3_1", "tr5_1", "tr6_1", "tr6_2", "tr6_3", "tr7_1", "tr7_2"})
    keys[key] = "";
  // The in-stage tutorial (stage, steps), the help pages (stage, pages) and the loading tips.
  for (auto [stage, steps] : std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 3}}) {
    for (int step = 1; step <= steps; ++step)
      keys["tut" + std::to_string(stage) + "_" + std::to_string(step)] = "";
  }
  // Stage and page count: the pair 12 and 3 asks for help12_1, help12_2 and help12_3.
  for (auto [stage, pages] : std::map<int, int>{{12, 3}, {14, 1}, {21, 2}, {28, 2}, {50, 2}, {61, 2}}) {
    for (int page = 1; page <= pages; ++page)
      keys["help" + std::to_string(stage) + "_" + std::to_string(page)] = "";
  }
  for (int tip = 1; tip <= 12; ++tip) keys["tips" + std::to_string(tip)] = "";
  return keys;
}

TEST(Words, EveryRowHasBothLanguagesWithTheSamePlaceholders) {
  std::vector<std::string> problems;
  std::vector<Row> rows = ReadTable(problems);
  // Keeps the test from passing on an empty or unreadable table, where the loop below would find
  // nothing wrong.
  ASSERT_GT(rows.size(), 100u);
  std::set<std::string> seen;
  for (const Row& row : rows) {
    std::string where = "line " + std::to_string(row.line) + " (" + row.key + ")";
    if (row.key.empty()) problems.push_back(where + ": no key");
    if (!seen.insert(row.key).second) problems.push_back(where + ": the key is there twice");
    if (row.ja.empty() || row.en.empty()) problems.push_back(where + ": a language is missing");
    for (const std::string* text : {&row.ja, &row.en}) {
      // Splitting at line feeds leaves the carriage return of a Windows line ending in the last
      // field, where this finds it.
      if (!text->empty() &&
          (text->front() == ' ' || text->back() == ' ' || text->find('\r') != std::string::npos)) {
        problems.push_back(where + ": stray space or carriage return");
      }
    }
    // Tested before the comparison, because two texts that are both "bad" would compare as equal.
    // The comparison that follows also demands the same placeholder order in both languages.
    if (Placeholders(row.ja) == "bad" || Placeholders(row.en) == "bad") {
      problems.push_back(where + ": a brace that is no placeholder");
    } else if (Placeholders(row.ja) != Placeholders(row.en)) {
      problems.push_back(where + ": the languages carry different placeholders");
    }
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(Words, EveryNamedKeyIsThereWithThePlaceholdersItIsGiven) {
  std::vector<std::string> problems;
  std::map<std::string, Row> byKey;
  // Trouble met while reading goes into the same list and fails this test too. Of two rows with
  // one key, the later is kept.
  for (Row& row : ReadTable(problems)) byKey[row.key] = row;
  for (const auto& [key, placeholders] : NamedKeys()) {
    auto row = byKey.find(key);
    if (row == byKey.end()) {
      problems.push_back(key + ": missing");
    } else if (Placeholders(row->second.ja) != placeholders || Placeholders(row->second.en) != placeholders) {
      problems.push_back(key + ": wants the placeholders \"" + placeholders + "\"");
    }
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// Code points of a UTF-8 text, with the written "\n" of the table taken as a line break.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The first byte tells how many more bytes belong to the character: none below 0x80, then one,
    // two or three.
    int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the first byte, fewer for longer characters: the mask is 0x1F,
    // 0x0F or 0x07. For "×", the bytes C3 97, this leaves 3, and the loop below adds six bits to
    // make U+00D7.
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    // The table writes a line break as a backslash and an n; both are consumed and one break comes
    // out.
    if (cp == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      i += 2;
      continue;
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

// Owns the FreeType library and the faces opened from it. Load order matters, because the face
// loaded last serves as the fallback for the others.
class Fonts {
 public:
  Fonts() { FT_Init_FreeType(&library_); }
  // Faces go before the library, which destroys any that are still open and would leave these
  // pointers dangling.
  ~Fonts() {
    for (FT_Face face : faces_) FT_Done_Face(face);
    FT_Done_FreeType(library_);
  }
  bool Load(const std::string& path) {
    FT_Face face = nullptr;
    // Opens the first face in the file. On an error nothing is stored, so the list holds only
    // faces that opened.
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) return false;
    faces_.push_back(face);
    return true;
  }
  // Whether the face, or failing it the fallback, has a glyph for the character.
  bool Draws(FT_Face face, char32_t cp) const {
    // Glyph index 0 means that the face lacks the character. At least one face must be loaded,
    // since back() on an empty list is undefined.
    return FT_Get_Char_Index(face, cp) != 0 || FT_Get_Char_Index(faces_.back(), cp) != 0;
  }
  const std::vector<FT_Face>& Faces() const { return faces_; }

 private:
  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
};

TEST(Words, TheFontsDrawEveryCharacterOfEveryText) {
  Fonts fonts;
  // The game's three weights, and the rounded fallback last.
  ASSERT_TRUE(fonts.Load("/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf"));
  // Every load is fatal on failure: if the fallback were missing, the last weight would silently
  // take its place.
  ASSERT_TRUE(fonts.Load("/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"));
  ASSERT_TRUE(fonts.Load("/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf"));
  ASSERT_TRUE(fonts.Load("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"));

  std::vector<std::string> problems;
  std::vector<Row> rows = ReadTable(problems);
  // What screens draw besides the table: goods counts, the placeholder friend, the life and mail marks.
  rows.push_back({"(screens)", "×?∞→【】", "Level 0123456789", 0});
  for (const Row& row : rows) {
    for (const std::string* text : {&row.ja, &row.en}) {
      for (char32_t cp : CodePoints(*text)) {
        if (cp == '\n') continue;
        // Stops before the last face: the three weights are tested in turn, and the fallback takes
        // part only through Draws.
        for (size_t f = 0; f + 1 < fonts.Faces().size(); ++f) {
          if (!fonts.Draws(fonts.Faces()[f], cp)) {
            std::ostringstream what;
            // The cast makes the stream print a number in hexadecimal; char32_t has no output of
            // its own.
            what << row.key << ": U+" << std::hex << std::uppercase << static_cast<uint32_t>(cp) << " in "
                 << fonts.Faces()[f]->family_name << " " << fonts.Faces()[f]->style_name;
            problems.push_back(what.str());
          }
        }
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// Reads the sample rate and the length in samples of a Vorbis stream in Ogg pages.
struct OggFacts {
  bool vorbis = false;
  uint32_t rate = 0;
  uint64_t samples = 0;
};

// The sample rate comes from the identification packet near the start, and the length from the
// header of the last page. Text that does not begin with an Ogg page, or has no such packet,
// returns with vorbis false.
OggFacts ReadOgg(const std::string& bytes) {
  OggFacts facts;
  size_t id = bytes.find("\x01vorbis");
  if (bytes.rfind("OggS", 0) != 0 || id == std::string::npos || id + 16 > bytes.size()) return facts;
  facts.vorbis = true;
  // The rate follows the 7-byte packet mark, a 4-byte version and a 1-byte channel count, hence
  // offset 12, lowest byte first: 44 AC 00 00 gives 44100.
  for (int k = 0; k < 4; ++k)
    facts.rate |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[id + 12 + k])) << (8 * k);
  size_t last = bytes.rfind("OggS");
  if (last + 14 <= bytes.size()) {
    for (int k = 0; k < 8; ++k) {
      // A page header has its position at byte 6, in eight bytes with the lowest first. On the
      // last page of a Vorbis stream that is the total number of samples. If the header is cut
      // short, samples stays 0, which the length check rejects.
      facts.samples |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[last + 6 + k])) << (8 * k);
    }
  }
  return facts;
}

TEST(Sounds, EveryClipIsAVorbisFileOfFittingLength) {
  constexpr double kShortestMusic = 45;
  constexpr double kLongestEffect = 6;
  const std::vector<std::string> music = {"bgm_1", "bgm_2"};
  const std::vector<std::string> effects = {
      "button_1",  "tile_choice", "tile_erase",   "gold_erase",       "case_erase", "object_erase",
      "tile_case", "tile_clear",  "bubble_erase", "item_1",           "item_2",     "item_3",
      "item_4",    "available",   "conditions",   "conditions_ready", "countdown",  "clear",
      "coin",      "failure",     "message",      "notification",     "shutter",    "seed",
      "flower",    "openbox"};
  std::vector<std::string> problems;
  for (const std::vector<std::string>* list : {&music, &effects}) {
    for (const std::string& clip : *list) {
      OggFacts ogg = ReadOgg(ReadFile(testenv::AssetsDir() + "/sounds/" + clip + ".ogg"));
      // Also catches a missing file, which reads as empty, and keeps a zero rate out of the
      // division below.
      if (!ogg.vorbis || ogg.rate == 0) {
        problems.push_back(clip + ": no Ogg Vorbis file");
        continue;
      }
      double seconds = static_cast<double>(ogg.samples) / ogg.rate;
      // Music has only a lower bound and effects only an upper one, besides having to be longer
      // than nothing. Exactly 45 s of music or 6 s of effect passes.
      if (list == &music ? seconds < kShortestMusic : seconds > kLongestEffect || seconds <= 0) {
        problems.push_back(clip + ": " + std::to_string(seconds) + " s long");
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
