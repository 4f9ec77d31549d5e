// How the shop's screens look: the shop with the shipped catalogue and with the built-in entries
// alone, in both languages, and its dialogs. The sections follow one another without holes or
// overlaps; ORBELLE_SAVE_PICTURES=1 writes the pictures to the working folder.

#include "engine/draw/render.h"
#include "shop/purchase/purchase_check_dialog.h"
#include "shop/purchase/purchase_success_dialog.h"
#include "shop/sections/coin_purchase_node_manager.h"
#include "shop/sections/item_shop_node_manager.h"
#include "shop/sections/shop_manager.h"
#include "shop_fixture.h"

namespace {

using namespace shoptest;

void Save(const std::string& name) { testenv::SavePicture("shop-" + name); }

// The shown sections from the top: each starts below the one before it.
void ExpectATidyPage(ShopManager& shop) {
  Node& content = *shop.scrollRect->Content();
  // World y grows upwards, so YMax is a section's top edge and bounds.y its lower one. Starting
  // one above the content's top lets a first section flush with it pass the strict check: a top at
  // 1000 gives 1001 - 1000 = 1.
  float bottom = content.rect().WorldBounds().YMax() + 1;
  int shown = 0;
  for (const auto& child : content.children()) {
    if (!child->ActiveInHierarchy()) continue;
    engine::Rect bounds = child->rect().WorldBounds();
    EXPECT_LE(bounds.YMax(), bottom) << child->Name() << " overlaps the section above";
    EXPECT_GT(bounds.height, 0) << child->Name();
    EXPECT_GT(bottom - bounds.YMax(), 0) << child->Name();
    // Together the gap has to lie above 0 and under 60, so touching sections fail as well as
    // distant ones.
    EXPECT_LT(bottom - bounds.YMax(), 60) << child->Name() << " leaves a hole above it";
    bottom = bounds.y;
    ++shown;
  }
  // With no section shown the loop checks nothing; this keeps an empty page from passing.
  EXPECT_GT(shown, 0);
}

TEST_F(ShopTest, TheShopAndItsDialogsInBothLanguages) {
  StartServer();
  LoadCatalogue();
  for (int language : {0, 1}) {
    std::string tag = language ? "en" : "ja";
    // The stored language and the loaded texts are both switched before the scene opens, so its
    // labels are filled in that language.
    UserData::SetLanguage(language);
    Localization::Initialize(language);
    UserData::SetCoin(1250);
    Open("Home");
    shop->Open(ShopCategory::Package, false);
    Frames(40);
    ExpectATidyPage(*shop);
    Save("home-" + tag);
    shop->Open(ShopCategory::Coin, false);
    Frames(10);
    Save("home-coins-" + tag);
    shop->Open(ShopCategory::Life, false);
    Frames(10);
    Save("home-lives-" + tag);
    shop->Open(ShopCategory::Item, false);
    Reveal(shop->itemShopNodeManager->node());
    Save("home-items-" + tag);
    // Opens the confirmation without a tap. It is cancelled after the picture, so the coin
    // purchase below starts with nothing waiting.
    shop->itemShopNodeManager->PurchaseItem(shop->itemShopNodeManager->shopMpoList[0]);
    Frames(40);
    Save("check-" + tag);
    dialogs->check.Cancel();
    Frames(30);
    // An entry and its product info are paired by index, so both take the same one.
    shop->coinPurchaseNodeManager->PurchaseCoin(shop->coinPurchaseNodeManager->shopMpoList[2],
                                                shop->coinPurchaseNodeManager->productInfos[2]);
    Frames(20);
    Save("sheet-" + tag);
    platform::store::sheet::Confirm();
    Frames(40);
    Save("thanks-" + tag);
    dialogs->success.dialog->Close();
    Frames(30);
    UserData::SetDeposit(320);
    deposit->Open();
    Frames(40);
    Save("deposit-" + tag);
    deposit->dialog->Close();
    Frames(30);
    freeCoin->Open();
    Frames(40);
    Save("free-coins-" + tag);
    freeCoin->dialog->Close();
    UserData::SetLife(0);
    // Zeroing the count alone may leave lives that time has given back, so what GetLife still
    // reports is taken off too.
    UserData::AddLife(-UserData::GetLife(), false);
    life->Open();
    Frames(40);
    Save("lives-" + tag);
    life->dialog->Close();
    Frames(30);
    Open("Game");
    shop->Open(ShopCategory::Coin, true);
    Frames(40);
    Save("game-" + tag);
  }
}

TEST_F(ShopTest, WithoutAServerTheFourBuiltInEntriesMakeATidyPage) {
  // With no StartServer before it, this leaves just the built-in entries.
  LoadCatalogue();
  Open("Home");
  shop->Open(ShopCategory::Package, false);
  Frames(40);
  ExpectATidyPage(*shop);
  Save("home-offline");
}

}  // namespace
