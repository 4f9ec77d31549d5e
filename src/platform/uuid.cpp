/*
 * Fills sixteen bytes from two 64-bit draws, stamps the version and variant bits, and prints them
 * as text.
 */
#include "platform/uuid.h"

#include "engine/core/random.h"

namespace platform {

Uuid Uuid::NewV4() {
  Uuid id;
  for (std::size_t i = 0; i < 16; i += 8) {
    std::uint64_t bits = engine::random::Bits();
    for (std::size_t j = 0; j < 8; ++j) id.bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
  }
  // The high half of byte 6 becomes 4: 0xab turns into 0x4b.
  id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0f) | 0x40);
  // The top two bits become 10: 0xff turns into 0xbf.
  id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3f) | 0x80);
  return id;
}

std::string Uuid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0xf]);
  }
  return text;
}

}  // namespace platform
