// The shop's sections: which the catalogue fills in each scene, how coin packs pair up on shelves,
// what a damaged catalogue still shows, and where the shop opens.
#include "engine/controls/scroll_rect.h"
#include "engine/text/text.h"
#include "frame/localization.h"
#include "shop/lives/unlimited_life_node_manager.h"
#include "shop/sections/coin_purchase_node_manager.h"
#include "shop/sections/item_shop_node_manager.h"
#include "shop/sections/package_node_manager.h"
#include "shop/sections/shop_item_list_node.h"
#include "shop_fixture.h"
#include "support/text_lines.h"

namespace {

using namespace shoptest;

// A null section counts as hidden, so an EXPECT_FALSE on it holds both for a section the scene did
// not build and for one switched off, itself or through a parent.
bool Shown(engine::Component* section) { return section && section->node().ActiveInHierarchy(); }

// Keeps the list's order, so an index into the result is a place among the visible rows and can
// differ from the index in the manager's own list, which may also hold hidden rows.
template <class T>
std::vector<T*> ShownRows(const std::vector<T*>& rows) {
  std::vector<T*> shown;
  for (T* row : rows)
    if (row->node().ActiveInHierarchy()) shown.push_back(row);
  return shown;
}

// Gives one number per shelf, hidden shelves included. Five visible packs read {2, 2, 1}, and a
// shelf whose packs are all hidden would still count, as 0.
std::vector<std::size_t> ShelfSizes(const CoinPurchaseNodeManager& coins) {
  std::vector<std::size_t> sizes;
  for (CoinShelfNode* shelf : coins.coinShelfNodeList) sizes.push_back(ShownRows(shelf->coinNodes).size());
  return sizes;
}

// A missing label reads "(none)", so a comparison fails with a readable value instead of crashing
// the run.
std::string Text(engine::Text* text) { return text ? text->GetText() : "(none)"; }

// StartServer is left out on purpose: Initialize then reports an error, yet the purchase manager
// still has entries of its own to hand out.
TEST_F(ShopTest, WithoutAServerTheBuiltInEntriesMakeTheLifePagesAlone) {
  LoadCatalogue();
  EXPECT_FALSE(loadError.empty()) << "the start-up step hears of the failure";
  std::vector<ShopCategory> lives{ShopCategory::Life};
  std::vector<ShopMpo> got;
  // The list is copied inside the callback, and the checks straight after it rely on GetShops
  // answering before it returns.
  PurchaseManager::GetShops([&](const std::vector<ShopMpo>* list) { got = *list; }, &lives);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, 13);
  EXPECT_EQ(got[0].price_coin, 100);

  Open("Home");
  // The section asked for has no entries here. The shop must open all the same and show the two
  // life sections.
  shop->Open(ShopCategory::Package, false);
  Frames(40);
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_FALSE(Shown(shop->packageNodeManager));
  EXPECT_FALSE(Shown(shop->coinPurchaseNodeManager));
  EXPECT_FALSE(Shown(shop->itemShopNodeManager));
  ASSERT_TRUE(Shown(shop->lifeNodeManager));
  ASSERT_TRUE(Shown(shop->unlimitedLifeNodeManager));
  EXPECT_EQ(ShownRows(shop->lifeNodeManager->lifeNodeList).size(), 1u);
  auto unlimited = ShownRows(shop->unlimitedLifeNodeManager->lifeNodeList);
  ASSERT_EQ(unlimited.size(), 3u);
  std::vector<std::string> lasts, volumes;
  // The manager keeps its rows as LifeNode pointers. The cast holds as long as the unlimited
  // section fills its list with UnlimitedLifeNode rows.
  for (LifeNode* row : unlimited) {
    lasts.push_back(Text(static_cast<UnlimitedLifeNode*>(row)->durationText));
    volumes.push_back(Text(row->itemIconNode->itemVolume));
  }
  EXPECT_EQ(lasts, (std::vector<std::string>{"1日間", "3日間", "7日間"}));
  EXPECT_EQ(volumes, (std::vector<std::string>{"×1日間", "×3日間", "×7日間"}));
  // These calls are static and read the current language, so no scene has to redraw. They take
  // seconds: 259200 / 86400 is 3 days, and 1800, less than a day, falls to 30 minutes. One day
  // must lose the plural s. SetUp puts the language back to 0 for the next test.
  Localization::Initialize(1);
  EXPECT_EQ(UnlimitedLifeNode::DurationText(259200), "3 days");
  EXPECT_EQ(UnlimitedLifeNode::DurationText(86400), "1 day");
  EXPECT_EQ(UnlimitedLifeNode::DurationText(1800), "30 minutes");
  // The icon's amount says the same in the player's language, down to a time shorter than a day.
  EXPECT_EQ(ShopItemListNode::VolumeText(Item(ItemCategory::UnlimitedLife, 86400)), "×1 day");
  EXPECT_EQ(ShopItemListNode::VolumeText(Item(ItemCategory::UnlimitedLife, 1800)), "×30 minutes");
}

