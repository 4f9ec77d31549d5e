// A first run, a later run, and what the server keeps of a player's play.
#include <gtest/gtest.h>

#include <regex>

#include "local_server/local_server_fixture.h"
#include "platform/device.h"
#include "server/ad/ad_controller.h"
#include "server/controllers/general_controller.h"
#include "server/controllers/purchase_controller.h"
#include "server/controllers/puzzle_controller.h"
#include "server/controllers/user_controller.h"
#include "server/install_referrer/install_referrer_controller.h"
#include "server/purchase/purchase_controller.h"

namespace {

using localtest::SaveText;
using namespace Orbelle::Controllers;

// Adds nothing to the fixture. Await, Row, StopServer, StartServer and server_ come from the base,
// and the class only gives these tests a group name.
class Players : public localtest::LocalServerTest {};

TEST_F(Players, AFirstRunRegistersAndALaterRunLogsInWithItsSave) {
  auto user = Await(UserController(Url::Main()).Register("English", "1.0.0", "Desk"));
  ASSERT_TRUE(user);
  EXPECT_TRUE(std::regex_match(user->generate_id, std::regex("[0-9a-f]{32}"))) << user->generate_id;
  // The pattern allows no leading zero, so the id has ten digits even when it is read as a number.
  EXPECT_TRUE(std::regex_match(user->public_id, std::regex("[1-9][0-9]{9}"))) << user->public_id;
  // A save in an answer tells the client to replace its own. A new player has nothing to restore,
  // so the field stays empty.
  EXPECT_FALSE(user->save_data);
  auto other = Await(UserController(Url::Main()).Register("Japanese", "1.0.0", "Desk"));
  EXPECT_NE(other->generate_id, user->generate_id);

  // At login the save travels up, not down: the server stores what the device sends, which Row
  // shows below, and answers without a save.
  auto login = Await(UserController(Url::Main()).Login(user->generate_id, "1.0.0", "Desk", SaveText(40)));
  ASSERT_TRUE(login);
  EXPECT_EQ(login->generate_id, user->generate_id);
  EXPECT_EQ(login->public_id, user->public_id);
  EXPECT_FALSE(login->save_data);
  EXPECT_EQ(Row(user->generate_id).saveData, SaveText(40));

  // A plain Save replaces the stored text whole, so 40 gives way to 55 with no login between.
  Await(UserController(Url::Main()).Save(user->generate_id, SaveText(55)));
  EXPECT_EQ(Row(user->generate_id).saveData, SaveText(55));

  // The state outlives the server.
  StopServer();
  StartServer();
  // The same public_id after the restart shows that the player was found in stored data and not
  // registered anew. Url::Main() is asked again here, so the call uses the address that holds
  // after the restart.
  auto again = Await(UserController(Url::Main()).Login(user->generate_id, "1.0.1", "Desk", SaveText(60)));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->public_id, user->public_id);
}

TEST_F(Players, StageResultsHistoriesTutorialAndReferrerAreKept) {
  auto user = Await(UserController(Url::Main()).Register("English", "1.0.0", "Desk"));
  const std::string& id = user->generate_id;
  // The numbers are all different, so a field stored in the wrong place shows up. Below, 12 must
  // come back as stageId, 95 as time and the last one, 5, as breakBlock.
  Await(PuzzleController(Url::Main()).FinishStage(id, 12, 0, 95, 1, 2, 3, 4, 5, SaveText(70, 12), "1.0.0"));
  // One call can carry several coin entries. The server splits the text at the comma, so this one
  // gives two rows, "6_-30_70" and "1_5_75", next to the single reward 1.
  Await(UserController(Url::Main()).InsertHistory(id, "6_-30_70,1_5_75", "1", "1.0.0"));
  Await(UserController(Url::Main()).UpdateTutorialState(id, 2, 3));
  Await(UserController(Url::Main()).ErrorLogHistory(id, "stage 12 froze", "1.0.0"));
  Await(Trevik::InstallReferrer::InstallReferrerController(Url::Main())
            .InsertInstallReferrerHistory(id, "utm_source=garden", {}, {}));

  // From here the test reads the store in place, so it holds the server's lock until it ends. The
  // calls above have all been awaited, so no request of this test still needs the store.
  auto lock = server_->Lock();
  auto& store = server_->Store();
  auto player = store.FindPlayer(id);
  auto results = store.StageResults(player->id);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].stageId, 12);
  EXPECT_EQ(results[0].time, 95);
  EXPECT_EQ(results[0].breakBlock, 5);
  // The save sent along with FinishStage becomes the player's stored save, without a separate Save
  // call.
  EXPECT_EQ(player->saveData, SaveText(70, 12));
  EXPECT_EQ(store.CoinHistory(player->id), (std::vector<std::string>{"6_-30_70", "1_5_75"}));
  EXPECT_EQ(store.RewardHistory(player->id), std::vector<int>{1});
  EXPECT_EQ(store.Referrer(player->id), "utm_source=garden");
  EXPECT_EQ(store.ErrorLogs(player->id), std::vector<std::string>{"stage 12 froze"});
}

