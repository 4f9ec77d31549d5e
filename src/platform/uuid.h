// Version-4 UUIDs drawn from the engine's random source.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

struct Uuid {
  std::array<std::uint8_t, 16> bytes{};
  static Uuid NewV4();
  // Lower-case 8-4-4-4-12 text.
  std::string ToString() const;
  auto operator<=>(const Uuid&) const = default;
};

}  // namespace platform
