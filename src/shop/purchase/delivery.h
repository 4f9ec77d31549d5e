// Every real-money purchase (coin pack, package, deposit) from the tap on: one at a time behind the
// busy overlay, then, once delivered, the bookkeeping that runs before the purchase's own goods: the
// purchase report, the entry's new buy count in the catalogue, the buyer's mark and the save to the
// server.
#pragma once

#include <functional>
#include <string>

#include "platform/app_store.h"
#include "shop/purchase_manager.h"

namespace delivery {

// Starts a purchase of productInfo, named title on the purchase sheet: the busy overlay shows until it
// ends; once the store has delivered, the bookkeeping runs (for entry, null for the deposit), the
// overlay hides and delivered runs; otherwise the overlay hides and failed runs. Without a product it
// fails at once. A purchase started while another is under way is ignored: false.
bool Purchase(const ProductInfo* productInfo, std::string title, const ShopMpo* entry,
              std::function<void(const platform::store::Delivery&)> delivered, std::function<void()> failed);
// A purchase is under way.
bool Purchasing();

// The store's product for a catalogue product, named for the purchase sheet.
platform::store::Product StoreProduct(const ProductInfo& productInfo, std::string title);

// The entry as the delivery leaves it: its buy count is the store's count when that is higher.
ShopMpo Updated(const ShopMpo& entry, const platform::store::Delivery& delivery);

// entry is null for the deposit, which has no catalogue entry. An exception in a step is logged
// and ends the bookkeeping there; the goods are delivered all the same.
void Bookkeeping(const ProductInfo& productInfo, const platform::store::Delivery& delivery,
                 const ShopMpo* entry);

// The first step: the web-analytics transaction and the attribution revenue event.
void ReportPurchase(const ProductInfo& productInfo, const std::string& transactionId);

}  // namespace delivery
