/*
 * Makes the ids and password hashes with libsodium. InitSecrets has to succeed first, as
 * LocalServer::Start sees to. The ids are only drawn here; whether one is already in use is for
 * the caller to ask the store.
 */
#include "local_server/secrets.h"

#include <sodium.h>

#include <array>
#include <cctype>
#include <stdexcept>

namespace local_server {
namespace {

constexpr std::size_t kGenerateIdBytes = 16;
constexpr int kPublicIdDigits = 10;
constexpr int kTakeoverIdLength = 10;
constexpr std::string_view kHandCopyAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::uint32_t kDecimalDigits = 10;

}  // namespace

bool InitSecrets() { return sodium_init() >= 0; }

std::string NewGenerateId() {
  std::array<unsigned char, kGenerateIdBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::string id;
  // Each byte gives two digits, high half first: 0xA7 becomes "a7".
  for (unsigned char b : bytes) {
    id += kHexDigits[b >> 4];
    id += kHexDigits[b & 0xF];
  }
  return id;
}

std::string NewPublicId() {
  // The first digit is '1' plus 0 to 8, so it is never 0; the other nine may be any digit.
  std::string id(1, static_cast<char>('1' + randombytes_uniform(kDecimalDigits - 1)));
  for (int i = 1; i < kPublicIdDigits; ++i)
    id += static_cast<char>('0' + randombytes_uniform(kDecimalDigits));
  return id;
}

std::string NewTakeoverId() {
  std::string id;
  for (int i = 0; i < kTakeoverIdLength; ++i)
    id += kHandCopyAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kHandCopyAlphabet.size()))];
  return id;
}

std::string NormalTakeoverId(std::string_view typed) {
  std::string id(typed);
  // The cast to unsigned char is needed because toupper is undefined for negative values.
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

std::string HashPassword(std::string_view password) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("a password could not be hashed: out of memory");
  // The buffer holds zero-terminated text with the salt and cost settings in it, so VerifyPassword
  // needs nothing else stored.
  return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void VerifyNothing(std::string_view password) {
  // Hashed once, on the first call, and kept; the result of the check below is dropped on purpose.
  static const std::string kStandIn = HashPassword("no account has this password");
  VerifyPassword(kStandIn, password);
}

}  // namespace local_server
