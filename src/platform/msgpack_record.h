// The one codec of every message record. A record lists its fields once, in key order:
//
//   struct UserMpo {
//     std::optional<std::string> generate_id, public_id;
//     std::optional<SaveDataMpo> save_data;
//     static constexpr auto Fields() {
//       return std::make_tuple(&UserMpo::generate_id, &UserMpo::public_id, &UserMpo::save_data);
//     }
//   };
//
// On the wire a record is an array whose element i is the field listed i-th (msgpack::kUnused holds
// a key without a field: written as nil, skipped when read). Reading starts every listed field at its
// type's zero, whatever the record's own initialisers say; elements beyond the list are skipped; an
// element of the wrong kind fails the whole read. A nil record reads as a default record, or as
// nothing through std::optional.
//
// Field types: bool, int (32 bits), std::int64_t, float, double, std::string (nil reads as empty),
// Time (the timestamp extension), Value (taken as it is), records, std::vector and std::optional of these.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/msgpack_value.h"

namespace platform::msgpack {

struct Unused {};
inline constexpr Unused kUnused{};

// A UTC time in 100-nanosecond ticks since 0001-01-01 00:00:00, the same count as engine::clock.
// Tick 0, the earliest time, is what an absent element reads as.
struct Time {
  std::int64_t ticks = 0;
  auto operator<=>(const Time&) const = default;
};

// The last time a Time can name, 9999-12-31 23:59:59.9999999; the first is tick 0.
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

namespace detail {
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
inline constexpr std::int64_t kUnixEpochSeconds = kUnixEpochTicks / kTicksPerSecond;
}  // namespace detail

inline Timestamp ToTimestamp(Time time) {
  // Divided first, so that no tick count overflows on the way.
  std::int64_t seconds = time.ticks / detail::kTicksPerSecond - detail::kUnixEpochSeconds;
  std::int64_t rest = time.ticks % detail::kTicksPerSecond;
  if (rest < 0) {
    rest += detail::kTicksPerSecond;
    --seconds;
  }
  return {seconds, static_cast<std::uint32_t>(rest * 100)};
}

// Nanoseconds below the tick are dropped. None for a stamp before year 1 or after year 9999, which
// no tick count names.
inline std::optional<Time> FromTimestamp(Timestamp stamp) {
  static_assert(Timestamp::kFirstDateSeconds == -detail::kUnixEpochSeconds);
  static_assert(Timestamp::kLastDateSeconds ==
                kMaxTicks / detail::kTicksPerSecond - detail::kUnixEpochSeconds);
  if (stamp.seconds < Timestamp::kFirstDateSeconds || stamp.seconds > Timestamp::kLastDateSeconds)
    return std::nullopt;
  return Time{detail::kUnixEpochTicks + stamp.seconds * detail::kTicksPerSecond + stamp.nanoseconds / 100};
}

template <class T>
concept Record = requires { T::Fields(); };

template <class T>
struct Codec;

template <class T>
T Read(const Value& value) {
  return Codec<T>::Read(value);
}

template <class T>
Value Write(const T& value) {
  return Codec<T>::Write(value);
}

// Bytes straight to a record, and back. Throw Error.
template <class T>
T DecodeAs(std::string_view bytes, const Limits& limits = {}) {
  return Read<T>(Decode(bytes, limits));
}

template <class T>
Bytes EncodeAs(const T& value) {
  return Encode(Write(value));
}

namespace detail {

[[noreturn]] inline void Mismatch(std::string_view wanted, const Value& found) {
  throw Error("expected " + std::string(wanted) + ", found " + std::string(found.KindName()));
}

template <class R, class F>
F FieldTypeOf(F R::*);

template <class R, std::size_t... I>
R ReadFields(const Value::Array& items, std::index_sequence<I...>) {
  R record{};
  constexpr auto fields = R::Fields();
  auto read = [&]<std::size_t K>(std::integral_constant<std::size_t, K>) {
    constexpr auto field = std::get<K>(fields);
    if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(field)>, Unused>) {
      using F = decltype(FieldTypeOf(field));
      if (K >= items.size()) {
        record.*field = F{};
        return;
      }
      try {
        record.*field = Codec<F>::Read(items[K]);
      } catch (const Error& e) {
        throw Error("element " + std::to_string(K) + ": " + e.what());
      }
    }
  };
  (read(std::integral_constant<std::size_t, I>{}), ...);
  return record;
}

template <class R, std::size_t... I>
Value WriteFields(const R& record, std::index_sequence<I...>) {
  constexpr auto fields = R::Fields();
  auto write = [&](auto field) -> Value {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Unused>)
      return Value();
    else
      return Codec<decltype(FieldTypeOf(field))>::Write(record.*field);
  };
  return Value(Value::Array{write(std::get<I>(fields))...});
}

