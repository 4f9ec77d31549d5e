// Fills the numbered places of a text ("{0} coins") with values: the one way the game puts
// numbers and names into its texts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using FormatArg = std::variant<std::int64_t, double, std::string_view>;

// "{0}", "{1}", ... take the values in order; "{{" and "}}" are braces. A text that is not a valid
// pattern, or asks for more values than it is given, is logged once and returned as it stands.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

// A whole number with at least two digits, zero-padded after its sign: 5 is "05", -5 is "-05", 123
// stays "123". Clock parts and numbered picture names are written this way.
std::string TwoDigits(std::int64_t value);

}  // namespace engine
