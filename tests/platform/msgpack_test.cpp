/*
 * Holds the MessagePack code to exact bytes and to its refusals. Hex turns encoded bytes into
 * readable text for comparison, and Raw builds input by hand, so the encoder and the decoder are
 * checked apart from each other. The small records below list their members in Fields(), and
 * EncodeAs and DecodeAs follow that list by position. The later tests feed malformed, oversized
 * and deeply nested documents and check the JSON dump and reader.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/msgpack_record.h"
#include "platform/msgpack_value.h"

namespace {

namespace mp = platform::msgpack;
using mp::Bytes;
using mp::Value;

std::string Hex(const Bytes& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    if (!text.empty()) text += ' ';
    text += kDigits[b >> 4];
    text += kDigits[b & 0xf];
  }
  return text;
}

// Takes ints so that one list can mix character literals with values above 127. Zero bytes are
// kept, where a C string would end at the first.
std::string Raw(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text.push_back(static_cast<char>(b));
  return text;
}

// Records shaped like the server's: a key without a field, a nested record, lists, a timestamp.
struct Entry {
  int spot = 0, type = 0, percent = 0;
  // The order here is the wire order: spot is element 0 of the array, type 1 and percent 2. Moving
  // a pointer changes the format; moving the member above does not.
  static constexpr auto Fields() { return std::make_tuple(&Entry::spot, &Entry::type, &Entry::percent); }
};

struct Table {
  std::optional<std::vector<std::optional<Entry>>> entries;
  int ver = 0;
  static constexpr auto Fields() { return std::make_tuple(&Table::entries, &Table::ver); }
};

struct Bonus {
  int flag = -1;  // a decoded record never keeps this
  mp::Time last;
  std::int64_t days = 0;
  static constexpr auto Fields() { return std::make_tuple(&Bonus::flag, &Bonus::last, &Bonus::days); }
};

struct Account {
  std::optional<std::string> id;
  bool active = false;
  std::optional<Table> table;
  static constexpr auto Fields() {
    // kUnused keeps element 0 occupied, so id stays at 1. It is written as nil, and what arrives
    // there is skipped.
    return std::make_tuple(mp::kUnused, &Account::id, &Account::active, &Account::table);
  }
};

TEST(MsgpackEncode, IntegersTakeTheirSmallestForm) {
  struct Case {
    std::int64_t value;
    const char* bytes;
  };
  // The cases sit on both sides of a size change: 127 is its own byte and 128 needs cc, -32 is e0
  // and -33 needs d0. Positive values take the unsigned forms, so 2^40 comes out under cf.
  for (const Case& c : std::initializer_list<Case>{{40, "28"},
                                                   {127, "7f"},
                                                   {128, "cc 80"},
                                                   {200, "cc c8"},
                                                   {256, "cd 01 00"},
                                                   {65536, "ce 00 01 00 00"},
                                                   {-1, "ff"},
                                                   {-32, "e0"},
                                                   {-33, "d0 df"},
                                                   {-129, "d1 ff 7f"},
                                                   {-32769, "d2 ff ff 7f ff"},
                                                   {int64_t{1} << 40, "cf 00 00 01 00 00 00 00 00"}})
    EXPECT_EQ(Hex(mp::Encode(Value(c.value))), c.bytes) << c.value;
}

TEST(MsgpackEncode, TimestampsTakeTheSmallestOfTheirThreeSizes) {
  struct Case {
    mp::Timestamp time;
    const char* bytes;
  };
  // In the eight-byte form the nanoseconds sit above 34 bits of seconds: 500 shifted left by 2 is
  // 2000, the 07 d0 seen here. Seconds below zero fit only the twelve-byte form.
  for (const Case& c : std::initializer_list<Case>{
           {{1, 0}, "d6 ff 00 00 00 01"},
           {{1, 500}, "d7 ff 00 00 07 d0 00 00 00 01"},
           {{-1, 0}, "c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"},
       }) {
    Bytes bytes = mp::Encode(Value(c.time));
    EXPECT_EQ(Hex(bytes), c.bytes);
    EXPECT_EQ(mp::Decode(bytes).Time(), c.time);
  }
  // The earliest time, the zero of a timestamp field, survives the trip in ticks.
  Value earliest = mp::Write(mp::Time{0});
  EXPECT_EQ(earliest.Time(), (mp::Timestamp{-62135596800, 0}));
  EXPECT_EQ(mp::Read<mp::Time>(mp::Decode(mp::Encode(earliest))).ticks, 0);
}

TEST(MsgpackRecord, EncodesToTheFixedLayout) {
  Table table{std::vector<std::optional<Entry>>{Entry{1, 0, 40}, Entry{2, 0, 100}, Entry{3, 0, 40}}, 0};
  Bytes bytes = mp::EncodeAs(table);
  // 146 opens an array of two, the fields of Table, and 147 one of three. The first 147 is the
  // list of entries and the next three each open an Entry; the last 0 is ver.
  EXPECT_EQ(bytes, (Bytes{146, 147, 147, 1, 0, 40, 147, 2, 0, 100, 147, 3, 0, 40, 0}));

  Account account{"t1", true, std::nullopt};
  EXPECT_EQ(Hex(mp::EncodeAs(account)), "94 c0 a2 74 31 c3 c0") << "the key without a field is nil";
  EXPECT_EQ(Hex(mp::EncodeAs(std::optional<Account>())), "c0");
}

TEST(MsgpackRecord, DecodesShortLongAndNilElementsByTheirKeys) {
  // Longer than the record: the extras are skipped whatever they hold.
  auto entry =
      mp::DecodeAs<Entry>(Raw({0x96, 1, 0, 40, 0x81, 0xa1, 'k', 0x91, 0xc0, 0xd4, 0x05, 0x00, 0xa0}));
  // 0x96 announces six elements. The three after percent are a map, an extension value and an
  // empty string, and each must be stepped over whole to reach the end.
  EXPECT_EQ(entry.spot, 1);
  EXPECT_EQ(entry.percent, 40);

  // Shorter: missing fields take their type's zero, not the record's initialiser.
  auto bonus = mp::DecodeAs<Bonus>(Raw({0x90}));
  EXPECT_EQ(bonus.flag, 0);
  EXPECT_EQ(bonus.last.ticks, 0);

  // A string under the key without a field is ignored; nil lists and entries stay nil.
  auto account = mp::DecodeAs<Account>(
      Raw({0x94, 0xa1, 'x', 0xa2, 'i', 'd', 0xc2, 0x92, 0x92, 0xc0, 0x93, 1, 0, 40, 0xcd, 0x01, 0x00}));
  EXPECT_EQ(account.id, "id");
  // value_or instead of a dereference: if the table were missing, the size check below would fail
  // rather than an empty optional be read.
  Table table = account.table.value_or(Table{});
  auto entries = table.entries.value_or(std::vector<std::optional<Entry>>{});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_FALSE(entries[0]);
  EXPECT_EQ(entries[1].value_or(Entry{}).percent, 40);
  EXPECT_EQ(table.ver, 256);

  auto bare = mp::DecodeAs<Account>(Raw({0x94, 0xc0, 0xc0, 0xc2, 0x92, 0xc0, 0x03}));
  EXPECT_FALSE(bare.id);
  ASSERT_TRUE(bare.table);
  EXPECT_FALSE(bare.table.value_or(Table{}).entries);

  EXPECT_FALSE(mp::DecodeAs<std::optional<Account>>(Raw({0xc0}))) << "a nil reply is no record";
}

TEST(MsgpackRecord, AWronglyTypedElementFailsTheWholeRecord) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"nil for an int", Raw({0x93, 0xc0, 0, 0})},
           {"a string for an int", Raw({0x93, 0xa1, '1', 0, 0})},
           {"an int beyond 32 bits", Raw({0x93, 0xce, 0x80, 0, 0, 0, 0, 0})},
           {"a map for a record", Raw({0x81, 0, 1})},
           {"a cut-short document", Raw({0x93, 1, 0})},
       })
    EXPECT_THROW(mp::DecodeAs<Entry>(c.bytes), mp::Error) << c.what;

  EXPECT_THROW(mp::DecodeAs<Account>(Raw({0x94, 0xc0, 0xc0, 1, 0xc0})), mp::Error) << "1 is no boolean";
  EXPECT_THROW(mp::DecodeAs<Bonus>(Raw({0x93, 0, 5, 0})), mp::Error) << "an int is no timestamp";
  // Caught by hand because the text matters: it gives the path to the bad value, here table
  // (element 3), entries (element 0), the first entry, and its type (element 1).
  try {
    mp::DecodeAs<Account>(Raw({0x94, 0xc0, 0xc0, 0xc2, 0x92, 0x91, 0x93, 1, 0xc0, 3, 0}));
    ADD_FAILURE();
  } catch (const mp::Error& e) {
    EXPECT_STREQ(e.what(), "element 3: element 0: item 0: element 1: expected an integer, found nil");
  }
}

// A time field holds the years 1 to 9999 in ticks. A stamp outside them is an answer that does not
// fit (never an overflow); the log's dump of any stamp, however far, is text.
TEST(MsgpackRecord, ATimestampOutsideTheYearsATickCanNameFailsTheRecord) {
  struct Case {
    std::int64_t seconds;
    std::uint32_t nanoseconds;
    std::optional<std::int64_t> ticks;  // none: the record fails
    const char* json;
  };
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  // The years run from -62135596800 to 253402300799 s, and two cases step one second past either
  // end. 922337203686 s times ten million ticks already exceeds 64 bits, so a product taken before
  // the range check would overflow.
  for (const Case& c : std::initializer_list<Case>{
           {-62135596800, 0, 0, "\"0001-01-01T00:00:00.000000000Z\""},
           {253402300799, 999999999, mp::kMaxTicks, "\"9999-12-31T23:59:59.999999999Z\""},
           {-62135596801, 0, std::nullopt, "\"-62135596801 s 0 ns from 1970-01-01T00:00:00Z\""},
           {253402300800, 0, std::nullopt, "\"253402300800 s 0 ns from 1970-01-01T00:00:00Z\""},
           {922337203686, 0, std::nullopt, "\"922337203686 s 0 ns from 1970-01-01T00:00:00Z\""},
           {max, 0, std::nullopt, "\"9223372036854775807 s 0 ns from 1970-01-01T00:00:00Z\""},
           {min, 5, std::nullopt, "\"-9223372036854775808 s 5 ns from 1970-01-01T00:00:00Z\""},
       }) {
    SCOPED_TRACE(c.seconds);
    // Read as a Bonus, the 1 is flag, the stamp is last, and days is absent and becomes zero, so
    // the same bytes serve the dump and the record.
    Bytes bytes = mp::Encode(Value(Value::Array{Value(1), Value(mp::Timestamp{c.seconds, c.nanoseconds})}));
    std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(mp::ToJson(mp::Decode(bytes)), std::string("[1,") + c.json + "]");
    if (c.ticks) {
      EXPECT_EQ(mp::DecodeAs<Bonus>(text).last.ticks, *c.ticks);
      // Only the seconds are compared: a tick is 100 ns, so 999999999 ns cannot come back exactly.
      EXPECT_EQ(mp::ToTimestamp(mp::Time{*c.ticks}).seconds, c.seconds);
    } else {
      EXPECT_THROW(mp::DecodeAs<Bonus>(text), mp::Error);
    }
  }
  // Any tick count, even one no clock can hold, becomes a stamp without overflowing.
  EXPECT_EQ(mp::ToTimestamp(mp::Time{min}), (mp::Timestamp{-922337203685 - 62135596800 - 1, 522419200}));
}

TEST(MsgpackDecode, RefusesDocumentsBeyondItsLimitsBeforeBuildingThem) {
  struct Case {
    const char* what;
    std::string bytes;
    mp::Limits limits;
  };
  // 40 lists of one element, each inside the last, around a nil: over the limit at 32, and
  // accepted at exactly 40.
  std::string deep(40, static_cast<char>(0x91));
  deep.push_back(static_cast<char>(0xc0));
  // An element takes at least one byte, so a count above the bytes that remain can be refuted from
  // the header alone.
  for (const Case& c : std::initializer_list<Case>{
           {"four billion elements claimed", Raw({0xdd, 0xff, 0xff, 0xff, 0xff, 0xc0}), {}},
           {"a map claiming more entries than bytes", Raw({0xdf, 0x00, 0x10, 0x00, 0x00, 1, 2}), {}},
           {"too deep", deep, {.maxDepth = 32}},
           {"too many items", Raw({0x93, 1, 2, 3}), {.maxItems = 2}},
           {"too many bytes", Raw({0x93, 1, 2, 3}), {.maxBytes = 3}},
           {"bytes after the document", Raw({0x01, 0x02}), {}},
           {"nothing at all", "", {}},
           {"a reserved byte", Raw({0xc1}), {}},
           {"a timestamp of a wrong size", Raw({0xd5, 0xff, 0, 0}), {}},
       })
    EXPECT_THROW(mp::Decode(c.bytes, c.limits), mp::Error) << c.what;
  EXPECT_NO_THROW(mp::Decode(deep, {.maxDepth = 40}));
}

TEST(MsgpackJson, DumpsADocumentAsOneLine) {
  Value doc(Value::Map{
      {Value("list"), Value(Value::Array{Value(1), Value(-2), Value(true), Value()})},
      {Value("at"), Value(mp::Timestamp{86400, 5000})},
      {Value("bin"), Value(Bytes{1, 255})},
      {Value(7), Value(std::string("\xff"))},
  });
  // Keys come out as 7, at, bin, list, not in the order given, and the number 7 is quoted because
  // a JSON key must be text. The lone byte ff is not UTF-8 and becomes U+FFFD.
  EXPECT_EQ(mp::ToJson(doc),
            "{\"7\":\"\xEF\xBF\xBD\",\"at\":\"1970-01-02T00:00:00.000005000Z\",\"bin\":[1,255],"
            "\"list\":[1,-2,true,null]}");
  EXPECT_EQ(mp::ToJson(mp::Decode(Raw({0xc0}))), "null");
}

TEST(MsgpackJson, MapsKeyedByMapsGrowWithTheDocumentNotWithEachLevel) {
  // A server's few hundred bytes of maps keyed by maps, each level's text escaped again inside the
  // next, once asked for gigabytes of log.
  constexpr int kLevels = 40;
  Value key("a");
  // Each turn makes the value so far the only key of a new map, so writing keys as quoted text
  // would escape every earlier quote again.
  for (int i = 0; i < kLevels; ++i) key = Value(Value::Map{{key, Value(i)}});
  std::string json = mp::ToJson(key);
  EXPECT_LT(json.size(), 40u * kLevels);
  // A map with a map for a key is written as a list of pairs, while the inner one, keyed by text,
  // stays an object.
  EXPECT_EQ(mp::ToJson(Value(Value::Map{{Value(Value::Map{{Value("k"), Value(1)}}), Value(2)}})),
            "[[{\"k\":1},2]]");
}

TEST(MsgpackJson, ReadsJsonIntoAValueWithinTheLimits) {
  // 18446744073709551615 is 2^64 - 1, which a signed integer cannot hold and a double would round.
  EXPECT_EQ(mp::FromJson(R"({"a": [1, -2, 2.5, true, null, "x"], "b": 18446744073709551615})"),
            Value(Value::Map{{Value("a"), Value(Value::Array{Value(1), Value(-2), Value(2.5), Value(true),
                                                             Value(), Value("x")})},
                             {Value("b"), Value(std::uint64_t{18446744073709551615u})}}));
  std::string deep(41, '[');
  deep += std::string(41, ']');
  EXPECT_THROW(mp::FromJson(deep, {.maxDepth = 40}), mp::Error);
  EXPECT_NO_THROW(mp::FromJson(deep.substr(1, 80), {.maxDepth = 40}));
  EXPECT_THROW(mp::FromJson("[1, 2, 3]", {.maxItems = 2}), mp::Error);
  EXPECT_THROW(mp::FromJson("[1,"), mp::Error);
  EXPECT_THROW(mp::FromJson("\"\xff\""), mp::Error) << "not UTF-8";
}

}  // namespace
