// Buying through the shop with real taps, against the local server: coin-priced items confirmed
// once and paid in one commit, coin packs and packages through the store's sheet with their
// bookkeeping, and every way a purchase can fail leaving the player as they were.
#include "engine/draw/image.h"
#include "platform/network.h"
#include "platform/preference_store.h"
#include "shop/purchase/purchase_check_dialog.h"
#include "shop/purchase/purchase_success_dialog.h"
#include "shop/sections/coin_purchase_node_manager.h"
#include "shop/sections/item_shop_node_manager.h"
#include "shop/sections/package_node_manager.h"
#include "shop_fixture.h"

namespace {

using namespace shoptest;

// The coins in a save-data text: its eighth value.
int SavedCoins(const std::optional<std::string>& save) {
  // No save yet gives -1, which none of the expected balances equals, so an Until around this
  // keeps waiting.
  if (!save) return -1;
  std::size_t at = 0;
  // Steps past seven separators to the start of the eighth value. In 1&2&3&4&5&6&7&90&8 the
  // position ends on the 9, and the cut up to the next & gives 90. If the eighth value is the
  // last, find returns npos and substr takes the rest.
  for (int i = 0; i < 7; ++i) at = save->find('&', at) + 1;
  return std::stoi(save->substr(at, save->find('&', at) - at));
}

class Purchases : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    StartServer();
    LoadCatalogue();
    ASSERT_TRUE(loadError.empty()) << loadError;
    Open("Home");
  }
  // Finds a row by its id rather than its place and reveals it for the tap. It throws when there
  // is none, because ASSERT needs a function that returns void; GoogleTest reports the exception
  // as a failure.
  Node& ItemRow(int id) {
    shop->Open(ShopCategory::Item, false);
    Frames(40);
    for (ItemShopNode* row : shop->itemShopNodeManager->coinNodeList)
      if (row->shopMpo.id == id) {
        Reveal(row->node());
        return row->node();
      }
    throw std::runtime_error("no such row");
  }
  // Packs sit on shelves, so the search goes through both levels; callers take node() from the
  // result to tap inside it.
  CoinPurchaseNode& CoinPack(int id) {
    shop->Open(ShopCategory::Coin, false);
    Frames(40);
    for (CoinShelfNode* shelf : shop->coinPurchaseNodeManager->coinShelfNodeList)
      for (CoinPurchaseNode* pack : shelf->coinNodes)
        if (pack->shopMpo.id == id) {
          Reveal(pack->node());
          return *pack;
        }
    throw std::runtime_error("no such pack");
  }
  std::int64_t Commits() const { return platform::Prefs().Commits(); }
};

TEST_F(Purchases, AnItemIsConfirmedOncePaidWithTheLastCoinInOneCommitAndReportedNowhere) {
  UserData::SetCoin(90);
  ASSERT_TRUE(Tap(ItemRow(17), "buyButton"));
  Frames(40);
  ASSERT_TRUE(dialogs->check.checkDialog->IsOpened());
  EXPECT_EQ(dialogs->check.checkText->GetText(), "シャッフルを購入しますか？");
  EXPECT_EQ(dialogs->check.priceText->GetText(), "90");

  std::int64_t before = Commits();
  dialogs->check.Purchase();
  dialogs->check.Purchase();  // a second tap in the same frame
  // A second call that found the purchase still pending could have paid or committed again. The
  // price and the item land in the same commit, so neither can be saved without the other.
  EXPECT_EQ(Commits(), before + 1);
  EXPECT_EQ(UserData::Shuffle(), 1);
  EXPECT_EQ(UserData::Coin(), 0);
  Frames(40);
  EXPECT_TRUE(dialogs->success.dialog->IsOpened());
  ASSERT_TRUE(Tap(dialogs->success.dialog->node(), "okButton"));
  Frames(60);
  // The frames before this give a report time to arrive, so an empty history means none was sent.
  EXPECT_TRUE(CoinHistory().empty());
}

