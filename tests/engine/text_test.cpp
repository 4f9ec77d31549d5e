/*
 * Lays short texts out with LayoutText and checks the lines, glyph quads and caret positions that
 * come back, then the layers below: the UTF-8 decoder, the layout caches and the glyph atlas.
 * Positions have y pointing up, so later lines have lower baselines. Lines and quads refer to
 * decoded characters, not to bytes. The caches, the shared atlas and the counters live on between
 * calls, so work done is measured against a copy of Counters() taken just before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/text/font_registry.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/log_lines.h"

namespace {

using namespace engine::text;
using engine::Vec2;

constexpr float kSize = 32;

TextStyle Body() {
  TextStyle style;
  style.size = kSize;
  return style;
}

// The pointers lead into layout.quads, so the layout has to outlive them. An outline quad of the
// same character is left out.
std::vector<const GlyphQuad*> FillsOf(const TextLayout& layout, int character) {
  std::vector<const GlyphQuad*> out;
  for (const auto& q : layout.quads)
    if (q.layer == GlyphLayer::Fill && q.character == character) out.push_back(&q);
  return out;
}

TEST(Text, EnglishWrapsAtSpacesWithinTheBox) {
  std::string text = "The quick brown fox jumps over the lazy dog near the river bank";
  std::u32string chars = DecodeUtf8(text);
  for (float width : {150.0f, 260.0f, 400.0f}) {
    SCOPED_TRACE(width);
    auto layout = LayoutText(text, Body(), {width, 1000}, 1);
    // More than one line proves that the width forced a wrap, and makes front() and back() valid
    // below.
    ASSERT_GT(layout->lines.size(), 1u);
    EXPECT_EQ(layout->lines.front().begin, 0);
    EXPECT_EQ(layout->lines.back().end, static_cast<int>(chars.size()));
    for (std::size_t i = 0; i < layout->lines.size(); ++i) {
      const TextLine& line = layout->lines[i];
      EXPECT_LE(line.width, width);
      if (i + 1 < layout->lines.size()) {
        // The lines cover the text without gap or overlap. The space at a wrap belongs to the line
        // it ends, so it is the character just before line.end.
        EXPECT_EQ(line.end, layout->lines[i + 1].begin);
        EXPECT_EQ(chars[line.end - 1], U' ') << "line " << i << " was cut inside a word";
        EXPECT_LT(layout->lines[i + 1].baseline, line.baseline);
      }
    }
  }
}

TEST(Text, JapaneseWrapsByItsRules) {
  std::string text =
      "今日はとても、いい天気ですね。「ちょっと出かけましょう」と彼女は言った。コーヒーを飲みたい。"
      "荷物は自由になるとスーツケースに飛んでいき、チューリップが咲きます。";
  std::u32string chars = DecodeUtf8(text);
  const std::u32string neverFirst = U"、。」ゃょっーぁ";
  // The long vowel mark ー (U+30FC) lies just beyond ヺ (U+30FA), so the range alone would not count
  // it as part of a word such as コーヒー.
  auto katakana = [](char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; };
  int lines = 0;
  // The 49 widths from 130 to 418 move the breaks through the text, so that different characters
  // come up for the start of a line.
  for (float width = 130; width <= 420; width += 6) {
    SCOPED_TRACE(width);
    auto layout = LayoutText(text, Body(), {width, 2000}, 1);
    lines += static_cast<int>(layout->lines.size());
    for (std::size_t i = 1; i < layout->lines.size(); ++i) {
      char32_t first = chars[layout->lines[i].begin];
      EXPECT_EQ(neverFirst.find(first), std::u32string::npos)
          << "a line starts with U+" << std::hex << static_cast<unsigned>(first);
      // A loanword fits on these lines whole, so none is split.
      if (width >= 7 * kSize)
        EXPECT_FALSE(katakana(chars[layout->lines[i].begin - 1]) && katakana(first))
            << "a katakana word is split at " << layout->lines[i].begin;
    }
    for (const auto& line : layout->lines) EXPECT_LE(line.width, width);
  }
  // Guards the checks on line starts, which would pass without testing anything if the text did
  // not wrap.
  EXPECT_GT(lines, 100);
}

TEST(Text, LineBreaksAndAnEmptyLastLine) {
  // Eight characters, with the breaks at 3 and 7. A break belongs to the line it ends, so the
  // second line begins at 4, and the final break opens a third line that holds nothing.
  auto layout = LayoutText("one\ntwo\n", Body(), {1000, 1000}, 1);
  ASSERT_EQ(layout->lines.size(), 3u);
  EXPECT_EQ(layout->lines[1].begin, 4);
  EXPECT_EQ(layout->lines[2].begin, layout->lines[2].end);
  EXPECT_EQ(layout->characterCount, 8);
  // Line breaks draw nothing.
  EXPECT_TRUE(FillsOf(*layout, 3).empty());
}

TEST(Text, NoWrapKeepsOneLine) {
  TextStyle style = Body();
  style.wrap = false;
  auto layout = LayoutText("a line much wider than its box", style, {50, 100}, 1);
  EXPECT_EQ(layout->lines.size(), 1u);
  // The size tells what the text takes up, even where that is more than the box.
  EXPECT_GT(layout->size.x, 50);
}

TEST(Text, FallbackFontDrawsWhatTheMainFontLacks) {
  const std::string symbols = "∞→【】";
  {
    testenv::LogLines log;
    auto layout = LayoutText(symbols, Body(), {500, 100}, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FillsOf(*layout, i).size(), 1u) << i;
    EXPECT_EQ(log.Mentioning("no font has"), 0);
  }
  // Without the fallback the main font has no ∞: logged once, and the text is still laid out.
  SetFallbackFontFiles({});
  testenv::LogLines log;
  auto first = LayoutText(symbols, Body(), {500, 100}, 1);
  // The added space makes this another text, so the layout cached for the first cannot answer for
  // it. The missing ∞ is met again and must not be logged again.
  LayoutText(symbols + " ", Body(), {500, 100}, 1);
  EXPECT_EQ(log.Mentioning("no font has U+221E"), 1);
  EXPECT_EQ(first->lines.size(), 1u);
}

TEST(Text, UnreadableFontIsLoggedAndTheFallbackServes) {
  testenv::LogLines log;
  SetFontFile(FontWeight::Bold, "/nonexistent/font.otf");
  TextStyle style = Body();
  style.weight = FontWeight::Bold;
  auto layout = LayoutText("Start", style, {500, 100}, 1);
  EXPECT_EQ(log.Mentioning("cannot read the font /nonexistent/font.otf"), 1);
  // One quad for each letter of "Start": the glyphs are drawn although the bold file is not there.
  EXPECT_EQ(layout->quads.size(), 5u);
}

TEST(Text, BestFitTakesTheLargestSizeThatFits) {
  TextStyle style = Body();
  // The size is sought between minSize and maxSize, and style.size does not limit it: "OK" gets 48
  // although Body() asks for 32.
  style.bestFit = true;
  style.minSize = 10;
  style.maxSize = 48;
  const Vec2 box{300, 120};

  auto shortText = LayoutText("OK", style, box, 1);
  EXPECT_EQ(shortText->fontSize, 48);

  std::string longText = "A much longer message that cannot stay at the largest size in this small box";
  auto shrunk = LayoutText(longText, style, box, 1);
  EXPECT_LT(shrunk->fontSize, 48);
  EXPECT_GE(shrunk->fontSize, 10);
  EXPECT_LE(shrunk->size.y, box.y);
  for (const auto& line : shrunk->lines) EXPECT_LE(line.width, box.x);
  // One size larger no longer fits.
  TextStyle larger = Body();
  // This style has bestFit off, so the size is taken as given. Wrapping keeps the lines within the
  // width, so a size that is too large shows in the height.
  larger.size = shrunk->fontSize + 1;
  EXPECT_GT(LayoutText(longText, larger, box, 1)->size.y, box.y);

  // A word that only fits when cut is shrunk rather than cut.
  auto word = LayoutText("Extraordinarily", style, {150, 120}, 1);
  EXPECT_EQ(word->lines.size(), 1u);
  EXPECT_LE(word->size.x, 150);

  // When nothing fits, the smallest size.
  EXPECT_EQ(LayoutText(longText, style, {40, 10}, 1)->fontSize, 10);
}

TEST(Text, AlignmentPlacesLinesInTheBox) {
  const Vec2 box{400, 300};
  // Text, size and box are the same on each call, so a difference between two results comes from
  // the alignment.
  auto at = [&](HAlign h, VAlign v) {
    TextStyle style = Body();
    style.hAlign = h;
    style.vAlign = v;
    return LayoutText("Hello", style, box, 1);
  };
  auto topLeft = at(HAlign::Left, VAlign::Top);
  float width = topLeft->lines[0].width;
  ASSERT_GT(width, 0);
  EXPECT_EQ(topLeft->lines[0].x, 0);
  EXPECT_FLOAT_EQ(at(HAlign::Center, VAlign::Top)->lines[0].x, (box.x - width) / 2);
  EXPECT_FLOAT_EQ(at(HAlign::Right, VAlign::Top)->lines[0].x, box.x - width);

  float top = topLeft->lines[0].baseline;
  float middle = at(HAlign::Left, VAlign::Middle)->lines[0].baseline;
  float bottom = at(HAlign::Left, VAlign::Bottom)->lines[0].baseline;
  // With y pointing up, the top alignment has the higher baseline. Going from top to bottom moves
  // the text by the height it leaves free in the box.
  EXPECT_FLOAT_EQ(top - bottom, box.y - topLeft->size.y);
  EXPECT_FLOAT_EQ(middle, (top + bottom) / 2);
  // The glyphs stand on the baseline, within the box.
  for (const auto& q : topLeft->quads) {
    EXPECT_LE(q.rect.YMax(), box.y);
    // A glyph's picture may begin slightly left of the line's start, hence one unit of slack.
    EXPECT_GE(q.rect.x, -1);
    EXPECT_EQ(q.baseline, top);
  }
  // The quads move with the line.
  auto right = at(HAlign::Right, VAlign::Top);
  EXPECT_NEAR(right->quads[0].rect.x - topLeft->quads[0].rect.x, box.x - width, 0.01);
}

TEST(Text, LineSpacingSpreadsLines) {
  TextStyle style = Body();
  auto single = LayoutText("a\nb", style, {100, 500}, 1);
  style.lineSpacing = 2;
  auto doubled = LayoutText("a\nb", style, {100, 500}, 1);
  // The distance between two baselines is compared, not their places, so it does not matter where
  // the first line sits in the box.
  float step = single->lines[0].baseline - single->lines[1].baseline;
  EXPECT_FLOAT_EQ(doubled->lines[0].baseline - doubled->lines[1].baseline, 2 * step);
}

TEST(Text, Utf8DecodingReplacesEachBadSequenceOnce) {
  struct Case {
    std::string_view bytes;
    std::u32string expected;
  };
  // One U+FFFD stands for the longest start of a valid sequence, or for a single byte where there
  // is none. E6 97 could still have become a character and gives one; C0 starts nothing and ED
  // cannot be followed by A0, so there each byte gives its own. A literal is split after an escape
  // when the next letter is a hex digit, since "\xffb" would be read as one escape.
  const Case cases[] = {
      {"aé日𝄞", U"aé日𝄞"},
      {"a\xff"
       "b",
       U"a\uFFFDb"},
      {"\xe6\x97", U"\uFFFD"},                            // cut short
      {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xe6\x97"
       "a",
       U"\uFFFDa"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
    // The same replacements, kept as UTF-8: a second pass finds nothing left to replace.
    std::string valid = ValidUtf8(c.bytes);
    EXPECT_EQ(DecodeUtf8(valid), c.expected) << c.bytes;
    EXPECT_EQ(ValidUtf8(valid), valid) << c.bytes;
  }
  // One bad byte becomes the three bytes of U+FFFD, so the valid text can be longer than its
  // source.
  EXPECT_EQ(ValidUtf8("a\xff"
                      "b"),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(Text, InvalidUtf8IsLoggedOnceAndLaidOut) {
  testenv::LogLines log;
  // FF is one bad sequence and the cut-off E6 97 another, so a, b and two replacements make 4
  // characters.
  auto layout = LayoutText("ab\xff\xe6\x97", Body(), {500, 100}, 1);
  // A second, different bad text: the message is given once, not once for each text.
  LayoutText("\xc3", Body(), {500, 100}, 1);
  EXPECT_EQ(layout->characterCount, 4);
  EXPECT_EQ(FillsOf(*layout, 1).size(), 1u);
  EXPECT_EQ(log.Mentioning("invalid UTF-8"), 1);
}

TEST(Text, CacheShapesNothingTheSecondTime) {
  const std::string text = "コインが足りません";
  TextStyle style = Body();
  auto first = LayoutText(text, style, {300, 100}, 1.5f);
  // Taken after the first layout, so that its own shaping is not counted.
  TextCounters before = Counters();
  auto again = LayoutText(text, style, {300, 100}, 1.5f);
  // This compares the handles, not the contents: the cache hands out the very layout it holds.
  EXPECT_EQ(again, first);
  EXPECT_EQ(Counters().shaped, before.shaped);
  EXPECT_EQ(Counters().laidOut, before.laidOut);

  // A new box or scale is laid out again, but the text is not shaped again.
  LayoutText(text, style, {200, 100}, 1.5f);
  LayoutText(text, style, {300, 100}, 2);
  // However many sizes the fitting looks at, it counts as one layout and works from the text
  // already shaped.
  style.bestFit = true;
  LayoutText(text, style, {300, 100}, 1.5f);
  EXPECT_EQ(Counters().shaped, before.shaped);
  EXPECT_EQ(Counters().laidOut, before.laidOut + 3);

  LayoutText(text + "!", style, {300, 100}, 1.5f);
  EXPECT_EQ(Counters().shaped, before.shaped + 1);
}

// Home and a stage taking turns, each stage with a text of its own: a stage's text leaves the
// caches four scenes after its last use, the texts that come back every time stay, and what the
// caches hold stops growing however many stages are played.
TEST(Text, TextsOfEarlierScenesLeaveTheCaches) {
  // The builders capture this by reference, so each load lays out the texts of the stage that is
  // current then.
  int stage = 51;
  engine::scenes::Register("Home", [&](engine::Scene&) {
    LayoutText("Start", Body(), {300, 100}, 1);
    LayoutText("Level " + std::to_string(stage), Body(), {300, 100}, 1);
  });
  engine::scenes::Register("Game", [&](engine::Scene&) {
    LayoutText("Pause", Body(), {300, 100}, 1);
    LayoutText("Score " + std::to_string(stage * 100), Body(), {300, 100}, 1);
  });
  for (int i = 0; i < 5; ++i) engine::scenes::LoadNow("Game");  // what earlier tests left goes
  std::vector<TextCounters> held;
  for (; stage < 71; ++stage) {
    engine::scenes::LoadNow("Home");
    engine::scenes::LoadNow("Game");
    held.push_back(Counters());
  }
  // By the fourth round the caches have reached their steady size, so growth in the 16 rounds
  // after it would show here.
  EXPECT_EQ(held.back().shapedHeld, held[3].shapedHeld);
  EXPECT_EQ(held.back().layoutsHeld, held[3].layoutsHeld);
  // "Start", "Pause", the last two stages' levels and the last three stages' scores.
  EXPECT_EQ(held.back().layoutsHeld, 7u);

  TextCounters before = Counters();
  LayoutText("Start", Body(), {300, 100}, 1);
  LayoutText("Pause", Body(), {300, 100}, 1);
  // The loop left stage at 71, so this asks for "Level 70", from the last Home.
  LayoutText("Level " + std::to_string(stage - 1), Body(), {300, 100}, 1);
  EXPECT_EQ(Counters().shaped, before.shaped);
  EXPECT_EQ(Counters().laidOut, before.laidOut);
  LayoutText("Level 51", Body(), {300, 100}, 1);
  EXPECT_EQ(Counters().shaped, before.shaped + 1);
  EXPECT_EQ(Counters().laidOut, before.laidOut + 1);
  engine::scenes::Shutdown();
}

TEST(Text, OutlineQuadsLieUnderAndAroundTheFill) {
  TextStyle style = Body();
  style.outlineWidth = 3;
  auto layout = LayoutText("Go!", style, {300, 100}, 1);
  // Three outlines, then three fills. With the outlines first in the list, none comes after a
  // neighbour's fill and covers it.
  ASSERT_EQ(layout->quads.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    const GlyphQuad& outline = layout->quads[i];
    const GlyphQuad& fill = layout->quads[i + 3];
    EXPECT_EQ(outline.layer, GlyphLayer::Outline);
    EXPECT_EQ(fill.layer, GlyphLayer::Fill);
    EXPECT_EQ(outline.character, fill.character);
    EXPECT_NEAR(outline.rect.x, fill.rect.x - style.outlineWidth, 1);
    // An outline of 3 moves the left edge by 3 and widens the quad by 6. The tolerances allow for
    // glyph pictures being whole pixels.
    EXPECT_NEAR(outline.rect.width, fill.rect.width + 2 * style.outlineWidth, 2);
    EXPECT_NEAR(outline.rect.YMax(), fill.rect.YMax() + style.outlineWidth, 1);
  }
}

TEST(Text, GlyphsAreRasterisedAtScreenScale) {
  // Adds up the ink of one glyph on its atlas page. uv is a fraction of the page's side, so
  // multiplying by Size() gives pixels, and the 0.5 rounds width and height to the nearest one.
  // The page holds one byte a pixel, row after row.
  auto coverage = [](const GlyphQuad& q) {
    const AtlasPage& page = *Atlas().Pages()[q.page];
    int x0 = static_cast<int>(q.uv.x * page.Size()), y0 = static_cast<int>(q.uv.y * page.Size());
    int w = static_cast<int>(q.uv.width * page.Size() + 0.5f),
        h = static_cast<int>(q.uv.height * page.Size() + 0.5f);
    long sum = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) sum += page.Pixels()[y * page.Size() + x];
    return sum;
  };
  auto small = LayoutText("Ag", Body(), {300, 100}, 1);
  auto large = LayoutText("Ag", Body(), {300, 100}, 3);
  ASSERT_EQ(small->quads.size(), large->quads.size());
  for (std::size_t i = 0; i < small->quads.size(); ++i) {
    const GlyphQuad &a = small->quads[i], &b = large->quads[i];
    // The same place in units...
    EXPECT_NEAR(a.rect.x, b.rect.x, 1);
    EXPECT_NEAR(a.rect.width, b.rect.width, 1.5);
    EXPECT_NEAR(a.rect.y, b.rect.y, 1);
    // ...from three times the pixels, and the uv rectangle holds the glyph.
    EXPECT_NEAR(b.uv.width / a.uv.width, 3, 0.5);
    EXPECT_GT(coverage(a), 0);
    // Three times the pixels each way is nine times the area; asking for more than 8 leaves room
    // for the edges.
    EXPECT_GT(coverage(b), 8 * coverage(a));
  }
}

TEST(Text, AtlasPagesReportWhatChanged) {
  GlyphAtlas& atlas = Atlas();
  LayoutText("warm", Body(), {300, 100}, 1);
  ASSERT_EQ(atlas.Pages().size(), 1u);
  AtlasPage& page = *atlas.Pages()[0];
  // TakeDirty hands over the changed rectangle and empties it, so that the next call reports what
  // came after this one.
  page.TakeDirty();
  std::uint64_t version = page.Version();

  // Glyphs already on the page change nothing.
  LayoutText("warm warm", Body(), {300, 100}, 1);
  EXPECT_TRUE(page.TakeDirty().Empty());
  EXPECT_EQ(page.Version(), version);

  auto added = LayoutText("Z", Body(), {300, 100}, 1);
  PixelRect dirty = page.TakeDirty();
  EXPECT_GT(page.Version(), version);
  const GlyphQuad& z = added->quads.at(0);
  PixelRect glyph{
      static_cast<int>(z.uv.x * page.Size() + 0.5f), static_cast<int>(z.uv.y * page.Size() + 0.5f),
      static_cast<int>(z.uv.width * page.Size() + 0.5f), static_cast<int>(z.uv.height * page.Size() + 0.5f)};
  PixelRect both = dirty;
  // Include grows the rectangle until it holds the glyph. If it stays as it was, the glyph already
  // lay inside.
  both.Include(glyph);
  EXPECT_EQ(both, dirty) << "the dirty rectangle misses the new glyph";

  // White with the coverage as alpha, straight or premultiplied, into a part of a larger picture.
  const int pitch = (glyph.width + 3) * 4;
  for (AlphaMode mode : {AlphaMode::Straight, AlphaMode::Premultiplied}) {
    // Each row has three spare pixels at its end and the bytes all start as 7, so writing beyond
    // the glyph's width would change a 7.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pitch) * glyph.height, 7);
    page.CopyRgba(glyph, rgba.data(), pitch, mode);
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        std::uint8_t coverage = page.Pixels()[(glyph.y + y) * page.Size() + glyph.x + x];
        const std::uint8_t* px = &rgba[y * pitch + x * 4];
        // Straight alpha keeps the colour white at any coverage. Premultiplied white is 255 scaled
        // by the alpha, which is the coverage itself.
        EXPECT_EQ(px[0], mode == AlphaMode::Straight ? 255 : coverage);
        EXPECT_EQ(px[3], coverage);
      }
      EXPECT_EQ(rgba[y * pitch + glyph.width * 4], 7) << "wrote past the rectangle";
    }
  }
}

TEST(Text, FullAtlasStartsAgainAndLayoutsFollow) {
  GlyphAtlas small(64, 2);
  std::vector<std::uint8_t> ink(30 * 30, 255);
  std::uint64_t generation = small.Generation();
  // Two glyphs of 30 fit side by side in 64 and a third does not, so a page takes 2 * 2 = 4 and
  // two pages take 8.
  for (std::uint64_t key = 0; key < 8; ++key)
    ASSERT_NE(small.Insert(key, 30, 30, ink.data(), 30, 0, 0), nullptr);
  // Two pages of four: the ninth glyph clears them.
  EXPECT_EQ(small.Generation(), generation);
  EXPECT_EQ(small.Pages().size(), 2u);
  const AtlasGlyph* ninth = small.Insert(8, 30, 30, ink.data(), 30, 0, 0);
  ASSERT_NE(ninth, nullptr);
  EXPECT_EQ(small.Generation(), generation + 1);
  EXPECT_EQ(small.Find(0), nullptr);
  // The clear marks the second page as changed from edge to edge, so whoever keeps a copy of it
  // knows to replace the whole.
  EXPECT_EQ(small.Pages()[1]->TakeDirty(), (PixelRect{0, 0, 64, 64}));
  EXPECT_EQ(small.Insert(9, 80, 10, ink.data(), 80, 0, 0), nullptr);  // larger than a page

  // The shared atlas: a cached layout made before a clear is laid out again, not shaped again.
  auto before = LayoutText("Again", Body(), {300, 100}, 1);
  // A layout holds uv rectangles into the atlas, which no longer lead to its glyphs once the pages
  // are cleared. The generation stored in the layout tells that it is out of date.
  Atlas().Clear();
  TextCounters counters = Counters();
  auto after = LayoutText("Again", Body(), {300, 100}, 1);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->atlasGeneration, Atlas().Generation());
  EXPECT_EQ(Counters().shaped, counters.shaped);
}

TEST(Text, PreferredSizeIsTheNaturalSize) {
  const std::string text = "Ready to play the next stage?";
  // Without a width the text is measured unwrapped, which must agree with a layout in a box far
  // too large to matter.
  Vec2 natural = PreferredSize(text, Body());
  auto layout = LayoutText(text, Body(), {10000, 10000}, 1);
  EXPECT_FLOAT_EQ(natural.x, layout->size.x);
  EXPECT_FLOAT_EQ(natural.y, layout->size.y);

  Vec2 wrapped = PreferredSize(text, Body(), natural.x / 2);
  EXPECT_LE(wrapped.x, natural.x / 2);
  EXPECT_GT(wrapped.y, natural.y);
  // An empty text is one empty line high, so that an empty field keeps its height.
  EXPECT_EQ(PreferredSize("", Body()), (Vec2{0, PreferredSize("a", Body()).y}));
}

TEST(Text, CaretPositionsFollowTheText) {
  TextStyle style = Body();
  style.hAlign = HAlign::Center;
  const std::string text = "aé日 go to the next line";
  auto layout = LayoutText(text, style, {200, 500}, 1);
  ASSERT_GT(layout->lines.size(), 1u);
  // Both lists have an entry for each character and one more for the end of the text, where the
  // last caret stands. The characters a, é and 日 take 1, 2 and 3 bytes, so the first four begin at
  // bytes 0, 1, 3 and 6.
  EXPECT_EQ(layout->characterBytes.size(), layout->caretX.size());
  EXPECT_EQ((std::vector<int>(layout->characterBytes.begin(), layout->characterBytes.begin() + 4)),
            (std::vector<int>{0, 1, 3, 6}));
  EXPECT_EQ(layout->characterBytes.back(), static_cast<int>(text.size()));
  for (const TextLine& line : layout->lines) {
    EXPECT_FLOAT_EQ(layout->caretX[line.begin], line.x);
    // Stops before line.end: on a wrapped line that caret already belongs to the next line, where
    // x starts again from the left.
    for (int c = line.begin; c + 1 < line.end; ++c) EXPECT_LT(layout->caretX[c], layout->caretX[c + 1]);
  }
  const TextLine& last = layout->lines.back();
  EXPECT_FLOAT_EQ(layout->caretX.back(), last.x + last.width);

  // An empty centred text puts its caret in the middle of its line.
  auto empty = LayoutText("", style, {200, 500}, 1);
  ASSERT_EQ(empty->lines.size(), 1u);
  EXPECT_FLOAT_EQ(empty->caretX.at(0), 100);
}

TEST(Text, CharacterMissingFromEveryFontIsLoggedOnce) {
  testenv::LogLines log;
  auto layout = LayoutText("a\uE000b", Body(), {300, 100}, 1);
  LayoutText("\uE000\uE000", Body(), {300, 100}, 1);
  EXPECT_EQ(log.Mentioning("no font has U+E000"), 1);
  // Character 2 is the b, so the text after the missing character is still drawn.
  EXPECT_EQ(FillsOf(*layout, 2).size(), 1u);
}

}  // namespace
