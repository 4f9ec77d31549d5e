#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

TEST(Format, FillsNumberedPlacesAndLeavesABrokenTextAsItStands) {
  EXPECT_EQ(engine::Format("{0} / {1}", {std::int64_t{3}, std::string_view("five")}), "3 / five");
  EXPECT_EQ(engine::Format("{1}{0}{{}}", {std::int64_t{1}, std::int64_t{2}}), "21{}");
  EXPECT_EQ(engine::Format("plain", {}), "plain");

  std::vector<std::string> warnings;
  int id = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  EXPECT_EQ(engine::Format("{0} and {1}", {std::int64_t{1}}), "{0} and {1}");
  EXPECT_EQ(engine::Format("{oops", {std::int64_t{1}}), "{oops");
  engine::log::RemoveListener(id);
  EXPECT_EQ(warnings.size(), 2u);
}

TEST(Format, TwoDigitsPadsAfterTheSignAndKeepsLongerNumbers) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, "00"},
               {5, "05"},
               {59, "59"},
               {100, "100"},
               {-5, "-05"},
               {-120, "-120"},
               {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
  for (const auto& c : cases) EXPECT_EQ(engine::TwoDigits(c.value), c.text) << c.value;
}

}  // namespace
