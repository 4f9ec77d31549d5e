// The one parser of whole numbers: what a stored or received text may hold, and what a typed field
// may add around it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/core/int_text.h"

namespace {

using engine::IntText;
using engine::ParseInt;

// The default form takes digits with an optional minus and nothing else. The typed form also lets
// whitespace stand at either end and one plus in front, but a sign may not follow that plus, so
// "+-5" gives no value.
TEST(IntText, StoredAndTypedForms) {
  struct Case {
    const char* text;
    std::optional<int> stored, typed;
  };
  // The least int is written as -2147483647 - 1 because 2147483648 is too big for an int literal,
  // and negating it would give a wider type.
  const Case cases[] = {
      {"0", 0, 0},
      {"42", 42, 42},
      {"-7", -7, -7},
      {"007", 7, 7},
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", -2147483647 - 1, -2147483647 - 1},
      {"2147483648", std::nullopt, std::nullopt},  // beyond int
      {"99999999999999999999", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {" 5", std::nullopt, 5},
      {"5 \t\r\n", std::nullopt, 5},
      {"+5", std::nullopt, 5},
      {" +5 ", std::nullopt, 5},
      {"+-5", std::nullopt, std::nullopt},
      {"++5", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"5x", std::nullopt, std::nullopt},
      {"5 5", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"１", std::nullopt, std::nullopt},  // a full-width digit
  };
  for (const Case& c : cases) {
    // The text is printed in quotes since some cases differ just in their blanks.
    EXPECT_EQ(ParseInt<int>(c.text), c.stored) << '"' << c.text << '"';
    EXPECT_EQ(ParseInt<int>(c.text, IntText::Typed), c.typed) << '"' << c.text << '"';
  }
}

// A value out of range gives nothing instead of wrapping: 256 does not become 0, nor -1 become
// 255, in eight unsigned bits.
TEST(IntText, TheRangeIsTheTypes) {
  EXPECT_EQ(ParseInt<std::int64_t>("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInt<std::int64_t>("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInt<std::uint8_t>("255"), 255);
  EXPECT_EQ(ParseInt<std::uint8_t>("256"), std::nullopt);
  EXPECT_EQ(ParseInt<std::uint8_t>("-1"), std::nullopt);
}

}  // namespace
