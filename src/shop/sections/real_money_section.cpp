/*
 * Carries an entry from the buy button to its delivery for the real-money sections. Purchase hands
 * two callbacks to the shop; a delivery comes back to PurchaseSuccess, which adds the goods before
 * it opens the thanks and sends the save.
 */
#include "shop/sections/real_money_section.h"

#include <algorithm>

#include "frame/dialog.h"
#include "server/reports/server_reports.h"
#include "shop/purchase/purchase_success_dialog.h"
#include "shop/sections/shop_manager.h"

void RealMoneySection::Initialize(std::vector<ShopMpo> list, std::vector<ProductInfo> infos) {
  shopMpoList = std::move(list);
  productInfos = std::move(infos);
  NodeIns();
}

// The pointer leads into productInfos and holds only until Initialize replaces that list.
const ProductInfo* RealMoneySection::ProductOf(const ShopMpo& entry) const {
  auto info = std::ranges::find_if(
      productInfos, [&](const ProductInfo& p) { return p.productDto.product_id == entry.product_id; });
  return info == productInfos.end() ? nullptr : &*info;
}

void RealMoneySection::Purchase(const ShopMpo& shopMpo, const ProductInfo& productInfo) {
  engine::Ref<RealMoneySection> self(this);
  engine::Ref<Dialog> failed(purchaseFailedDialog);
  ShopManager::Purchasing(
      shopMpo, productInfo,
      [self, rewardGet = RewardGetOf()](const ShopMpo& entry) {
        // The function pointer was taken while the section existed, since the virtual RewardGetOf
        // cannot be asked once it has gone.
        if (self)
          self->PurchaseSuccess(entry);
        else
          rewardGet(entry);
      },
      [failed] {
        if (failed) failed->Open();
      });
}

void RealMoneySection::PurchaseSuccess(const ShopMpo& shopMpo) {
  RewardGetOf()(shopMpo);
  if (purchaseSuccessDialog) purchaseSuccessDialog->Open(shopMpo.sprite_name);
  server_reports::SendSave();
}