template <class I>
struct IntegerCodec {
  static I Read(const Value& value) {
    if (auto i = value.Int()) {
      if (*i >= std::numeric_limits<I>::min() && *i <= std::numeric_limits<I>::max())
        return static_cast<I>(*i);
      throw Error("the integer " + std::to_string(*i) + " does not fit its field");
    }
    if (auto u = value.UInt()) throw Error("the integer " + std::to_string(*u) + " does not fit its field");
    Mismatch("an integer", value);
  }
  static Value Write(I value) { return Value(value); }
};

template <class F>
struct FloatCodec {
  static F Read(const Value& value) {
    if (auto n = value.Number()) return static_cast<F>(*n);
    Mismatch("a number", value);
  }
  static Value Write(F value) { return Value(value); }
};

}  // namespace detail

template <>
struct Codec<bool> {
  static bool Read(const Value& value) {
    if (auto b = value.Bool()) return *b;
    detail::Mismatch("true or false", value);
  }
  static Value Write(bool value) { return Value(value); }
};

template <>
struct Codec<int> : detail::IntegerCodec<int> {};
template <>
struct Codec<std::int64_t> : detail::IntegerCodec<std::int64_t> {};
template <>
struct Codec<float> : detail::FloatCodec<float> {};
template <>
struct Codec<double> : detail::FloatCodec<double> {};

template <>
struct Codec<std::string> {
  static std::string Read(const Value& value) {
    if (const std::string* text = value.Text()) return *text;
    if (value.IsNil()) return {};
    detail::Mismatch("a string", value);
  }
  static Value Write(const std::string& value) { return Value(value); }
};

template <>
struct Codec<Time> {
  static Time Read(const Value& value) {
    if (auto stamp = value.Time()) {
      if (auto time = FromTimestamp(*stamp)) return *time;
      throw Error("a timestamp outside the years 1 to 9999");
    }
    detail::Mismatch("a timestamp", value);
  }
  static Value Write(Time value) { return Value(ToTimestamp(value)); }
};

template <>
struct Codec<Value> {
  static Value Read(const Value& value) { return value; }
  static Value Write(const Value& value) { return value; }
};

template <class T>
struct Codec<std::optional<T>> {
  static std::optional<T> Read(const Value& value) {
    if (value.IsNil()) return std::nullopt;
    return Codec<T>::Read(value);
  }
  static Value Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Value(); }
};

template <class T>
struct Codec<std::vector<T>> {
  static std::vector<T> Read(const Value& value) {
    if (value.IsNil()) return {};
    const Value::Array* items = value.Items();
    if (!items) detail::Mismatch("an array", value);
    std::vector<T> list;
    list.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
      try {
        list.push_back(Codec<T>::Read((*items)[i]));
      } catch (const Error& e) {
        throw Error("item " + std::to_string(i) + ": " + e.what());
      }
    }
    return list;
  }
  static Value Write(const std::vector<T>& list) {
    Value::Array items;
    items.reserve(list.size());
    for (const T& item : list) items.push_back(Codec<T>::Write(item));
    return Value(std::move(items));
  }
};

template <Record R>
struct Codec<R> {
  static constexpr std::size_t kKeys = std::tuple_size_v<decltype(R::Fields())>;

  static R Read(const Value& value) {
    if (value.IsNil()) return R{};
    const Value::Array* items = value.Items();
    if (!items) detail::Mismatch("an array", value);
    return detail::ReadFields<R>(*items, std::make_index_sequence<kKeys>{});
  }
  static Value Write(const R& record) {
    return detail::WriteFields(record, std::make_index_sequence<kKeys>{});
  }
};

}  // namespace platform::msgpack
