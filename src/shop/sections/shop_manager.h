// The scene's shop: a dialog of five sections filled from the catalogue (all five in "Home", coin
// packs and packages in "Game"), opened on the section asked for, with the not-enough-coins notice
// on top when coins ran short. The board, the tab bar and the lives screens open it through here.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "frame/scene_names.h"
#include "shop/purchase_manager.h"

namespace engine {
class ScrollRect;
}  // namespace engine
class CoinPurchaseNodeManager;
class Dialog;
class ItemShopNodeManager;
class LifeNodeManager;
class PackageNodeManager;
class UnlimitedLifeNodeManager;

class ShopManager : public engine::Component {
 public:
  // The shop of the scene that is open, once it has initialised.
  static ShopManager* instance() { return instance_.get(); }
  static inline std::vector<ShopMpo> shopMpoList;

  // Set by scene data.
  Dialog* shopDialog = nullptr;
  Dialog* notEnoughCoinsDialog = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  PackageNodeManager* packageNodeManager = nullptr;
  CoinPurchaseNodeManager* coinPurchaseNodeManager = nullptr;
  LifeNodeManager* lifeNodeManager = nullptr;
  UnlimitedLifeNodeManager* unlimitedLifeNodeManager = nullptr;
  ItemShopNodeManager* itemShopNodeManager = nullptr;
  // Shown only in the "Game" scene's shop, and hidden only there.
  std::vector<engine::Node*> gameSceneObj;
  std::vector<engine::Node*> gameSceneHideObj;

  std::vector<ShopMpo> packageShopMpoList, coinShopMpoList, lifeShopMpoList, unlimitedLifeShopMpoList,
      itemShopMpoList;

  void Open(ShopCategory category, bool coinShortage);
  bool IsOpen() const;
  // Every later closing runs every action added so far.
  void SetCloseEvent(std::function<void()> closeAction);
  void Close();
  // Rebuilds the sections from the catalogue.
  void Initialize();
  void SetScrollPostion(ShopCategory category);

  // A real-money entry's purchase through the store: the busy overlay shows until it ends; once
  // delivered, the shop that is open is rebuilt (an entry at its buy limit leaves it) and success
  // runs; otherwise failed does.
  static void Purchasing(const ShopMpo& shopMpo, const ProductInfo& productInfo,
                         const std::function<void(const ShopMpo&)>& success,
                         const std::function<void()>& failed);

 private:
  void ShopMpoGetSuccess(const std::vector<ShopMpo>& list);
  void ShopMpoGetFailure();
  void ShopMpoCheck();
  engine::Node* SectionOf(ShopCategory category) const;

  static inline engine::Ref<ShopManager> instance_;
};
