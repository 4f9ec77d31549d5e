/*
 * Turns a form-encoded body into a map of unescaped fields and checks a field's content only when
 * a caller asks for it. Parse splits and unescapes, Text looks a field up and tests its size and
 * encoding, and Int goes through Text before it reads a number. A broken rule is thrown as a
 * Refusal with status 400, which LocalServer::Impl::Handle turns into the HTTP answer.
 */
#include "local_server/request_form.h"

#include "engine/core/int_text.h"

namespace local_server {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view part) {
  std::string text;
  text.reserve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    char c = part[i];
    if (c == '+') {
      text += ' ';
    } else if (c == '%') {
      // Both digits must lie inside the part. In "%41" the second is at index 2, below the size 3,
      // and 4 * 16 + 1 gives "A"; a cut "%4" leaves both at -1 and is refused.
      int high = i + 2 < part.size() ? HexDigit(part[i + 1]) : -1;
      int low = i + 2 < part.size() ? HexDigit(part[i + 2]) : -1;
      if (high < 0 || low < 0) throw Refusal(kBadRequest, "a broken escape in the form");
      text += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      text += c;
    }
  }
  return text;
}

// Bytes 0x80..0xBF that continue a multi-byte sequence.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte count of the sequence that lead starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they count as starting nothing.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
    auto second = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
      return false;
    i += length;
  }
  return true;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
    // A byte that starts no sequence counts as one unit; a step of 0 would loop for ever.
    if (length == 0) length = 1;
    // Four-byte sequences lie past U+FFFF and take a surrogate pair in UTF-16.
    units += length == 4 ? 2 : 1;
    i += length;
  }
  return units;
}

RequestForm RequestForm::Parse(std::string_view body) {
  RequestForm form;
  if (body.empty()) return form;
  // With <= a trailing "&" still yields a last, empty part: "a=1&" gives the field a and one with
  // an empty name. A second empty part is then refused as a duplicate.
  for (std::size_t start = 0; start <= body.size();) {
    std::size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view part = body.substr(start, end - start);
    std::size_t equals = part.find('=');
    std::string name = Unescape(part.substr(0, equals));
    std::string value = equals == std::string_view::npos ? std::string() : Unescape(part.substr(equals + 1));
    if (!form.fields_.emplace(std::move(name), std::move(value)).second)
      throw Refusal(kBadRequest, "a field is named twice");
    start = end + 1;
  }
  return form;
}

// The reference points into this form, so it must not outlive it.
const std::string& RequestForm::Text(const std::string& name, std::size_t maxBytes) const {
  auto it = fields_.find(name);
  if (it == fields_.end()) throw Refusal(kBadRequest, "the field " + name + " is missing");
  if (it->second.size() > maxBytes) throw Refusal(kBadRequest, "the field " + name + " is too long");
  if (!IsUtf8(it->second)) throw Refusal(kBadRequest, "the field " + name + " is no text");
  return it->second;
}

int RequestForm::Int(const std::string& name, int min, int max) const {
  // Eleven characters hold the longest int, "-2147483648".
  constexpr std::size_t kDigits = 11;
  const std::string& text = Text(name, kDigits);
  std::optional<int> value = engine::ParseInt<int>(text);
  if (!value || *value < min || *value > max)
    throw Refusal(kBadRequest, "the field " + name + " is not a number the server takes");
  return *value;
}

}  // namespace local_server
