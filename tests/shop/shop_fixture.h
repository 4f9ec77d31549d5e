// What the shop's tests share: a local server with a catalogue of the test's choosing and a
// registered player, the run's purchase manager and video player on a node that survives scene
// loads, the "Home" or "Game" scene built by the shop's own scene data, and taps that go through
// the same hit-testing as a finger.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_video.h"
#include "ads/network_clients.h"
#include "data/user/user_data.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_rect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/asset_folder.h"
#include "frame/dialog.h"
#include "frame/loading_effect.h"
#include "frame/localization.h"
#include "frame/scene_transition.h"
#include "local_server/local_server.h"
#include "platform/ad_network.h"
#include "platform/app_store.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_screens.h"
#include "server/controllers/user_controller.h"
#include "server/network/url.h"
#include "shop/coins/deposit_dialog.h"
#include "shop/coins/free_coin_dialog.h"
#include "shop/lives/life_dialog.h"
#include "shop/purchase/store_sheet.h"
#include "shop/purchase_manager.h"
#include "shop/sections/shop_manager.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "support/test_env.h"

namespace shoptest {

using engine::Node;

// A catalogue entry of the server's data file.
inline std::string Shop(int id, int category, const std::string& itemData, int priceCoin = 0,
                        const std::string& productId = "", const std::string& sprite = "", int buyLimit = 0) {
  return "{\"id\":" + std::to_string(id) + ",\"category\":" + std::to_string(category) +
         ",\"price_coin\":" + std::to_string(priceCoin) + ",\"product_id\":\"" + productId +
         "\",\"item_data\":\"" + itemData + "\",\"name_jp\":\"品" + std::to_string(id) +
         "\",\"name_en\":\"Goods " + std::to_string(id) + "\",\"sprite_name\":\"" + sprite +
         "\",\"buy_limit\":" + std::to_string(buyLimit) + "}";
}
inline std::string Product(int id, const std::string& productId, int price) {
  return "{\"id\":" + std::to_string(id) + ",\"product_id\":\"" + productId +
         "\",\"product_type\":0,\"volume\":0,\"price\":" + std::to_string(price) + "}";
}
inline std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : ",") + part;
  return text;
}

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("LC_MONETARY", "ja_JP.UTF-8", 1);  // prices in yen
    engine::runtime::Init();
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    UserData::SetLanguage(0);
    Localization::Initialize(0);
    platform::ads::Behaviour ads;
    ads.loadSeconds = 0.02;
    platform::ads::SetBehaviour(ads);
  }
  void TearDown() override {
    engine::scenes::Shutdown();
    server_.reset();
  }

  // The shipped catalogue, or one with these entries and products.
  void StartServer(const std::string& shops = "", const std::string& products = "") {
    std::string content = testenv::AssetsDir() + "/data/server.json";
    if (!shops.empty() || !products.empty()) {
      content = testenv::DataDir() + "/content.json";
      std::ofstream(content)
          << R"({"general":[],"ad_table":{"ver":1,"entries":[]},"products":[)" << products << R"(],"shops":[)"
          << shops << R"(],"welcome_present":{"item_data":"","description_jp":"","description_en":""}})";
    }
    std::string error;
    server_ = local_server::LocalServer::Start(
        {.dataDir = testenv::DataDir() + "/server", .contentFile = content}, error);
    ASSERT_TRUE(server_) << error;
    Url::SetMain(server_->BaseAddress());
    auto user =
        testenv::Run(Orbelle::Controllers::UserController(Url::Main()).Register("Japanese", "1.0.0", "test"));
    ASSERT_TRUE(user.value && *user.value) << user.error.value_or("no answer");
    UserData::SetGenerateId((*user.value)->generate_id);
  }

  // The run's root object: the purchase manager with its catalogue loaded, and the video player.
  void LoadCatalogue() {
    Node& root = engine::scenes::Persistent().AddChild("MainManager");
    manager_ = std::make_unique<Trevik::Ad::AdManager>(
        "http://127.0.0.1:9", std::vector<Trevik::Ad::Mpo::AdInfoMpo>{Trevik::Ad::Mpo::AdInfoMpo(2, 0, 100)},
        "");
    video = &root.Add<AdVideo>();
    video->androidClients = {std::make_shared<Trevik::Ad::NetworkVideo>(
        "video", Trevik::Ad::AdUnit{.android = "test-video"}, false)};
    video->adManager = [this] { return manager_.get(); };
    purchase = &root.Add<PurchaseManager>();
    auto loaded = testenv::Run(purchase->Initialize());
    loadError = loaded.error.value_or("");
    Frames(2);  // the store's listings
  }

  // The scene of that name, built as the game builds it.
  void Open(const std::string& name) {
    engine::scenes::Register(name, [this, name](engine::Scene& scene) { Build(scene, name == "Game"); });
    engine::scenes::LoadNow(name);
    Frames(1);
    engine::Detach(SceneTransition::FadeOut());
    Frames(30);
  }

  void Build(engine::Scene& scene, bool game) {
    kit::Shell shell = kit::MakeShell(scene);
    dialogs = std::make_unique<scenes::PurchaseDialogs>(scenes::AddPurchaseDialogs(shell.popups));
    shop = &scenes::AddShop(game ? shell.popups : shell.safe, *dialogs,
                            game ? scenes::ShopForm::Game : scenes::ShopForm::Home);
    ShopManager* shopHere = shop;
    life = &scenes::AddLifeDialog(shell.popups, *dialogs, game ? shop : nullptr,
                                  [this, shopHere](ShopCategory category, bool notice) {
                                    homeShopOpened.push_back({category, notice});
                                    shopHere->Open(category, notice);
                                  });
    deposit = &scenes::AddDepositDialog(shell.popups, *dialogs, [this] { ++homeRefreshes; });
    freeCoin = &scenes::AddFreeCoinDialog(shell.popups, [this] { ++homeRefreshes; });
    sheet = &scenes::AddStoreSheet(scene.root());
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) testenv::Frame();
  }
  // Frames with real time between them, until the server has what the test waits for.
  static bool Until(const std::function<bool()>& done) { return testenv::FramesUntil(done); }

  // A node by name below a node; the first one that is active.
  static Node* Named(Node& under, std::string_view name) {
    if (under.Name() == name && under.ActiveInHierarchy()) return &under;
    for (const auto& child : under.children())
      if (Node* found = Named(*child, name)) return found;
    return nullptr;
  }

  static engine::Vec2 ScreenCentre(Node& node) {
    auto* canvas = node.GetInParent<engine::Canvas>();
    return canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint(node.rect().LocalRect().Center()));
  }

  // Scrolls the shop so that the node stands in the middle of its view.
  void Reveal(Node& node) {
    engine::ScrollRect& scroll = *shop->scrollRect;
    Node& content = *scroll.Content();
    float middle = scroll.Viewport()->rect().TransformPoint(scroll.Viewport()->rect().LocalRect().Center()).y;
    float at = node.rect().TransformPoint(node.rect().LocalRect().Center()).y;
    engine::Vec2 position = content.rect().AnchoredPosition();
    content.rect().SetAnchoredPosition({position.x, position.y + middle - at});
    scroll.StopMovement();
    Frames(1);
  }

  // A finger's tap; false when no tap would reach the node there.
  bool Tap(Node& node) {
    engine::Vec2 point = ScreenCentre(node);
    if (!engine::input::Reaches(point, node)) {
      auto hit = engine::input::Raycast(point);
      ADD_FAILURE() << node.Path() << " at " << point.x << "," << point.y << " is under "
                    << (hit.graphic ? hit.graphic->node().Path() : "nothing");
      return false;
    }
    engine::input::PointerDown(point);
    Frames(1);
    engine::input::PointerUp(point);
    Frames(1);
    return true;
  }
  // Taps the first active node of that name under the given one, after the dialogs have settled.
  bool Tap(Node& under, std::string_view name) {
    Frames(40);
    Node* node = Named(under, name);
    if (!node) return false;
    return Tap(*node);
  }

  local_server::PlayerRow Player() {
    auto lock = server_->Lock();
    return server_->Store().FindPlayer(UserData::GenerateId()).value_or(local_server::PlayerRow{});
  }
  std::vector<std::string> CoinHistory() {
    auto lock = server_->Lock();
    auto row = server_->Store().FindPlayer(UserData::GenerateId());
    return row ? server_->Store().CoinHistory(row->id) : std::vector<std::string>{};
  }
  std::vector<int> RewardHistory() {
    auto lock = server_->Lock();
    auto row = server_->Store().FindPlayer(UserData::GenerateId());
    return row ? server_->Store().RewardHistory(row->id) : std::vector<int>{};
  }

  std::unique_ptr<local_server::LocalServer> server_;
  std::unique_ptr<Trevik::Ad::AdManager> manager_;
  AdVideo* video = nullptr;
  PurchaseManager* purchase = nullptr;
  std::string loadError;
  std::unique_ptr<scenes::PurchaseDialogs> dialogs;
  ShopManager* shop = nullptr;
  LifeDialog* life = nullptr;
  DepositDialog* deposit = nullptr;
  FreeCoinDialog* freeCoin = nullptr;
  StoreSheet* sheet = nullptr;
  std::vector<std::pair<ShopCategory, bool>> homeShopOpened;
  int homeRefreshes = 0;
  testenv::LogLines log;
};

}  // namespace shoptest
