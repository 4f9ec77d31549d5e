// The answer records against fixed bytes: every element at its key, in its smallest form.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/msgpack_record.h"
#include "server/ad/ad_info_mpo.h"
#include "server/purchase/product_info_mpo.h"
#include "server/records/general_mpo.h"
#include "server/records/login_bonus_mpo.h"
#include "server/records/present_mpo.h"
#include "server/records/product_mpo.h"
#include "server/records/takeover_mpo.h"
#include "server/records/user_mpo.h"

namespace {

namespace mp = platform::msgpack;
namespace shared = Orbelle::Api::ServerShared;

// Takes ints because a value such as 0xdc in braces would not fit a signed char without a
// narrowing error. Appending byte by byte also keeps zero bytes, which a C string would cut off.
std::string Raw(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text.push_back(static_cast<char>(b));
  return text;
}

// Turns bytes into readable pairs, so a failed comparison shows where the encodings differ: 0xdc
// becomes "dc".
std::string Hex(const std::string& raw) {
  std::string text;
  // unsigned char matters: as a signed char 0xdc is negative, and the shift would give a negative
  // index into kDigits.
  for (unsigned char b : raw) {
    static constexpr char kDigits[] = "0123456789abcdef";
    if (!text.empty()) text += ' ';
    text += kDigits[b >> 4];
    text += kDigits[b & 0xf];
  }
  return text;
}

template <class T>
std::string Encoded(const T& record) {
  mp::Bytes bytes = mp::EncodeAs(record);
  return Hex(std::string(bytes.begin(), bytes.end()));
}

// The number of 100 ns ticks from the start of year 1 to 1970, the scale on which mp::Time counts.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Turns Unix seconds into those ticks: 60 seconds add 600,000,000 to the epoch value.
mp::Time SecondsAfter1970(std::int64_t seconds) { return {kUnixEpochTicks + seconds * kTicksPerSecond}; }

TEST(Records, AUserCarriesSaveDataOnlyWhenThereIsSomethingToRestore) {
  // 0xdc 0x00 0x1a opens an array of 26 elements, since the one-byte header ends at 15. The bytes
  // that follow fill keys 0 to 7: 0xcf starts an eight-byte number, 0xff is -1, and 0xcd 0x04 0xb0
  // is 1200.
  std::string save = Raw({0xdc, 0x00, 0x1a, 0x01, 0x00, 0x00, 0x05, 0xcf, 0x08, 0xdc, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0xcd, 0x04, 0xb0});
  // i counts the keys being filled: ten zeros for 8 to 17, which puts "1_2" at key 18 and the nil
  // at 19.
  for (int i = 8; i < 18; ++i) save += Raw({0x00});
  save += Raw({0xa3, '1', '_', '2', 0xc0, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00});
  // The save data follows as the third element of the outer array, nested and not packed as a
  // string.
  std::string wire = Raw({0x93, 0xa2, 'g', '1', 0xa2, 'p', '1'}) + save;
  auto user = mp::DecodeAs<shared::User::UserMpo>(wire);
  EXPECT_EQ(user.generate_id, "g1");
  EXPECT_EQ(user.public_id, "p1");
  ASSERT_TRUE(user.save_data);
  EXPECT_EQ(user.save_data->life, 5);
  EXPECT_EQ(user.save_data->life_datetime, 0x08dc000000000000LL);
  EXPECT_EQ(user.save_data->unlimited_life_time_left, -1);
  EXPECT_EQ(user.save_data->coin, 1200);
  EXPECT_EQ(user.save_data->post, "1_2");
  EXPECT_FALSE(user.save_data->past_post);
  EXPECT_EQ(user.save_data->notice, 1);
  // Written back byte for byte, which also holds the encoder to the shortest form of each number.
  EXPECT_EQ(Encoded(user), Hex(wire));

  // A missing third element and a nil one both leave save_data unset, so code that restores needs
  // just one check.
  EXPECT_FALSE(mp::DecodeAs<shared::User::UserMpo>(Raw({0x92, 0xa2, 'g', '1', 0xa0})).save_data);
  EXPECT_FALSE(mp::DecodeAs<shared::User::UserMpo>(Raw({0x93, 0xa2, 'g', '1', 0xa0, 0xc0})).save_data);
}

TEST(Records, LoginBonusKeepsItsThreeKeysAndAnAbsentFlagReadsZero) {
  // 0xd6 0xff starts a four-byte timestamp in Unix seconds; 0x00015180 is 86400, one day after the
  // epoch.
  std::string wire = Raw({0x93, 0x00, 0xd6, 0xff, 0x00, 0x01, 0x51, 0x80, 0x08});
  auto bonus = mp::DecodeAs<shared::User::LoginBonusMpo>(wire);
  EXPECT_EQ(bonus.loginBonusFlag, 0);
  EXPECT_EQ(bonus.lastLoginBonusDatetime, SecondsAfter1970(86400));
  EXPECT_EQ(bonus.loginBonusDays, 8);
  EXPECT_EQ(Encoded(bonus), Hex(wire));

  EXPECT_EQ(shared::User::LoginBonusMpo{}.loginBonusFlag, -1);
  // A decoded record takes zero for an element that is absent, not the member's default. The -1
  // above therefore survives only in a record that was never decoded.
  EXPECT_EQ(mp::DecodeAs<shared::User::LoginBonusMpo>(Raw({0x90})).loginBonusFlag, 0);
}

TEST(Records, TakeoverSkipsItsFirstElementWhateverItHolds) {
  auto takeover = mp::DecodeAs<shared::Takeover::TakeoverMpo>(
      Raw({0x93, 0xa1, 'x', 0xa8, 'K', '7', 'Q', 'M', 'X', '2', 'P', 'A', 0xa2, 'p', 'w'}));
  EXPECT_EQ(takeover.takeover_id, "K7QMX2PA");
  EXPECT_EQ(takeover.password, "pw");
  // The "x" read at key 0 is not kept: nil is written in its place, so the other two elements stay
  // at their keys.
  EXPECT_EQ(Encoded(takeover), "93 c0 a8 4b 37 51 4d 58 32 50 41 a2 70 77");
}

TEST(Records, PresentsTellANilListFromANilEntry) {
  // Six elements: 7, "Hi", "1_100", a timestamp of 60 seconds (0x3c), one of 0, and true.
  std::string present = Raw({0x96, 0x07, 0xa2, 'H',  'i',  0xa5, '1',  '_',  '1',  '0',  '0',  0xd6,
                             0xff, 0x00, 0x00, 0x00, 0x3c, 0xd6, 0xff, 0x00, 0x00, 0x00, 0x00, 0xc3});
  // The outer 0x91 is the record with its single element, and 0x92 is the list: one present, then
  // nil. The nil keeps its place as an empty entry, so the size is 2.
  auto box = mp::DecodeAs<shared::Present::PresentsMpo>(Raw({0x91, 0x92}) + present + Raw({0xc0}));
  ASSERT_TRUE(box.presents);
  ASSERT_EQ(box.presents->size(), 2u);
  const auto& first = *box.presents->at(0);
  EXPECT_EQ(first.id, 7);
  EXPECT_EQ(first.description, "Hi");
  EXPECT_EQ(first.item_data, "1_100");
  EXPECT_EQ(first.insert_datetime, SecondsAfter1970(60));
  EXPECT_TRUE(first.get_flag);
  EXPECT_FALSE(box.presents->at(1));
  EXPECT_EQ(Encoded(box), Hex(Raw({0x91, 0x92}) + present + Raw({0xc0})));

  // A nil list leaves the optional unset, while an empty list sets it to a list of no entries.
  // Callers must test the optional before looking at the size.
  EXPECT_FALSE(mp::DecodeAs<shared::Present::PresentsMpo>(Raw({0x91, 0xc0})).presents);
  EXPECT_TRUE(mp::DecodeAs<shared::Present::PresentsMpo>(Raw({0x91, 0x90})).presents->empty());
}

TEST(Records, AGeneralRowTakesFifteenElementsAndANilWhereANumberGoesFailsTheAnswer) {
  // 0x9f announces 15 elements, the most a one-byte array header can hold.
  std::string row = Raw({0x9f, 0x01, 0xc3, 0x01, 0x02, 0x03, 0x04, 0x05, 0xa5, '1',  '.',  '2',
                         '.',  '0',  0xa2, 'j',  'p',  0xa2, 'e',  'n',  0xa0, 0xa0, 0xa0, 0xd6,
                         0xff, 0,    0,    0,    0,    0xd6, 0xff, 0,    0,    0,    1});
  auto general = mp::DecodeAs<shared::General::GeneralMpo>(Raw({0x91, 0x91}) + row);
  const auto& dto = *general.generalList->at(0);
  EXPECT_EQ(dto.id, 1);
  EXPECT_TRUE(dto.active);
  EXPECT_EQ(dto.int1 + dto.int2 + dto.int3 + dto.int4 + dto.int5, 15);
  EXPECT_EQ(dto.int5, 5);
  EXPECT_EQ(dto.string1, "1.2.0");
  EXPECT_EQ(dto.string3, "en");
  EXPECT_EQ(dto.end, SecondsAfter1970(1));
  EXPECT_EQ(Encoded(general), Hex(Raw({0x91, 0x91}) + row));

  // The row is {2, true, nil}, with the nil at int1. It throws instead of reading as zero, unlike
  // an element that is simply left out.
  EXPECT_THROW(mp::DecodeAs<shared::General::GeneralMpo>(Raw({0x91, 0x91, 0x93, 0x02, 0xc3, 0xc0})),
               mp::Error);
  // A nil where text belongs is accepted and becomes an empty string.
  auto nilText = mp::DecodeAs<shared::General::GeneralDto>(Raw({0x98, 0x01, 0xc3, 0, 0, 0, 0, 0, 0xc0}));
  EXPECT_EQ(nilText.string1, "");
}

TEST(Records, TheCatalogueListsProductsThenShopEntries) {
  // Five elements, ending in 0xcd 0x04 0xb0 for the volume 1200 and 0xcd 0x03 0xd4 for the price
  // 980.
  std::string product = Raw({0x95, 0x03, 0xa1, 'p', 0x00, 0xcd, 0x04, 0xb0, 0xcd, 0x03, 0xd4});
  std::string shop = Raw({0x9a, 0x07, 0x03, 0x00, 0xa1, 'p', 0xa9, '1', '_',  '5',  '0', '0',
                          ',',  '3',  '_',  '2',  0xa1, 'J', 0xa1, 'E', 0xa0, 0x01, 0x00});
  auto catalogue =
      mp::DecodeAs<shared::Purchase::ProductsMpo>(Raw({0x92, 0x91}) + product + Raw({0x91}) + shop);
  const auto& pack = *catalogue.ProductInfoes->at(0);
  EXPECT_EQ(pack.id, 3);
  EXPECT_EQ(pack.volume, 1200);
  EXPECT_EQ(pack.price, 980);
  const auto& entry = *catalogue.Shops->at(0);
  EXPECT_EQ(entry.category, 3);
  EXPECT_EQ(entry.item_data, "1_500,3_2");
  EXPECT_EQ(entry.buy_limit, 1);
  EXPECT_EQ(Encoded(catalogue), Hex(Raw({0x92, 0x91}) + product + Raw({0x91}) + shop));
  // The argument selects one of the three name texts in the order they are sent; the third is
  // empty in this entry.
  EXPECT_EQ(entry.GetName(0), "J");
  EXPECT_EQ(entry.GetName(1), "E");
  EXPECT_EQ(entry.GetName(2), "");

  // The library's own form reads the same product and skips its price.
  auto info = mp::DecodeAs<Trevik::Purchase::Mpo::ProductInfoMpo>(product);
  EXPECT_EQ(info.volume, 1200);
  EXPECT_FALSE(mp::DecodeAs<Trevik::Purchase::Mpo::ProductInfoesMpo>(Raw({0x91, 0xc0})).ProductInfoes);
}

// The libraries read and write the records through their contracts; every accessor reaches its field.
TEST(Records, TheLibraryContractsReachTheRecordsFields) {
  Trevik::Ad::Mpo::AdInfoMpo row;
  Trevik::Ad::IAdInfo& info = row;
  // Each number is different, so a setter that wrote to its neighbour's field would show in the
  // comparison below.
  info.set_spot(2), info.set_type(1), info.set_percent(40), info.set_ver(3);
  info.set_language("English"), info.set_app_ver("1.2.0");
  EXPECT_EQ(std::tie(row.spot, row.type, row.percent, row.ver, row.language, row.app_ver),
            std::make_tuple(2, 1, 40, 3, std::string("English"), std::string("1.2.0")));
  EXPECT_EQ(std::make_tuple(info.get_spot(), info.get_type(), info.get_percent(), info.get_ver()),
            std::make_tuple(2, 1, 40, 3));
  EXPECT_EQ(info.get_language() + info.get_app_ver(), "English1.2.0");

  Trevik::Ad::Mpo::AdInfoesMpo table;
  Trevik::Ad::IAdInfoes<Trevik::Ad::Mpo::AdInfoMpo>& rows = table;
  rows.set_ver(7);
  // The list type holds optional entries, so the nil one is counted and the size is 2.
  rows.set_AdInfoes(Trevik::Network::MpoList<Trevik::Ad::Mpo::AdInfoMpo>{{row, std::nullopt}});
  EXPECT_EQ(table.ver, 7);
  ASSERT_TRUE(rows.get_AdInfoes());
  EXPECT_EQ(rows.get_AdInfoes()->size(), 2u);
  EXPECT_EQ(rows.get_ver(), 7);

  shared::Purchase::ProductMpo game;
  Trevik::Purchase::Mpo::ProductInfoMpo library;
  // The casts give both pointers one type, which the braced list needs, and let the same steps run
  // on two unrelated records through their shared contract.
  for (Trevik::Purchase::IProductInfo* product : {static_cast<Trevik::Purchase::IProductInfo*>(&game),
                                                  static_cast<Trevik::Purchase::IProductInfo*>(&library)}) {
    product->set_id(3), product->set_product_id("coin_3"), product->set_product_type(1),
        product->set_volume(500);
    EXPECT_EQ(std::make_tuple(product->get_id(), product->get_product_id(), product->get_product_type(),
                              product->get_volume()),
              std::make_tuple(3, std::string("coin_3"), 1, 500));
  }
  EXPECT_EQ(std::tie(game.id, game.product_id, game.volume), std::make_tuple(3, std::string("coin_3"), 500));
  EXPECT_EQ(library.product_type, 1);

  shared::Purchase::ProductsMpo catalogue;
  Trevik::Purchase::IProductInfoes<shared::Purchase::ProductMpo>& products = catalogue;
  // The list holds a copy of game, so the volume has to be set before this line for the 500 to
  // arrive.
  products.set_ProductInfoes(Trevik::Network::MpoList<shared::Purchase::ProductMpo>{{game}});
  EXPECT_EQ(catalogue.ProductInfoes->at(0)->volume, 500);
  Trevik::Purchase::Mpo::ProductInfoesMpo own;
  static_cast<Trevik::Purchase::IProductInfoes<Trevik::Purchase::Mpo::ProductInfoMpo>&>(own)
      .set_ProductInfoes(Trevik::Network::MpoList<Trevik::Purchase::Mpo::ProductInfoMpo>{{library}});
  EXPECT_EQ(own.get_ProductInfoes()->at(0)->product_id, "coin_3");
}

TEST(Records, TheAdTableIsWrittenInItsSmallestForm) {
  Trevik::Ad::Mpo::AdInfoesMpo defaults;
  defaults.AdInfoes.emplace();
  // Only the first pair names its type; the other braces are converted to it.
  for (auto [spot, percent] : {std::pair{1, 40}, {2, 100}, {3, 40}})
    defaults.AdInfoes->push_back(Trevik::Ad::Mpo::AdInfoMpo(spot, 0, percent));
  // The table is written as its list, then its version, the final 00. Each row has three elements:
  // 40 is 28 and 100 is 64. The row's version, language and app version are not written.
  EXPECT_EQ(Encoded(defaults), "92 93 93 01 00 28 93 02 00 64 93 03 00 28 00");

  // One value for each size: 200 is above 127 and needs the prefix cc, while -1 and 40 fit in a
  // single byte.
  Trevik::Ad::Mpo::AdInfoMpo forms(200, -1, 40);
  EXPECT_EQ(Encoded(forms), "93 cc c8 ff 28");
  // Two elements too many, the first a map that holds an array. The reader has to skip the nested
  // value as a whole, or it would lose its place in the bytes.
  auto longer =
      mp::DecodeAs<Trevik::Ad::Mpo::AdInfoMpo>(Raw({0x95, 0x02, 0x00, 0x64, 0x81, 0xa1, 'k', 0x90, 0x07}));
  EXPECT_EQ(longer.percent, 100);
}

}  // namespace
