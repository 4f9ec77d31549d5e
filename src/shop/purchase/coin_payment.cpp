/*
 * Checks the balance, then changes goods and coins inside one preference-store scope, and sends
 * the history only once that scope has closed.
 */
#include "shop/purchase/coin_payment.h"

#include "data/goods/item.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "platform/preference_store.h"
#include "server/reports/server_reports.h"

namespace coin_payment {
namespace {

constexpr const char* kNotEnoughCoins = "コインが足りない";

}  // namespace

bool Pay(const ShopMpo& entry, std::optional<Orbelle::Api::ServerShared::Data::CoinType> reportAs,
         const std::function<void()>& alsoInCommit) {
  // A negative price would pass the balance check and add coins below.
  if (entry.price_coin < 0 || UserData::Coin() < entry.price_coin) return false;
  {
    platform::PreferenceStore::Scope commit;
    UserData::AddItem(Item::Create(entry.item_data));
    if (alsoInCommit) alsoInCommit();
    // The balance is read again here, so a change made by alsoInCommit isn't overwritten.
    UserData::SetCoin(UserData::Coin() - entry.price_coin);
  }
  if (reportAs) server_reports::SendHistory(server_reports::CoinHistory(*reportAs, -entry.price_coin), "");
  return true;
}

void NotEnoughCoins(const std::function<void()>& show) {
  engine::log::Info("{}", kNotEnoughCoins);
  if (show) show();
}

}  // namespace coin_payment
