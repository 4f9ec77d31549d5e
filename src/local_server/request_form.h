// The fields of one request, read strictly: a field that is missing, malformed or longer than its
// limit ends the request with a 4xx before anything is changed.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace local_server {

// Ends a request with an HTTP status and a short reason.
class Refusal : public std::runtime_error {
 public:
  Refusal(int status, const std::string& reason) : std::runtime_error(reason), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;

class RequestForm {
 public:
  // An application/x-www-form-urlencoded body. Throws Refusal for a broken escape or a field named twice.
  static RequestForm Parse(std::string_view body);

  // A text of at most maxBytes bytes of UTF-8.
  const std::string& Text(const std::string& name, std::size_t maxBytes) const;
  // A decimal integer within [min, max].
  int Int(const std::string& name, int min, int max) const;

 private:
  std::map<std::string, std::string, std::less<>> fields_;
};

// The length as UTF-16 code units, which is how the game counts a password's characters.
std::size_t Utf16Length(std::string_view utf8);
bool IsUtf8(std::string_view text);

}  // namespace local_server
