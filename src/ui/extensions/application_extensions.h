// Facts about the running app that screens compare: dotted version texts.
#pragma once

#include <string_view>

struct ApplicationExtensions {
  static constexpr int kNewer = 1;
  static constexpr int kEqual = 0;
  static constexpr int kOlder = -1;
  static constexpr int kUnreadable = -2;

  // Whether target names a newer version than compare, number by number from the left. A part
  // that is read and is no 32-bit decimal integer gives kUnreadable; when the shared parts are
  // equal, the text with more parts is the newer one (1.2 is older than 1.2.0).
  static int CompareVersion(std::string_view target, std::string_view compare);
};
