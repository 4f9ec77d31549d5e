// Paying for a coin-priced entry (an item, lives, unlimited-life time): the goods and the payment in
// one commit, so that after a kill the player has paid and received, or neither; then its report.
#pragma once

#include <functional>
#include <optional>

#include "data/shared/shared_enums.h"
#include "shop/purchase_manager.h"

namespace coin_payment {

// Adds the entry's goods, runs alsoInCommit, and takes the price from the balance; then, when
// reportAs is given, sends the coin history of the payment. False, with nothing changed, when the
// balance does not cover the price or the price is below zero.
bool Pay(const ShopMpo& entry, std::optional<Orbelle::Api::ServerShared::Data::CoinType> reportAs,
         const std::function<void()>& alsoInCommit = {});

// Coins ran short for a purchase: the one log line for it, then show, the caller's way of putting the
// coin shop or the not-enough-coins notice in front of the player.
void NotEnoughCoins(const std::function<void()>& show);

}  // namespace coin_payment