TEST_F(ShopTest, HomeShowsFiveSectionsAndGameOnlyCoinsAndPackages) {
  StartServer();
  LoadCatalogue();
  ASSERT_TRUE(loadError.empty()) << loadError;
  Open("Home");
  shop->Open(ShopCategory::Package, false);
  Frames(5);
  for (engine::Component* section : std::initializer_list<engine::Component*>{
           shop->packageNodeManager, shop->coinPurchaseNodeManager, shop->lifeNodeManager,
           shop->unlimitedLifeNodeManager, shop->itemShopNodeManager})
    EXPECT_TRUE(Shown(section)) << section->node().Name();
  // The shipped catalogue's six coin packs fill three shelves of two.
  EXPECT_EQ(ShelfSizes(*shop->coinPurchaseNodeManager), (std::vector<std::size_t>{2, 2, 2}));
  EXPECT_EQ(Text(shop->coinPurchaseNodeManager->coinShelfNodeList[0]->coinNodes[1]->priceText), "¥490");
  EXPECT_EQ(ShownRows(shop->packageNodeManager->packageNodeList).size(), 3u);
  EXPECT_EQ(Text(shop->packageNodeManager->packageNodeList[0]->packageTitle), "はじめてパック");
  EXPECT_EQ(shop->packageNodeManager->packageNodeList[2]->itemList.size(), 6u);
  EXPECT_EQ(ShownRows(shop->itemShopNodeManager->coinNodeList).size(), 4u);
  // The note under the coins breaks where its English is written, with no word left alone below.
  Localization::Initialize(1);
  // The label gets these frames to take up the new language before its lines are measured.
  Frames(2);
  auto* note = shop->coinPurchaseNodeManager->adDeleteObject->Get<engine::Text>();
  ASSERT_TRUE(note);
  std::string lastLine = testenv::LastLine(*note);
  EXPECT_NE(lastLine.find(' '), std::string::npos) << lastLine;
  // Back to Japanese before the Game scene is built, so that its texts start in the language of
  // the other checks.
  Localization::Initialize(0);

  // Build points shop and dialogs at the new scene's objects. Pointers taken from the Home shop,
  // such as the note above, must not be used from here on.
  Open("Game");
  shop->Open(ShopCategory::Coin, false);
  Frames(40);
  EXPECT_TRUE(Shown(shop->packageNodeManager));
  EXPECT_TRUE(Shown(shop->coinPurchaseNodeManager));
  EXPECT_FALSE(Shown(shop->lifeNodeManager));
  EXPECT_FALSE(Shown(shop->unlimitedLifeNodeManager));
  EXPECT_FALSE(Shown(shop->itemShopNodeManager));
  ASSERT_EQ(shop->gameSceneObj.size(), 1u);
  EXPECT_TRUE(shop->gameSceneObj[0]->ActiveSelf()) << "the Game shop can be closed";
  // This goes through hit-testing, so it also fails when another graphic covers the close button.
  // The shop had 40 frames to settle before, and gets 40 more to finish closing.
  ASSERT_TRUE(Tap(*shop->gameSceneObj[0]));
  Frames(40);
  EXPECT_FALSE(shop->IsOpen());
}

// Bad input shows what it can: nil entries, entries without goods, goods that don't parse,
// categories we don't know, pictures we lack and products the store doesn't list are left out, and
// the rest pair up.
TEST_F(ShopTest, ADamagedCatalogueShowsWhatItCan) {
  // Of the coin packs 1 to 7, entry 2 has no product and entry 5 has goods that don't parse. That
  // leaves 1, 3, 4, 6 and 7, paired as 1 with 3, 4 with 6, and 7 alone. The null product and the
  // one with an empty id must not stop the others from loading.
  StartServer(
      Join({"null", Shop(1, 0, "1_100", 0, "p1", "image_coin_1"), Shop(2, 0, "1_200", 0, "unlisted"),
            Shop(3, 0, "1_300", 0, "p3", "image_we_lack"), Shop(4, 0, "1_400", 0, "p4"),
            Shop(5, 0, "garbage", 0, "p5"), Shop(6, 0, "1_600", 0, "p6"), Shop(7, 0, "1_700", 0, "p7"),
            Shop(8, 3, "1_50,3_1", 0, "pk1", "", 3), Shop(9, 3, "", 0, "pk2"),
            Shop(10, 3, "x_y,4_2", 0, "pk3"), Shop(11, 4, "", 90), Shop(12, 4, "5_1", 100),
            Shop(21, 9, "1_5", 5), Shop(22, 1, "_", 50)}),
      Join({Product(1, "p1", 120), "null", Product(3, "p3", 250), Product(4, "p4", 370),
            Product(5, "p5", 490), Product(6, "p6", 980), Product(7, "p7", 1960), Product(8, "pk1", 250),
            Product(9, "pk2", 250), Product(10, "pk3", 250), Product(11, "", 10)}));
  LoadCatalogue();
  ASSERT_TRUE(loadError.empty()) << loadError;
  Open("Home");
  shop->Open(ShopCategory::Coin, false);
  Frames(5);

  auto& coins = *shop->coinPurchaseNodeManager;
  EXPECT_EQ(ShelfSizes(coins), (std::vector<std::size_t>{2, 2, 1}))
      << "entry 2 unlisted, entry 5 hides itself";
  EXPECT_EQ(coins.coinShelfNodeList[0]->coinNodes[0]->itemIconNode->itemIcon->GetSprite()->name,
            "image_coin_1");
  EXPECT_EQ(coins.coinShelfNodeList[0]->coinNodes[1]->itemIconNode->itemIcon->GetSprite()->name,
            "icon_coin_s")
      << "a picture we lack gives way to the good's own";
  // 250 is the price of entry 3, which shows that it moved up into the place of the unlisted entry
  // 2 instead of leaving a gap.
  EXPECT_EQ(Text(coins.coinShelfNodeList[0]->coinNodes[1]->priceText), "¥250");

  // Pack 9 has no goods and drops out, so the visible rows are packs 8 and 10. Pack 10 stays
  // because one of its two goods, "4_2", can be read.
  auto packages = ShownRows(shop->packageNodeManager->packageNodeList);
  ASSERT_EQ(packages.size(), 2u);
  EXPECT_EQ(packages[0]->packageImage->GetSprite()->name, "icon_coin_s");
  EXPECT_EQ(packages[1]->itemList.size(), 1u) << "the entry that parses";
  // Entry 12 is the one left: entry 11 is in the same category but gives nothing, and entry 21 has
  // a category the shop doesn't know.
  EXPECT_EQ(ShownRows(shop->itemShopNodeManager->coinNodeList).size(), 1u);
  EXPECT_EQ(ShownRows(shop->lifeNodeManager->lifeNodeList).size(), 1u) << "built-in 13, not the damaged 22";
}

