// The stand-in app store: prices in the device's currency, the sheet's two answers, purchases
// recorded in one commit with what the delivery stores, and the ways a test makes it fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/task.h"
#include "platform/app_store.h"
#include "platform/network.h"
#include "platform/preference_store.h"
#include "support/frames.h"
#include "support/test_env.h"

namespace {

namespace store = platform::store;

// What one purchase came to. Both fields stay empty while the sheet is still asking, and an answer
// fills one of them.
struct Outcome {
  std::optional<store::Delivery> delivery;
  std::optional<std::string> failure;
};

// The callbacks hold the outcome by reference and may run long after this returns, so it must live
// until the sheet is answered. The delivery adds 550 to "goods" and saves, whichever id was
// bought, which lets the tests see whether goods and purchase were stored together.
void Buy(Outcome& outcome, const std::string& id = "orbelle.coin.550") {
  store::Purchase(
      {.productId = id, .title = "550 coins", .listPrice = 490},
      [&](const store::Delivery& d) {
        outcome.delivery = d;
        platform::Prefs().SetInt("goods", platform::Prefs().GetInt("goods") + 550);
        platform::Prefs().Save();
      },
      [&](const std::string& reason) { outcome.failure = reason; });
}

// The list price is in yen and the locale decides what the buyer sees. In Japan 1960 reads
// "¥1,960", while the bare price stays "1960" with no sign or comma. Elsewhere it turns into
// dollars, even for en_GB: 490 yen gives $3.99, and 10 yen costs the same $0.99 as 120.
TEST(AppStore, PricesFollowTheDevicesRegion) {
  struct Case {
    const char* locale;
    int yen;
    const char* text;
    const char* price;
    const char* currency;
  };
  for (Case c :
       {Case{"ja_JP.UTF-8", 1960, "¥1,960", "1960", "JPY"}, Case{"ja_JP.UTF-8", 120, "¥120", "120", "JPY"},
        Case{"en_US.UTF-8", 120, "$0.99", "0.99", "USD"}, Case{"en_US.UTF-8", 490, "$3.99", "3.99", "USD"},
        Case{"en_GB.UTF-8", 10, "$0.99", "0.99", "USD"}}) {
    setenv("LC_MONETARY", c.locale, 1);
    store::Listing listing = store::ListingFor({.productId = "p", .listPrice = c.yen});
    EXPECT_EQ(listing.priceText, c.text) << c.locale;
    EXPECT_EQ(listing.price, c.price);
    EXPECT_EQ(listing.currencyCode, c.currency);
  }
}

TEST(AppStore, ListingsArriveAtTheNextFrameUnlessTheStoreListsNothing) {
  std::vector<store::Listing> listed;
  bool answered = false;
  // The entry with the empty product id is dropped from the answer, so two requests give one
  // listing.
  store::FetchListings({{.productId = "a", .listPrice = 120}, {.productId = "", .listPrice = 120}},
                       [&](std::vector<store::Listing> l) {
                         listed = std::move(l);
                         answered = true;
                       });
  // The callback must not run inside FetchListings itself; callers can count on the answer coming
  // in a later frame.
  EXPECT_FALSE(answered);
  testenv::Frame();
  ASSERT_TRUE(answered);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_TRUE(listed[0].availableForSale);

  store::SetBehaviour({.listNothing = true});
  store::FetchListings({{.productId = "a", .listPrice = 120}},
                       [&](std::vector<store::Listing> l) { listed = l; });
  // The list still holds the entry from the first fetch, so finding it empty proves that the
  // callback ran and brought an empty answer.
  testenv::Frame();
  EXPECT_TRUE(listed.empty());
}

TEST(AppStore, AConfirmedPurchaseIsRecordedWithItsGoodsInOneCommitAndCountsOnAfterARestart) {
  // Opens the preferences on a file in the test's folder, which is read again at the end as a new
  // run would.
  platform::OpenPrefs(testenv::DataDir());
  Outcome first;
  Buy(first);
  ASSERT_TRUE(store::sheet::Current());
  EXPECT_EQ(store::sheet::Current()->title, "550 coins");
  Outcome second;
  // The first sheet is still open, so this one fails at once and must leave the first purchase as
  // it was.
  Buy(second);
  EXPECT_TRUE(second.failure) << "one purchase at a time";

  std::int64_t before = platform::Prefs().Commits();
  store::sheet::Confirm();
  // The first call has closed the sheet, so this one has nothing to confirm and must not deliver
  // or save again.
  store::sheet::Confirm();
  // The delivery calls Save itself and the store records its own buy count, yet the number of
  // commits rises by one. Goods and count therefore reach the disk together, and a crash cannot
  // keep one without the other.
  EXPECT_EQ(platform::Prefs().Commits(), before + 1);
  ASSERT_TRUE(first.delivery);
  EXPECT_FALSE(first.failure);
  EXPECT_EQ(first.delivery->buyCount, 1);
  EXPECT_EQ(first.delivery->transactionId.size(), 36u);
  EXPECT_FALSE(store::sheet::Current());

  Outcome third;
  Buy(third);
  store::sheet::Confirm();
  ASSERT_TRUE(third.delivery);
  EXPECT_EQ(third.delivery->buyCount, 2);
  EXPECT_NE(third.delivery->transactionId, first.delivery->transactionId);

  // A second store object reads the file afresh, past the memory of the one in use. Two deliveries
  // of 550 make 1100.
  platform::PreferenceStore reopened(testenv::DataDir() + "/" + std::string(platform::kPrefsFileName));
  EXPECT_EQ(reopened.GetInt("goods"), 1100);
  EXPECT_EQ(reopened.GetInt("AppStore.BuyCount.orbelle.coin.550"), 2);
}

// The sheet column says whether the purchase gets as far as asking the player. Offline, refused
// and unknown ones fail inside Purchase, before a sheet appears.
TEST(AppStore, CancelledOfflineRefusedOrUnknownPurchasesFailAndRecordNothing) {
  struct Case {
    const char* name;
    std::function<void()> set;
    bool sheet;
    std::string id = "orbelle.coin.550";
  };
  for (const Case& c :
       {Case{"cancelled", [] {}, true}, Case{"offline", [] { platform::network::SetOffline(true); }, false},
        Case{"refused", [] { store::SetBehaviour({.failPurchases = true}); }, false},
        Case{"unknown", [] {}, false, ""}}) {
    c.set();
    Outcome outcome;
    Buy(outcome, c.id);
    EXPECT_EQ(store::sheet::Current().has_value(), c.sheet) << c.name;
    if (c.sheet) store::sheet::Cancel();
    EXPECT_TRUE(outcome.failure) << c.name;
    EXPECT_FALSE(outcome.delivery) << c.name;
    // Each case starts from a working network and a willing store, so what one sets must be undone
    // before the next.
    platform::network::SetOffline(false);
    store::SetBehaviour({});
  }
  Outcome lost;
  Buy(lost);
  // The sheet came up while online, so the store has to look at the network again when the player
  // confirms.
  platform::network::SetOffline(true);
  store::sheet::Confirm();
  EXPECT_TRUE(lost.failure) << "the network went while the sheet asked";
  platform::network::SetOffline(false);
  // Checked once after all five failed attempts: none may have raised the count or run the
  // delivery.
  EXPECT_EQ(store::BuyCount("orbelle.coin.550"), 0);
  EXPECT_EQ(platform::Prefs().GetInt("goods"), 0);
}

}  // namespace
