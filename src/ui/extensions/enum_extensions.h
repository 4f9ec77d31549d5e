// The description text of an enumeration value, for enumerations that list their members.
//
// An enumeration takes part by declaring, next to itself, a function found by argument lookup:
//   constexpr auto EnumMembers(Fruit) {
//     return std::array{EnumMember<Fruit>{Fruit::Apple, "Apple", "a red fruit"}, ...};
//   }
// A member with an empty description is described by its name.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
  std::string_view description;
};

struct EnumExtensions {
  template <class E>
    requires std::is_enum_v<E>
  static std::string GetDescription(E value) {
    for (const auto& member : EnumMembers(E{}))
      if (member.value == value)
        return std::string(member.description.empty() ? member.name : member.description);
    // A value that names no member reads as its number.
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }
};
