/*
 * Turns UTF-8 text into shaped text measured in em, so one result serves layouts of different
 * sizes. A lookup first empties the cache if the fonts have changed, then returns the entry held
 * for that text and weight, or has a new one decoded, marked with breaks, shaped and summed into
 * pen positions. Results are shared pointers to const, so a caller can go on using one that the
 * cache has dropped. The cache, its font revision and the count of texts shaped live together in
 * one static.
 */
#include "engine/text/shaped_text.h"

#include <linebreak.h>

#include <algorithm>
#include <functional>

#include "engine/text/lru_cache.h"
#include "engine/text/utf8.h"

namespace engine::text::detail {
namespace {

constexpr std::size_t kShapedCapacity = 512;

// Small kana and the prolonged sound mark never start a Japanese line (the strict rule); the
// Unicode rules alone allow it.
bool NeverStartsJapaneseLine(char32_t c) {
  constexpr std::u32string_view kSmall = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
  return kSmall.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF67 && c <= 0xFF70);
}

// Katakana letters and the prolonged sound mark, full and half width: a run of them is one
// loanword, which a line should not split while the word fits on a line by itself.
bool IsKatakana(char32_t c) {
  // U+30FB, the middle dot between words, is left out of the ranges, so a break beside it stays an
  // ordinary one.
  return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FE) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

struct Key {
  std::string text;
  FontWeight weight;
};
struct Probe {
  std::string_view text;
  FontWeight weight;
};
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(const Probe& p) const {
    return std::hash<std::string_view>{}(p.text) * 31 + static_cast<std::size_t>(p.weight);
  }
  // Goes through Probe so that a stored key and a borrowed view of the same text hash alike;
  // lookups by Probe depend on it.
  std::size_t operator()(const Key& k) const { return (*this)(Probe{k.text, k.weight}); }
};
struct KeyEqual {
  using is_transparent = void;
  static Probe View(const Key& k) { return {k.text, k.weight}; }
  static Probe View(const Probe& p) { return p; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    Probe x = View(a), y = View(b);
    return x.weight == y.weight && x.text == y.text;
  }
};

struct State {
  LruCache<Key, std::shared_ptr<const ShapedText>, KeyHash, KeyEqual> cache{kShapedCapacity};
  std::uint64_t revision = 0;
  std::uint64_t shaped = 0;
};

State& Cache() {
  static State state;
  return state;
}

std::shared_ptr<const ShapedText> Make(std::string_view utf8, FontWeight weight) {
  // The static makes init_linebreak run once, before the first call to set_linebreaks_utf32; the
  // comma expression only gives it a value to store.
  static const bool initialised = (init_linebreak(), true);
  (void)initialised;
  auto shaped = std::make_shared<ShapedText>();
  shaped->text = DecodeUtf8(utf8, &shaped->byteOffsets);
  const std::u32string& text = shaped->text;
  std::size_t n = text.size();

  std::vector<char> breaks(n);
  if (n > 0) {
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), n, nullptr, breaks.data());
  }
  shaped->breakAfter.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    Break b = breaks[i] == LINEBREAK_MUSTBREAK    ? Break::Mandatory
              : breaks[i] == LINEBREAK_ALLOWBREAK ? Break::Allowed
                                                  : Break::None;
    // Only optional breaks are changed here; mandatory ones stand. This test comes first and wins:
    // in "キット" an allowed break before ッ becomes None, while one between ッ and ト becomes
    // InsideWord.
    if (b == Break::Allowed && i + 1 < n && NeverStartsJapaneseLine(text[i + 1])) b = Break::None;
    if (b == Break::Allowed && i + 1 < n && IsKatakana(text[i]) && IsKatakana(text[i + 1]))
      b = Break::InsideWord;
    shaped->breakAfter[i] = b;
  }

  Shape(text, weight, shaped->glyphs);
  std::vector<float> advance(n, 0);
  shaped->clusterStart.assign(n + 1, false);
  shaped->clusterStart[n] = true;
  for (const auto& g : shaped->glyphs) {
    // Advances add up when several glyphs name one character. A code point that no glyph names
    // keeps width 0 and is no place to cut: advances of 0.5, none and 0.25 give penAt 0, 0.5, 0.5,
    // 0.75.
    advance[g.character] += g.advance;
    shaped->clusterStart[g.character] = true;
  }
  shaped->penAt.resize(n + 1);
  shaped->penAt[0] = 0;
  for (std::size_t i = 0; i < n; ++i) shaped->penAt[i + 1] = shaped->penAt[i] + advance[i];
  return shaped;
}

}  // namespace

std::shared_ptr<const ShapedText> ShapeCached(std::string_view utf8, FontWeight weight) {
  State& state = Cache();
  // Entries made with earlier fonts hold outdated glyphs and advances, so they all go before the
  // lookup.
  if (state.revision != FontsRevision()) {
    state.cache.Clear();
    state.revision = FontsRevision();
  }
  if (auto* found = state.cache.Find(Probe{utf8, weight})) return *found;
  ++state.shaped;
  return state.cache.Insert(Key{std::string(utf8), weight}, Make(utf8, weight));
}

std::uint64_t ShapedCount() { return Cache().shaped; }

std::size_t ShapedHeld() { return Cache().cache.Size(); }

void ShapedNextScene(std::uint64_t kept) { Cache().cache.NextPeriod(kept); }

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || IsLineBreak(c); }

bool IsLineBreak(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

}  // namespace engine::text::detail
