// A MessagePack document as plain values, so that code above the platform can read, build and log
// one without the serializer's headers. Records are mapped onto it by msgpack_record.h.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::msgpack {

using Bytes = std::vector<std::uint8_t>;

// The timestamp extension (type -1): seconds since 1970-01-01 00:00:00 UTC and the nanoseconds
// within that second.
struct Timestamp {
  // The calendar's years 1 to 9999: a time outside them is no date any clock here can hold.
  static constexpr std::int64_t kFirstDateSeconds = -62'135'596'800;  // 0001-01-01T00:00:00Z
  static constexpr std::int64_t kLastDateSeconds = 253'402'300'799;   // 9999-12-31T23:59:59Z

  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
  auto operator<=>(const Timestamp&) const = default;
};

// An extension of any other type, kept as its bytes.
struct Extension {
  std::int8_t type = 0;
  Bytes data;
  bool operator==(const Extension&) const = default;
};

// A failed decode, or a document that does not fit the record asked for.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  enum class Kind { Nil, Bool, Int, UInt, Float, Double, String, Binary, Array, Map, Timestamp, Extension };
  using Array = std::vector<Value>;
  using Map = std::vector<std::pair<Value, Value>>;  // in document order

  Value() = default;  // nil
  Value(std::nullptr_t) {}
  Value(bool value) : data_(value) {}
  // Every integer that fits in 64 signed bits is an Int; only larger ones are a UInt.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (value > static_cast<std::uint64_t>(INT64_MAX)) {
        data_ = static_cast<std::uint64_t>(value);
        return;
      }
    }
    data_ = static_cast<std::int64_t>(value);
  }
  Value(float value) : data_(value) {}
  Value(double value) : data_(value) {}
  Value(std::string value) : data_(std::move(value)) {}
  Value(std::string_view value) : data_(std::string(value)) {}
  Value(const char* value) : data_(std::string(value)) {}
  Value(Bytes value) : data_(std::move(value)) {}
  Value(Array value) : data_(std::move(value)) {}
  Value(Map value) : data_(std::move(value)) {}
  Value(Timestamp value) : data_(value) {}
  Value(Extension value) : data_(std::move(value)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool IsNil() const { return kind() == Kind::Nil; }
  std::optional<bool> Bool() const;
  // An integer of either kind whose value fits.
  std::optional<std::int64_t> Int() const;
  std::optional<std::uint64_t> UInt() const;
  // A float, a double or an integer.
  std::optional<double> Number() const;
  const std::string* Text() const { return std::get_if<std::string>(&data_); }
  const Bytes* Binary() const { return std::get_if<Bytes>(&data_); }
  const Array* Items() const { return std::get_if<Array>(&data_); }
  Array* Items() { return std::get_if<Array>(&data_); }
  const Map* Entries() const { return std::get_if<Map>(&data_); }
  Map* Entries() { return std::get_if<Map>(&data_); }
  std::optional<Timestamp> Time() const;
  const Extension* Ext() const { return std::get_if<Extension>(&data_); }

  // The kind in words, for error texts: "nil", "an integer", "a map", ...
  std::string_view KindName() const;

  // Calls visitor with what the value holds: std::monostate for nil, else bool, std::int64_t,
  // std::uint64_t, float, double, std::string, Bytes, Array, Map, Timestamp or Extension.
  template <class Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit(std::forward<Visitor>(visitor), data_);
  }

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, Bytes, Array,
               Map, Timestamp, Extension>
      data_;
};

// What a decode accepts; a document beyond them fails before anything large is made.
struct Limits {
  std::size_t maxBytes = 8u << 20;  // the whole document
  std::size_t maxDepth = 64;        // arrays and maps inside each other
  std::size_t maxItems = 1u << 20;  // elements of one array, entries of one map
};

// One whole document; nothing may follow it. Throws Error.
Value Decode(std::span<const std::uint8_t> bytes, const Limits& limits = {});
Value Decode(std::string_view bytes, const Limits& limits = {});

// Integers in their smallest form, timestamps in the smallest of their three sizes.
Bytes Encode(const Value& value);

// One line of JSON for the log: binary data as arrays of byte values, timestamps as UTC text.
std::string ToJson(const Value& value);

// A JSON document as a value: objects become maps keyed by text, numbers integers where they are
// whole and fit. The limits apply as to a decode. Throws Error.
Value FromJson(std::string_view text, const Limits& limits = {});

}  // namespace platform::msgpack