// A limit of 0 means no limit: the second pack shows although its zero purchases already equal
// that number. The first may be bought once.
TEST_F(ShopTest, BuyLimitsHideEntriesAndTheStoreKeepsItsCountAcrossARestart) {
  StartServer(Join({Shop(1, 3, "1_10", 0, "a", "", 1), Shop(2, 3, "1_20", 0, "b", "", 0)}),
              Join({Product(1, "a", 120), Product(2, "b", 120)}));
  LoadCatalogue();
  Open("Home");
  shop->Open(ShopCategory::Package, false);
  Frames(40);
  ASSERT_EQ(ShownRows(shop->packageNodeManager->packageNodeList).size(), 2u);
  ASSERT_TRUE(Tap(shop->packageNodeManager->packageNodeList[0]->node(), "buyButton"));
  ASSERT_TRUE(platform::store::sheet::Current());
  ASSERT_TRUE(Tap(sheet->node(), "confirmButton"));
  // The pack's goods, "1_10", arrive as 10 coins as soon as the sheet is confirmed.
  EXPECT_EQ(UserData::Coin(), 10);
  EXPECT_EQ(ShownRows(shop->packageNodeManager->packageNodeList).size(), 1u) << "the open shop drops it";

  // The next run: the server has not heard of the purchase, the store has.
  testenv::Run(purchase->Initialize());
  // LoadCatalogue would add a second MainManager to the persistent node, so the test repeats just
  // its last steps: Initialize, then two frames for the store's listings.
  Frames(2);
  shop->Open(ShopCategory::Package, false);
  EXPECT_EQ(ShownRows(shop->packageNodeManager->packageNodeList).size(), 1u);
}

TEST_F(ShopTest, TheShopOpensOnTheSectionAskedForAndTellsEveryCloseListener) {
  StartServer();
  LoadCatalogue();
  Open("Home");
  shop->Open(ShopCategory::Item, false);
  Frames(5);
  // A position of 1 is the top of the content, so the shop opened on items starts unscrolled.
  EXPECT_FLOAT_EQ(shop->scrollRect->VerticalNormalizedPosition(), 1);

  // The shop is still open here, and a second Open must scroll it to the new section. The true
  // asks for the "not enough coins" dialog on top.
  shop->Open(ShopCategory::Life, true);
  Frames(5);
  engine::Node& viewport = *shop->scrollRect->Viewport();
  // Both edges are taken in world space, because the section moves with the scrolled content and
  // the viewport does not. One unit of difference is allowed for rounding.
  float viewTop = viewport.rect().WorldBounds().YMax();
  engine::Rect section = shop->lifeNodeManager->node().rect().WorldBounds();
  EXPECT_NEAR(section.YMax(), viewTop, 1.0f) << "the Life section at the top of the view";
  EXPECT_TRUE(dialogs->notEnoughCoins.IsOpened());

  int first = 0, second = 0;
  // SetCloseEvent adds a listener and does not replace the one before. Listeners also outlast a
  // close, so two rounds of opening and closing bring each counter to 2.
  shop->SetCloseEvent([&] { ++first; });
  shop->SetCloseEvent([&] { ++second; });
  // The dialog needs these frames to settle between opening and closing, here and in the second
  // round.
  Frames(40);
  shop->Close();
  Frames(40);
  shop->Open(ShopCategory::Coin, false);
  Frames(40);
  shop->Close();
  Frames(40);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
}

}  // namespace
