/*
 * Sells one product at a time through a single static state, whose pending slot holds a purchase
 * between Purchase and the player's answer. Purchase fills the slot once its checks pass,
 * sheet::Current reads it for drawing, and Confirm or Cancel empties it and reports the outcome.
 * Listings and the sheet both take their price from ListingFor, so they agree. Nothing here locks,
 * so the calls belong on one thread.
 */
#include "platform/app_store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "platform/network.h"
#include "platform/preference_store.h"
#include "platform/uuid.h"

namespace platform::store {
namespace {

constexpr std::string_view kBuyCountKeyPrefix = "AppStore.BuyCount.";
// The stand-in's dollar prices follow the yen ones a tier at a time, as stores price them.
constexpr double kYenPerDollarTier = 120;
constexpr int kCentsPerDollar = 100;

struct Pending {
  Product product;
  std::function<void(const Delivery&)> delivered;
  std::function<void(const std::string&)> failed;
};

struct State {
  Behaviour behaviour;
  std::optional<Pending> pending;
};

State& Get() {
  static State state;
  return state;
}

std::string BuyCountKey(std::string_view productId) {
  return std::string(kBuyCountKeyPrefix) + std::string(productId);
}

// "ja_JP.UTF-8" gives "JP"; nothing when the variable names no region.
std::string Region() {
  // The first variable that is set and not empty decides, even if it names no region: LC_ALL=C
  // gives nothing although LANG is ja_JP.
  for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string_view locale(value);
    auto underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    auto region = locale.substr(underscore + 1);
    // Cuts off an encoding or modifier, as in "de_DE@euro" to "DE". Without one, find_first_of
    // gives npos and the rest is kept whole.
    return std::string(region.substr(0, region.find_first_of(".@")));
  }
  return {};
}

std::string Grouped(int value) {
  std::string digits = std::to_string(std::max(value, 0));
  // Working from the right keeps the places still to come unshifted: 1234567 becomes 1234,567 and
  // then 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
  return digits;
}

void Fail(const std::function<void(const std::string&)>& failed, const std::string& reason) {
  engine::log::Info("AppStore : purchase failed: {}", reason);
  if (failed) failed(reason);
}

}  // namespace

std::string CurrencyCode() { return Region() == "JP" ? "JPY" : "USD"; }

Listing ListingFor(const Product& product) {
  Listing listing{.productId = product.productId, .availableForSale = !product.productId.empty()};
  listing.currencyCode = CurrencyCode();
  if (listing.currencyCode == "JPY") {
    listing.price = std::to_string(std::max(product.listPrice, 0));
    listing.priceText = "¥" + Grouped(product.listPrice);
  } else {
    // 490 yen is 4.08 tiers, rounded to 4, which makes 399 cents or $3.99. The minimum of one tier
    // keeps the lowest price at $0.99, even for a list price of 0.
    int tiers = std::max(1, static_cast<int>(std::lround(product.listPrice / kYenPerDollarTier)));
    int cents = tiers * kCentsPerDollar - 1;
    std::string fraction = std::to_string(cents % kCentsPerDollar);
    if (fraction.size() < 2) fraction.insert(0, "0");
    listing.price = std::to_string(cents / kCentsPerDollar) + "." + fraction;
    listing.priceText = "$" + listing.price;
  }
  return listing;
}

void FetchListings(const std::vector<Product>& products, std::function<void(std::vector<Listing>)> done) {
  std::vector<Listing> listings;
  if (!Get().behaviour.listNothing)
    for (const Product& product : products)
      if (!product.productId.empty()) listings.push_back(ListingFor(product));
  // The listings are built before posting, so a behaviour set before the next frame doesn't alter
  // them. The lambda is mutable so that it can move them out.
  engine::PostToMain([done = std::move(done), listings = std::move(listings)]() mutable {
    if (done) done(std::move(listings));
  });
}

void Purchase(Product product, std::function<void(const Delivery&)> delivered,
              std::function<void(const std::string& reason)> failed) {
  State& state = Get();
  // The purchase already waiting stays untouched; only the new one fails. Each refusal runs failed
  // before Purchase returns, while an accepted purchase returns with neither callback run.
  if (state.pending) return Fail(failed, "another purchase is waiting for the player");
  if (product.productId.empty()) return Fail(failed, "no such product");
  if (state.behaviour.failPurchases) return Fail(failed, "the store refused the purchase");
  if (!network::Reachable()) return Fail(failed, "the store cannot be reached");
  state.pending = Pending{std::move(product), std::move(delivered), std::move(failed)};
}

int BuyCount(std::string_view productId) { return Prefs().GetInt(BuyCountKey(productId), 0); }

void SetBehaviour(const Behaviour& behaviour) { Get().behaviour = behaviour; }
Behaviour CurrentBehaviour() { return Get().behaviour; }

namespace sheet {

std::optional<Showing> Current() {
  const auto& pending = Get().pending;
  if (!pending) return std::nullopt;
  return Showing{pending->product.title, ListingFor(pending->product).priceText};
}

void Confirm() {
  // The slot is emptied before a callback runs, so the callback may start the next purchase, and a
  // second Confirm or Cancel finds nothing to do.
  auto pending = std::exchange(Get().pending, std::nullopt);
  if (!pending) return;
  // Checked again because the connection may have gone while the sheet was open.
  if (!network::Reachable()) return Fail(pending->failed, "the store cannot be reached");
  // Lives until the function returns, so it spans both the new count and what delivered stores. It
  // has to be opened before the first write.
  PreferenceStore::Scope commit;
  Delivery delivery{.productId = pending->product.productId,
                    .transactionId = Uuid::NewV4().ToString(),
                    .buyCount = BuyCount(pending->product.productId) + 1};
  Prefs().SetInt(BuyCountKey(delivery.productId), delivery.buyCount);
  Prefs().Save();
  engine::log::Info("AppStore : delivered {} as {}", delivery.productId, delivery.transactionId);
  if (pending->delivered) pending->delivered(delivery);
}

void Cancel() {
  auto pending = std::exchange(Get().pending, std::nullopt);
  if (pending) Fail(pending->failed, "the player cancelled");
}

}  // namespace sheet

}  // namespace platform::store
