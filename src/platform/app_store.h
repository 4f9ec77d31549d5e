// The phone's app store as the game sees it: it lists products with a price in the device's
// currency and sells them one at a time. What runs here is the game's own stand-in, which charges
// nothing: a purchase waits on a sheet that scene data draws (through `sheet`) and that says so,
// and a confirmed one is recorded in the preference store in the same commit as whatever the
// game stores while it delivers the goods.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::store {

// What the game asks the store about: a product id, its name for the sheet, and its price in yen
// as the catalogue lists it (the stand-in's own price list follows it).
struct Product {
  std::string productId;
  std::string title;
  int listPrice = 0;
};

// The store's listing of one product.
struct Listing {
  std::string productId;
  bool availableForSale = false;
  std::string priceText;     // as the store shows it, "¥490" or "$3.99"
  std::string price;         // the same amount as a plain decimal number, "490" or "3.99"
  std::string currencyCode;  // "JPY", "USD"
};

// Listings of the products that the store sells, handed to done on the main thread at the next
// frame; nothing when a test asks the store to list nothing.
void FetchListings(const std::vector<Product>& products, std::function<void(std::vector<Listing>)> done);

struct Delivery {
  std::string productId;
  std::string transactionId;
  int buyCount = 0;  // purchases of the product on this device so far, this one included
};

// Starts a purchase: the sheet asks the player. On confirming, the purchase is recorded and
// delivered runs at once, inside one preference-store commit with the record, so that the record
// and what delivered stores are kept together or not at all. Cancelling, being offline, a test's
// failure, an empty product id or another purchase on the sheet run failed with a reason instead.
// Exactly one of the two runs, on the main thread.
void Purchase(Product product, std::function<void(const Delivery&)> delivered,
              std::function<void(const std::string& reason)> failed);

// Purchases of a product recorded on this device.
int BuyCount(std::string_view productId);

// The device's currency, from its region (LC_ALL, LC_MONETARY or LANG): yen in Japan, else dollars.
std::string CurrencyCode();
// The stand-in's listing of a catalogue price in the device's currency.
Listing ListingFor(const Product& product);

// How the stand-in behaves; a test sets it before it asks.
struct Behaviour {
  bool failPurchases = false;  // every purchase fails at once, before the sheet
  bool listNothing = false;    // listings come back empty
};
void SetBehaviour(const Behaviour& behaviour);
Behaviour CurrentBehaviour();

// The purchase sheet, for the scene data that draws it and for the player's two buttons.
namespace sheet {

struct Showing {
  std::string title;
  std::string priceText;
};
// The purchase waiting on the sheet, if any.
std::optional<Showing> Current();
void Confirm();
void Cancel();

}  // namespace sheet

}  // namespace platform::store
