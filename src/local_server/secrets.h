// The local server's random ids and its password hashes.
#pragma once

#include <string>
#include <string_view>

namespace local_server {

// Sets up the random source and the hash; false when they cannot be used.
bool InitSecrets();

// The private id: 128 random bits as 32 hexadecimal digits.
std::string NewGenerateId();
// The public id: 10 random digits, never starting with 0.
std::string NewPublicId();
// The transfer id: 10 characters a player copies by hand without mistaking one for another (no 0,
// O, 1 or I), upper-case letters and digits.
std::string NewTakeoverId();
// A transfer id as typed, in the form the server keeps: letters upper-cased.
std::string NormalTakeoverId(std::string_view typed);

// A slow salted hash, the only form in which a password is kept.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);
// Costs what a verification costs, for a transfer id that does not exist.
void VerifyNothing(std::string_view password);

}  // namespace local_server