TEST_F(Players, HistoryWrittenWhileTheServerIsDownArrivesOnceInOrderWhenItIsBack) {
  auto user = Await(UserController(Url::Main()).Register("English", "1.0.0", "Desk"));
  const std::string& id = user->generate_id;
  // The address is taken while the server still runs, so the two calls after StopServer aim at a
  // place where nothing answers any more.
  std::string base = Url::Main();
  StopServer();
  Await(UserController(base).InsertHistory(id, "1_5_105", "1", "1.0.0"));
  Await(UserController(base).InsertHistory(id, "6_-30_75", "", "1.0.0"));
  // Entries that could not be sent are kept on the client, joined by commas in the order of the
  // calls. That is the form InsertHistory sends, so they can go out again as they are.
  EXPECT_EQ(UserController::FailedCoinHst(), "1_5_105,6_-30_75");
  StartServer();
  // Both calls are started before either is awaited, so they overlap while the kept entries wait
  // to be sent. If each call took them along, "1_5_105" and "6_-30_75" would be stored twice. The
  // second call brings no entry of its own.
  auto first = testenv::Start(UserController(Url::Main()).InsertHistory(id, "2_10_85", "2", "1.0.0"));
  auto second = testenv::Start(UserController(Url::Main()).InsertHistory(id, "", "", "1.0.0"));
  ASSERT_TRUE(testenv::FramesUntil([&] { return first->done && second->done; }));
  EXPECT_EQ(UserController::FailedCoinHst(), "");

  auto lock = server_->Lock();
  auto player = server_->Store().FindPlayer(id);
  EXPECT_EQ(server_->Store().CoinHistory(player->id),
            (std::vector<std::string>{"1_5_105", "6_-30_75", "2_10_85"}));
  // The reward 1 was given while the server was down and still arrives, before 2. The empty reward
  // texts add no row.
  EXPECT_EQ(server_->Store().RewardHistory(player->id), (std::vector<int>{1, 2}));
}

TEST_F(Players, TheDataFileGivesTheSettingsTheAdTableAndTheCatalogue) {
  auto general = Await(GeneralController(Url::Main()).GetGeneral());
  // The pointers and the size are checked with ASSERT because the lines below index rows 0 to 2
  // without looking again.
  ASSERT_TRUE(general && general->generalList && general->generalList->size() == 3u);
  const auto& rows = *general->generalList;
  EXPECT_EQ(rows[0]->id, 1);
  EXPECT_EQ(rows[0]->string1, platform::device::AppVersion());  // so that no update is offered
  EXPECT_EQ(rows[0]->int1, 0);
  EXPECT_EQ(rows[1]->id, 2);
  EXPECT_GT(rows[1]->int2, 0);
  EXPECT_EQ(rows[2]->id, 3);

  auto ads = Await(Trevik::Ad::AdController(Url::Main()).GetAdList(0, "1.0.0", "English"));
  ASSERT_TRUE(ads && ads->AdInfoes);
  EXPECT_GT(ads->ver, 0);
  EXPECT_EQ(ads->AdInfoes->size(), 3u);

  auto user = Await(UserController(Url::Main()).Register("English", "1.0.0", "Desk"));
  auto catalogue = Await(PurchaseController(Url::Main()).GetProducts(user->generate_id));
  ASSERT_TRUE(catalogue && catalogue->Shops && catalogue->ProductInfoes);
  // The category is used as the index, so this array has room for categories 0 to 4 only. A new
  // category in the data file needs a longer array here.
  int counts[5] = {};
  int limited = 0;
  for (const auto& shop : *catalogue->Shops) {
    ++counts[shop->category];
    if (shop->buy_limit > 0) ++limited;
    // Coin packs and packages must each name a product from the product list. Items, category 4,
    // are not held to this.
    if (shop->category == 0 || shop->category == 3) {
      bool listed = false;
      for (const auto& product : *catalogue->ProductInfoes)
        listed = listed || product->product_id == shop->product_id;
      EXPECT_TRUE(listed) << shop->product_id;
    }
  }
  EXPECT_EQ(counts[0], 6);  // coin packs
  EXPECT_EQ(counts[3], 3);  // packages
  EXPECT_EQ(counts[4], 4);  // items
  // Just one shop row of the whole catalogue carries a purchase limit above zero.
  EXPECT_EQ(limited, 1);
  bool deposit = false;
  for (const auto& product : *catalogue->ProductInfoes)
    deposit = deposit || product->product_id.ends_with(".deposit");
  EXPECT_TRUE(deposit);

  // The client library's own catalogue call asks for no player and reads the same products.
  auto library = Await(Trevik::Purchase::PurchaseController(Url::Main()).GetProductList());
  ASSERT_TRUE(library && library->ProductInfoes);
  ASSERT_EQ(library->ProductInfoes->size(), catalogue->ProductInfoes->size());
  // Equal sizes and the same first product stand for the whole list here; the other entries are
  // not compared.
  EXPECT_EQ((*library->ProductInfoes)[0]->product_id, (*catalogue->ProductInfoes)[0]->product_id);
}

}  // namespace
