// Scene data of the shop and the screens around the coin balance and the lives: the shop in its
// "Home" form (a tab's page) and its "Game" form (a popup over the board), the purchase dialogs they
// share, the out-of-lives dialog, the coin deposit, free coins, the counters of a header, and the
// store's purchase sheet. The Home and Game scene builders call these.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "scenes/kit/kit.h"
#include "shop/purchase_manager.h"

namespace engine {
class Node;
}  // namespace engine
class DepositDialog;
class Dialog;
class FreeCoinDialog;
class LifeDialog;
class PurchaseCheckDialog;
class PurchaseSuccessDialog;
class ShopManager;
class StoreSheet;

namespace scenes {

// The dialogs that every purchase of a scene uses, built once into its popup layer.
struct PurchaseDialogs {
  PurchaseCheckDialog& check;
  PurchaseSuccessDialog& success;
  Dialog& failed;
  Dialog& notEnoughCoins;
};
PurchaseDialogs AddPurchaseDialogs(engine::Node& popups);

enum class ShopForm {
  Home,  // fills parent, a tab's page: no dimmed back, no close button
  Game,  // a popup with its close button, built into the popup layer
};
// Opened with ShopManager::Open on the section asked for.
ShopManager& AddShop(engine::Node& parent, const PurchaseDialogs& dialogs, ShopForm form);

// openHomeShop (in "Home") shows the Shop tab on a section; gameShop is the "Game" scene's shop.
LifeDialog& AddLifeDialog(engine::Node& popups, const PurchaseDialogs& dialogs, ShopManager* gameShop,
                          std::function<void(ShopCategory, bool)> openHomeShop);

// applyUserData refreshes the Home tab's counters after a payout.
DepositDialog& AddDepositDialog(engine::Node& popups, const PurchaseDialogs& dialogs,
                                std::function<void()> applyUserData);
FreeCoinDialog& AddFreeCoinDialog(engine::Node& popups, std::function<void()> applyUserData);

// Header counters: the coin balance, and the lives with their countdown, both counting up and down.
kit::CounterPill AddCoinCounter(engine::Node& parent, engine::Vec2 at, engine::Vec2 anchor = kit::kTopRight);
kit::CounterPill AddLifeCounter(engine::Node& parent, engine::Vec2 at, engine::Vec2 anchor = kit::kTopLeft);

// The store's purchase sheet, over everything; belongs on a node that survives scene loads.
StoreSheet& AddStoreSheet(engine::Node& parent);

}  // namespace scenes