TEST_F(Purchases, CancellingOrComingUpOneCoinShortBuysNothing) {
  UserData::SetCoin(100);
  ASSERT_TRUE(Tap(ItemRow(18), "buyButton"));  // a bomb for 120
  Frames(40);
  EXPECT_FALSE(dialogs->check.checkDialog->IsOpened());
  EXPECT_TRUE(dialogs->notEnoughCoins.IsOpened());
  ASSERT_TRUE(Tap(dialogs->notEnoughCoins.node(), "okButton"));

  ASSERT_TRUE(Tap(ItemRow(19), "buyButton"));  // an unlock for 100
  ASSERT_TRUE(Tap(dialogs->check.node(), "cancelButton"));
  Frames(40);
  dialogs->check.Purchase();  // a confirmation that comes after the cancel
  // Exactly 100 was enough for the unlock, so the coins are kept by the cancel and not by a short
  // balance.
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(UserData::Bomb(), 0);
  EXPECT_EQ(UserData::ReleaseBarrier(), 0);

  // The balance falls while the confirmation is open: it buys nothing.
  ASSERT_TRUE(Tap(ItemRow(19), "buyButton"));
  Frames(40);
  // One coin less than the price: the balance has to be looked at again on confirmation, not just
  // when the dialog opens.
  UserData::SetCoin(99);
  ASSERT_TRUE(Tap(dialogs->check.node(), "purchaseButton"));
  EXPECT_EQ(UserData::Coin(), 99);
  EXPECT_EQ(UserData::ReleaseBarrier(), 0);
}

TEST_F(Purchases, ACoinPackIsDeliveredWithItsBookkeepingInOneCommit) {
  UserData::SetCoin(30);
  ASSERT_TRUE(Tap(CoinPack(3).node(), "buyButton"));
  // This local hides the fixture's sheet, which is the dialog on screen; hence this->sheet for the
  // tap below.
  auto sheet = platform::store::sheet::Current();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, "コイン1200枚");
  EXPECT_EQ(sheet->priceText, "¥980");
  std::int64_t before = Commits();
  ASSERT_TRUE(Tap(this->sheet->node(), "confirmButton"));
  EXPECT_EQ(Commits(), before + 1);
  EXPECT_EQ(UserData::Coin(), 1230);
  EXPECT_TRUE(UserData::IsPurchased());
  ASSERT_TRUE(Until([&] { return !CoinHistory().empty(); }));
  EXPECT_EQ(CoinHistory(), (std::vector<std::string>{"4_1200_1230"}));
  ASSERT_TRUE(Until([&] { return SavedCoins(Player().saveData) == 1230; })) << "the save after the goods";
  Frames(40);
  EXPECT_TRUE(dialogs->success.dialog->IsOpened());
  EXPECT_EQ(dialogs->success.itemImage->GetSprite()->name, "image_coin_3");
}

// The shop and the deposit start their purchases the same way, one at a time: a deposit tapped while a
// coin pack waits on the sheet changes nothing, where it once failed at the store and took the busy
// overlay off the waiting purchase.
TEST_F(Purchases, OnePurchaseAtATimeAcrossTheShopAndTheDeposit) {
  UserData::SetCoin(30);
  UserData::SetDeposit(320);
  ASSERT_TRUE(Tap(CoinPack(3).node(), "buyButton"));
  ASSERT_TRUE(platform::store::sheet::Current());
  deposit->Open();
  Frames(40);
  deposit->TapPurchase();
  Frames(40);
  // The busy cover belongs to the pack that still waits; the deposit's tap must neither lift it
  // nor open the deposit's own failure dialog.
  EXPECT_TRUE(LoadingEffect::IsLoading());
  EXPECT_FALSE(deposit->purchaseFailedDialog->IsOpened());
  ASSERT_TRUE(platform::store::sheet::Current());
  EXPECT_EQ(platform::store::sheet::Current()->title, "コイン1200枚");
  ASSERT_TRUE(Tap(this->sheet->node(), "confirmButton"));
  EXPECT_EQ(UserData::Coin(), 1230);
  EXPECT_EQ(UserData::Deposit(), 320);
  EXPECT_FALSE(LoadingEffect::IsLoading());
}

