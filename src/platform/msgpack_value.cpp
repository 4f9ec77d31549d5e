/*
 * Turns MessagePack bytes into a Value tree and back, and the same tree into JSON text and back.
 * Decode checks the size, then lets the msgpack parser drive a Builder, whose callbacks fill the
 * tree in place through a stack of open containers and stop the parse once a limit is passed.
 * Encode walks the tree recursively and packs it into a buffer. ToJson and FromJson go through a
 * nlohmann tree in between. Malformed input and passed limits are reported as Error.
 */
#include "platform/msgpack_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

namespace platform::msgpack {
namespace {

constexpr std::int8_t kTimestampType = -1;
constexpr std::uint32_t kNanosPerSecond = 1'000'000'000;

// Shifts the bytes in from the most significant down: 01 02 gives 0x0102, or 258. The cast to an
// unsigned byte matters where char is signed, since 0xff would otherwise widen to all ones and
// overwrite the bytes already read. count may be at most 8.
std::uint64_t BigEndian(const char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

// The length alone selects the layout: 4 bytes hold unsigned seconds, 8 bytes pack both numbers
// into one word, and 12 bytes hold the nanoseconds followed by signed seconds. Only the last can
// name a time before 1970.
Timestamp ReadTimestamp(const char* data, std::uint32_t size) {
  Timestamp time;
  switch (size) {
    case 4:
      time.seconds = static_cast<std::int64_t>(BigEndian(data, 4));
      break;
    case 8: {
      std::uint64_t both = BigEndian(data, 8);
      // The top 30 bits are the nanoseconds and the low 34 bits the seconds, so a word of (5 <<
      // 34) | 7 reads as 7 s and 5 ns.
      time.nanoseconds = static_cast<std::uint32_t>(both >> 34);
      time.seconds = static_cast<std::int64_t>(both & ((std::uint64_t{1} << 34) - 1));
      break;
    }
    case 12:
      time.nanoseconds = static_cast<std::uint32_t>(BigEndian(data, 4));
      time.seconds = static_cast<std::int64_t>(BigEndian(data + 4, 8));
      break;
    default:
      throw Error(fmt::format("a timestamp of {} bytes", size));
  }
  // Thirty bits reach 1,073,741,823 and the 12-byte form has a full 32, so either can carry a
  // count that is no fraction of a second.
  if (time.nanoseconds >= kNanosPerSecond) throw Error("a timestamp with more than a second of nanoseconds");
  return time;
}

// Builds the document while the parser walks it, and enforces the limits as it goes.
class Builder : public ::msgpack::null_visitor {
 public:
  // limits is held by reference and must outlive the builder; size is the length of the whole
  // document, against which Open weighs the claimed elements.
  Builder(const Limits& limits, std::size_t size) : limits_(limits), size_(size) {}

  // Complete only when the parse succeeds; after a failure it may hold the part built so far.
  Value root;
  std::string error;

  bool visit_nil() { return Place(Value()); }
  bool visit_boolean(bool v) { return Place(Value(v)); }
  bool visit_positive_integer(std::uint64_t v) { return Place(Value(v)); }
  bool visit_negative_integer(std::int64_t v) { return Place(Value(v)); }
  bool visit_float32(float v) { return Place(Value(v)); }
  bool visit_float64(double v) { return Place(Value(v)); }
  bool visit_str(const char* v, std::uint32_t size) { return Place(Value(std::string(v, size))); }
  bool visit_bin(const char* v, std::uint32_t size) {
    return Place(Value(
        Bytes(reinterpret_cast<const std::uint8_t*>(v), reinterpret_cast<const std::uint8_t*>(v) + size)));
  }
  // The parser's size includes the type byte at v[0], so the data is size - 1 bytes from v + 1: a
  // 4-byte timestamp arrives here with size 5.
  bool visit_ext(const char* v, std::uint32_t size) {
    auto type = static_cast<std::int8_t>(v[0]);
    if (type == kTimestampType) {
      try {
        return Place(Value(ReadTimestamp(v + 1, size - 1)));
      } catch (const Error& e) {
        // Reported through Fail, so that a bad timestamp stops the parse and reaches Decode's
        // caller the same way a passed limit does.
        return Fail(e.what());
      }
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(v + 1);
    return Place(Value(Extension{type, Bytes(data, data + size - 1)}));
  }
  bool start_array(std::uint32_t count) { return Open(Value(Value::Array{}), count, count); }
  // An entry is a key and a value, so a map of 3 entries claims 6 elements, while the item limit
  // still counts it as 3.
  bool start_map(std::uint32_t count) { return Open(Value(Value::Map{}), count, std::uint64_t{count} * 2); }
  bool end_array() { return Close(); }
  bool end_map() { return Close(); }
  // The parser announces each key and each value before visiting it; the flag set here tells Slot
  // which half of the entry comes next. It belongs to the container, so it survives a key that is
  // itself an array or a map.
  bool start_map_key() {
    open_.back().key = true;
    return true;
  }
  bool start_map_value() {
    open_.back().key = false;
    return true;
  }
  void parse_error(std::size_t, std::size_t at) {
    // Fills only an empty error, so that a reason already given by Fail is kept.
    if (error.empty()) error = fmt::format("malformed at byte {}", at);
  }
  void insufficient_bytes(std::size_t, std::size_t) {
    if (error.empty()) error = "the document is cut short";
  }

 private:
  // An array or map whose elements are still arriving. value points into the tree itself, and
  // stays valid because only the innermost open container grows: the vector that holds an open
  // container gets no new element until that one is closed.
  struct Container {
    Value* value;
    bool key = false;
  };

  bool Fail(std::string why) {
    error = std::move(why);
    return false;
  }

  // Finds where the next value goes: the root when nothing is open, a new last element of an
  // array, or one half of a map entry. A key appends the entry and the value completes it, so each
  // call for a key or an array item adds an element and must be made once per value.
  Value* Slot() {
    if (open_.empty()) return &root;
    Container& top = open_.back();
    if (Value::Array* items = top.value->Items()) return &items->emplace_back();
    Value::Map& entries = *top.value->Entries();
    if (top.key) return &entries.emplace_back().first;
    return &entries.back().second;
  }

  bool Place(Value value) {
    *Slot() = std::move(value);
    return true;
  }

  // Every element takes at least one byte, so a document that claims more elements than it has
  // bytes is refused before any of them is made.
  bool Open(Value container, std::uint32_t count, std::uint64_t elements) {
    // open_ holds the containers around this one, so with maxDepth 64 the 64th level opens and the
    // 65th is refused.
    if (open_.size() >= limits_.maxDepth) return Fail(fmt::format("nested deeper than {}", limits_.maxDepth));
    if (count > limits_.maxItems) return Fail(fmt::format("a container of {} elements", count));
    // The sum runs over the whole document, so nested containers can't each claim its full length.
    // The 5 bytes dd 00 10 00 00 announce an array of 1,048,576 elements, which the default
    // maxItems lets through, but 1,048,576 is more than 5 and the parse stops here.
    claimed_ += elements;
    if (claimed_ > size_) return Fail(fmt::format("{} elements claimed in {} bytes", claimed_, size_));
    Value* slot = Slot();
    *slot = std::move(container);
    // Pushed only after the container sits in its slot, since the elements that follow are added
    // through this pointer.
    open_.push_back({slot});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  const Limits& limits_;
  std::size_t size_;
  // 64 bits wide, as the doubled count of a single map can already pass 32 bits.
  std::uint64_t claimed_ = 0;
  std::vector<Container> open_;
};

using Packer = ::msgpack::packer<::msgpack::sbuffer>;

// Picks the shortest layout that loses nothing; ReadTimestamp is its inverse.
void PackTimestamp(Packer& out, Timestamp time) {
  char body[12];
  auto put = [&body](int at, std::uint64_t value, int count) {
    // Fills from the last byte back, taking the low byte each time, which gives big-endian order:
    // 0x0102 in 4 bytes is 00 00 01 02.
    for (int i = count - 1; i >= 0; --i, value >>= 8) body[at + i] = static_cast<char>(value & 0xff);
  };
  // True for 0 to 17,179,869,183 seconds, what 34 bits can hold. The sign is tested first, so a
  // time before 1970 goes to the 12-byte form.
  if (time.seconds >= 0 && (time.seconds >> 34) == 0) {
    // 4,294,967,295 s with no nanoseconds still takes 4 bytes; one second more, or a single
    // nanosecond, takes 8.
    if (time.nanoseconds == 0 && time.seconds <= 0xffffffffLL) {
      put(0, static_cast<std::uint64_t>(time.seconds), 4);
      out.pack_ext(4, kTimestampType).pack_ext_body(body, 4);
    } else {
      put(0, (std::uint64_t{time.nanoseconds} << 34) | static_cast<std::uint64_t>(time.seconds), 8);
      out.pack_ext(8, kTimestampType).pack_ext_body(body, 8);
    }
    return;
  }
  put(0, time.nanoseconds, 4);
  // The cast keeps the two's complement bits of negative seconds, and reading casts them back: -1
  // travels as eight ff bytes.
  put(4, static_cast<std::uint64_t>(time.seconds), 8);
  out.pack_ext(12, kTimestampType).pack_ext_body(body, 12);
}

// Joins several lambdas into one visitor, with the overload chosen by the type the value holds. A
// generic lambda among them takes just the types that no other names.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

// Strings, binary data, arrays, maps and extensions are written as a header with the count or
// size, then the content. The number of items packed after a header must match it, or a reader
// would take the following values for part of the container.
void Pack(Packer& out, const Value& value) {
  value.Visit(Overloaded{
      [&](std::monostate) { out.pack_nil(); },
      [&](bool b) { b ? out.pack_true() : out.pack_false(); },
      [&](std::int64_t i) { out.pack_int64(i); },
      [&](std::uint64_t u) { out.pack_uint64(u); },
      [&](float f) { out.pack_float(f); },
      [&](double d) { out.pack_double(d); },
      [&](const std::string& text) {
        out.pack_str(static_cast<std::uint32_t>(text.size())).pack_str_body(text.data(), text.size());
      },
      [&](const Bytes& bytes) {
        out.pack_bin(static_cast<std::uint32_t>(bytes.size()))
            .pack_bin_body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      },
      [&](const Value::Array& items) {
        out.pack_array(static_cast<std::uint32_t>(items.size()));
        for (const Value& item : items) Pack(out, item);
      },
      [&](const Value::Map& entries) {
        out.pack_map(static_cast<std::uint32_t>(entries.size()));
        // Entries go out in the order they are held, and repeated keys are written as they stand.
        for (const auto& [key, item] : entries) {
          Pack(out, key);
          Pack(out, item);
        }
      },
      [&](Timestamp time) { PackTimestamp(out, time); },
      [&](const Extension& ext) {
        out.pack_ext(ext.data.size(), ext.type)
            .pack_ext_body(reinterpret_cast<const char*>(ext.data.data()), ext.data.size());
      },
  });
}

std::string UtcText(Timestamp time) {
  using namespace std::chrono;
  // Beyond these years the calendar's own counts would overflow: such a stamp is written as its numbers.
  if (time.seconds < Timestamp::kFirstDateSeconds || time.seconds > Timestamp::kLastDateSeconds)
    return fmt::format("{} s {} ns from 1970-01-01T00:00:00Z", time.seconds, time.nanoseconds);
  sys_seconds at{seconds(time.seconds)};
  // floor, unlike a plain cast, rounds towards the past, so the time of day is never negative: -1
  // s falls on 1969-12-31 and reads 23:59:59.
  sys_days day = floor<days>(at);
  year_month_day date(day);
  hh_mm_ss clock(at - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:09}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     time.nanoseconds);
}

// Builds the JSON tree bottom up. Booleans, numbers, strings and binary data fall to the last
// lambda, where nlohmann's own conversions apply; a byte vector becomes an array of numbers.
nlohmann::json ToJsonTree(const Value& value) {
  return value.Visit(Overloaded{
      [](std::monostate) -> nlohmann::json { return nullptr; },
      [](const Value::Array& items) -> nlohmann::json {
        nlohmann::json list = nlohmann::json::array();
        for (const Value& item : items) list.push_back(ToJsonTree(item));
        return list;
      },
      [](const Value::Map& entries) -> nlohmann::json {
        // A key that is an array or a map can't be a member's name: written as text inside text, each
        // level would escape the one below again, and a few hundred bytes from a server would fill
        // the memory. Such a map is written as its [key, value] pairs.
        bool named = std::all_of(entries.begin(), entries.end(), [](const auto& entry) {
          Value::Kind kind = entry.first.kind();
          return kind != Value::Kind::Array && kind != Value::Kind::Map;
        });
        if (!named) {
          nlohmann::json pairs = nlohmann::json::array();
          for (const auto& [key, item] : entries) pairs.push_back({ToJsonTree(key), ToJsonTree(item)});
          return pairs;
        }
        // Text keys are used as they are and other keys as their JSON text, so the integer 1 and
        // the text "1" name the same member and the later entry replaces the earlier. The members
        // come out sorted by name, not in document order.
        nlohmann::json members = nlohmann::json::object();
        for (const auto& [key, item] : entries)
          members[key.Text() ? *key.Text() : ToJson(key)] = ToJsonTree(item);
        return members;
      },
      [](Timestamp time) -> nlohmann::json { return UtcText(time); },
      [](const Extension& ext) -> nlohmann::json { return {{"ext", ext.type}, {"data", ext.data}}; },
      [](const auto& plain) -> nlohmann::json { return plain; },
  });
}

// Recursion is bounded by the depth check FromJson makes while parsing, so only the container
// sizes are checked here.
Value FromJsonTree(const nlohmann::json& json, const Limits& limits) {
  switch (json.type()) {
    case nlohmann::json::value_t::boolean:
      return Value(json.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return Value(json.get<std::int64_t>());
    // nlohmann reads whole numbers without a minus sign as unsigned; Value's constructor then
    // stores 5 as an Int and keeps UInt for those above the signed range.
    case nlohmann::json::value_t::number_unsigned:
      return Value(json.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return Value(json.get<double>());
    case nlohmann::json::value_t::string:
      return Value(json.get<std::string>());
    case nlohmann::json::value_t::array: {
      if (json.size() > limits.maxItems) throw Error(fmt::format("a container of {} elements", json.size()));
      Value::Array items;
      items.reserve(json.size());
      for (const auto& item : json) items.push_back(FromJsonTree(item, limits));
      return Value(std::move(items));
    }
    case nlohmann::json::value_t::object: {
      if (json.size() > limits.maxItems) throw Error(fmt::format("a container of {} elements", json.size()));
      // nlohmann keeps an object's members sorted by name, so the entries follow that order and
      // not the order of the text.
      Value::Map entries;
      entries.reserve(json.size());
      for (const auto& [key, item] : json.items())
        entries.emplace_back(Value(key), FromJsonTree(item, limits));
      return Value(std::move(entries));
    }
    // JSON null ends up here and becomes nil.
    default:
      return Value();
  }
}

}  // namespace

std::optional<bool> Value::Bool() const {
  if (const bool* b = std::get_if<bool>(&data_)) return *b;
  return std::nullopt;
}

std::optional<std::int64_t> Value::Int() const {
  if (const std::int64_t* i = std::get_if<std::int64_t>(&data_)) return *i;
  return std::nullopt;  // a UInt never fits: it holds only values beyond the signed range
}

// Accepts a non-negative Int as well, since small unsigned numbers are stored that way: 7 is
// returned and -1 gives nothing.
std::optional<std::uint64_t> Value::UInt() const {
  if (const std::uint64_t* u = std::get_if<std::uint64_t>(&data_)) return *u;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&data_); i && *i >= 0)
    return static_cast<std::uint64_t>(*i);
  return std::nullopt;
}

// Integers beyond 2^53 may be rounded, as a double can't hold each of them: 9,007,199,254,740,993
// comes back as 9,007,199,254,740,992.
std::optional<double> Value::Number() const {
  if (const float* f = std::get_if<float>(&data_)) return *f;
  if (const double* d = std::get_if<double>(&data_)) return *d;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
  if (const std::uint64_t* u = std::get_if<std::uint64_t>(&data_)) return static_cast<double>(*u);
  return std::nullopt;
}

std::optional<Timestamp> Value::Time() const {
  if (const Timestamp* t = std::get_if<Timestamp>(&data_)) return *t;
  return std::nullopt;
}

// The words carry their article so that they fit straight into a sentence such as "expected a
// string, found an integer". Both integer kinds read alike, as do both float kinds.
std::string_view Value::KindName() const {
  switch (kind()) {
    case Kind::Nil:
      return "nil";
    case Kind::Bool:
      return "a boolean";
    case Kind::Int:
    case Kind::UInt:
      return "an integer";
    case Kind::Float:
    case Kind::Double:
      return "a float";
    case Kind::String:
      return "a string";
    case Kind::Binary:
      return "binary data";
    case Kind::Array:
      return "an array";
    case Kind::Map:
      return "a map";
    case Kind::Timestamp:
      return "a timestamp";
    case Kind::Extension:
      return "an extension";
  }
  return "?";
}

Value Decode(std::span<const std::uint8_t> bytes, const Limits& limits) {
  if (bytes.empty()) throw Error("an empty document");
  if (bytes.size() > limits.maxBytes)
    throw Error(fmt::format("a document of {} bytes, more than {}", bytes.size(), limits.maxBytes));
  Builder builder(limits, bytes.size());
  std::size_t offset = 0;
  auto result = ::msgpack::detail::parse_imp(reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                             offset, builder);
  switch (result) {
    case ::msgpack::PARSE_SUCCESS:
      // root is a member, so without the move the whole tree would be copied.
      return std::move(builder.root);
    case ::msgpack::PARSE_EXTRA_BYTES:
      throw Error(fmt::format("{} bytes after the end of the document", bytes.size() - offset));
    case ::msgpack::PARSE_CONTINUE:
      throw Error("the document is cut short");
    // A callback that returned false lands here with its reason in error, as does malformed input.
    default:
      throw Error(builder.error.empty() ? "malformed" : builder.error);
  }
}

Value Decode(std::string_view bytes, const Limits& limits) {
  return Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), limits);
}

Bytes Encode(const Value& value) {
  ::msgpack::sbuffer buffer;
  Packer packer(buffer);
  Pack(packer, value);
  const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
  // Copied out because the buffer frees its memory when this function returns.
  return Bytes(data, data + buffer.size());
}

std::string ToJson(const Value& value) {
  // A MessagePack string need not be valid UTF-8; with the replace handler a bad byte becomes the
  // replacement character, where the default handler would throw.
  return ToJsonTree(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Value FromJson(std::string_view text, const Limits& limits) {
  if (text.size() > limits.maxBytes) throw Error(fmt::format("a document of {} bytes", text.size()));
  // The depth is checked while parsing, before a deep document is built.
  auto depth = [&limits](int level, nlohmann::json::parse_event_t event, nlohmann::json&) {
    bool opens = event == nlohmann::json::parse_event_t::array_start ||
                 event == nlohmann::json::parse_event_t::object_start;
    // level counts the containers already open.
    if (opens && static_cast<std::size_t>(level) >= limits.maxDepth)
      throw Error(fmt::format("nested deeper than {}", limits.maxDepth));
    return true;
  };
  nlohmann::json json;
  // The Error thrown by depth is not a nlohmann exception, so it passes this catch with its own
  // text; the parser's own errors are rewrapped, and callers have one type to handle.
  try {
    json = nlohmann::json::parse(text, depth);
  } catch (const nlohmann::json::exception& e) {
    throw Error(std::string("not JSON: ") + e.what());
  }
  return FromJsonTree(json, limits);
}

}  // namespace platform::msgpack