TEST_F(Purchases, ACoinPackWhoseSaveTheServerRefusesIsKeptAndEndsNoTaskWithAnError) {
  UserData::SetCoin(30);
  ASSERT_TRUE(Tap(CoinPack(1).node(), "buyButton"));
  testenv::LogLines log;
  // Set once the sheet is up, so the catalogue still comes from the working server and the reports
  // that follow the confirmation are what fails. The pack's 120 coins are kept all the same: 30 +
  // 120 = 150.
  Url::SetMain("http://127.0.0.1:1");  // nobody listens: every report fails
  ASSERT_TRUE(Tap(this->sheet->node(), "confirmButton"));
  EXPECT_EQ(UserData::Coin(), 150);
  ASSERT_TRUE(Until([&] { return log.Mentions("UserController.Save : Failed"); }));
  Frames(10);
  EXPECT_FALSE(log.Mentions("A task ended with")) << "the save's failure escaped its task";
}

TEST_F(Purchases, APackageAddsItsGoodsWithoutCoinHistory) {
  shop->Open(ShopCategory::Package, false);
  Frames(40);
  // The row is taken by position, and the id check stops the test if the catalogue's order
  // changes.
  PackageNode& garden = *shop->packageNodeManager->packageNodeList[1];
  ASSERT_EQ(garden.shopMpo.id, 8);
  Reveal(garden.node());
  ASSERT_TRUE(Tap(garden.node(), "buyButton"));
  ASSERT_TRUE(Tap(sheet->node(), "confirmButton"));
  EXPECT_EQ(UserData::Coin(), 1000);
  EXPECT_EQ(UserData::Shuffle(), 3);
  EXPECT_EQ(UserData::BreakBlock(), 3);
  // Waiting for the save gives the reports after the purchase time to go out before the history is
  // checked for being empty.
  ASSERT_TRUE(Until([&] { return SavedCoins(Player().saveData) == 1000; }));
  Frames(60);
  EXPECT_TRUE(CoinHistory().empty());
}

TEST_F(Purchases, ACancelledRefusedOrOfflinePurchaseChangesNothing) {
  struct Case {
    const char* name;
    std::function<void()> before;
    bool sheet;
  };
  // Each case sets up its own obstacle just before the tap. Cancelling is the one that gets as far
  // as the sheet; the other two fail earlier, but all three end in the same dialog with the busy
  // cover gone.
  for (const Case& c :
       {Case{"cancelled", [] {}, true},
        Case{"refused", [] { platform::store::SetBehaviour({.failPurchases = true}); }, false},
        Case{"offline", [] { platform::network::SetOffline(true); }, false}}) {
    SCOPED_TRACE(c.name);
    c.before();
    ASSERT_TRUE(Tap(CoinPack(1).node(), "buyButton"));
    EXPECT_EQ(platform::store::sheet::Current().has_value(), c.sheet);
    if (c.sheet) ASSERT_TRUE(Tap(sheet->node(), "cancelButton"));
    Frames(40);
    EXPECT_TRUE(dialogs->failed.IsOpened());
    EXPECT_FALSE(LoadingEffect::IsLoading());
    ASSERT_TRUE(Tap(dialogs->failed.node(), "okButton"));
    Frames(40);
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_FALSE(UserData::IsPurchased());
    // The store and network switches outlive the round, so both are reset to let the next case
    // meet its own obstacle alone.
    platform::store::SetBehaviour({});
    platform::network::SetOffline(false);
  }
  EXPECT_TRUE(CoinHistory().empty());
}

}  // namespace
