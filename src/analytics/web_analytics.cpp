/*
 * Builds analytics hits as ordered lists of names and values and posts them as forms. The Log
 * overloads without extras pass an empty Dictionary and those given a Hit of extras fold it into a
 * Dictionary first, so they meet in one overload that builds the hit and calls Send. The builders
 * start from Common and append what their type needs; Send then merges the extras and hands the
 * request over. WebAnalyticsManager feeds one sender shared by the whole run, whose settings must
 * be loaded before the first call.
 */
#include "analytics/web_analytics.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/draw/screen.h"
#include "platform/analytics_service.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preference_store.h"
#include "platform/settings.h"
#include "platform/uuid.h"
#include "server/network/custom_certificate_handler.h"

namespace Orbelle::Analytics {
namespace {

constexpr const char* kProtocolVersion = "1";
constexpr const char* kQueueTime = "2500";
constexpr const char* kProductName = "Orbelle";
// The store's name as the hit carries it; the form encodes its blank as %20.
constexpr const char* kStoreAffiliation = "App Store";
constexpr auto kHitTimeout = std::chrono::seconds(10);

}  // namespace

// Language, screen size and app version are read anew for each hit, while the tracking and client
// ids are those the object was made with. A screen 1080 wide and 1920 high goes out as
// "1080x1920".
WebAnalytics::Hit WebAnalytics::Common(std::string_view type) const {
  return {{"v", kProtocolVersion},
          {"ul", platform::device::LanguageName()},
          {"t", std::string(type)},
          {"sr", engine::Format("{0}x{1}", {std::int64_t{engine::screen::Width()},
                                            std::int64_t{engine::screen::Height()}})},
          {"an", kProductName},
          {"tid", trackingId_},
          {"aid", platform::settings::Text("app_id")},
          {"cid", clientId_},
          {"av", platform::device::AppVersion()}};
}

WebAnalytics::Hit WebAnalytics::ScreenHit(std::string_view screenName) const {
  Hit hit = Common("screenview");
  hit.emplace_back("qt", kQueueTime);
  hit.emplace_back("cd", std::string(screenName));
  return hit;
}

// The index becomes part of four parameter names: productIndex 1 gives pr1id, pr1nm, pr1pr and
// pr1qt. Price and count are passed on as the caller's text, neither parsed nor checked here.
WebAnalytics::Hit WebAnalytics::PurchaseHit(int productIndex, std::string_view productId,
                                            std::string_view itemName, std::string_view sku,
                                            std::string_view price, std::string_view itemNum,
                                            std::string_view transactionId, std::string_view cu) const {
  (void)productId;  // the product is named by its sku
  std::string p = engine::Format("pr{0}", {std::int64_t{productIndex}});
  Hit hit = Common("transaction");
  hit.emplace_back(p + "id", std::string(sku));
  hit.emplace_back(p + "nm", std::string(itemName));
  hit.emplace_back(p + "pr", std::string(price));
  hit.emplace_back(p + "qt", std::string(itemNum));
  hit.emplace_back("ta", kStoreAffiliation);
  hit.emplace_back("ti", std::string(transactionId));
  hit.emplace_back("tr", std::string(price));
  hit.emplace_back("qt", kQueueTime);
  if (!cu.empty()) hit.emplace_back("cu", std::string(cu));
  return hit;
}

WebAnalytics::Hit WebAnalytics::EventHit(std::string_view eventName, std::string_view description) const {
  Hit hit = Common("event");
  hit.emplace_back("qt", kQueueTime);
  hit.emplace_back("ec", std::string(eventName));
  hit.emplace_back("ea", std::string(description));
  return hit;
}

// Replacing in place keeps a parameter's position, and new ones follow in name order because the
// map is sorted. With v=1, t=event and the extras a=b, t=x, the result is v=1, t=x, a=b.
void WebAnalytics::AddDictionary(Hit& hit, const Dictionary& extra) {
  for (const auto& [name, value] : extra) {
    auto same = std::find_if(hit.begin(), hit.end(), [&](const auto& entry) { return entry.first == name; });
    if (same == hit.end())
      hit.emplace_back(name, value);
    else
      same->second = value;
  }
}

// The result is sorted by name, so the order of the given pairs survives only among values of the
// same name.
WebAnalytics::Dictionary WebAnalytics::ToDictionary(const Hit& collection) {
  Dictionary dictionary;
  for (const auto& [name, value] : collection) {
    // try_emplace leaves an entry that is already there untouched, which makes it possible to
    // append to it: cd=a followed by cd=b ends as cd="a,b". An empty repeated value still adds its
    // comma.
    auto [entry, added] = dictionary.try_emplace(name, value);
    if (!added) entry->second += "," + value;
  }
  return dictionary;
}

void WebAnalytics::LogScreen(std::string_view screenName, const Dictionary& extra) const {
  Send(ScreenHit(screenName), extra);
}
// Dictionary{} is spelled out because a bare {} would fit the Hit overload just as well and the
// call would be ambiguous.
void WebAnalytics::LogScreen(std::string_view screenName) const { LogScreen(screenName, Dictionary{}); }
void WebAnalytics::LogScreen(std::string_view screenName, const Hit& extra) const {
  LogScreen(screenName, ToDictionary(extra));
}

void WebAnalytics::LogEvent(std::string_view eventName, std::string_view description,
                            const Dictionary& extra) const {
  Send(EventHit(eventName, description), extra);
}
void WebAnalytics::LogEvent(std::string_view eventName, std::string_view description) const {
  LogEvent(eventName, description, Dictionary{});
}
void WebAnalytics::LogEvent(std::string_view eventName, std::string_view description,
                            const Hit& extra) const {
  LogEvent(eventName, description, ToDictionary(extra));
}

void WebAnalytics::LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                               std::string_view sku, std::string_view price, std::string_view itemNum,
                               std::string_view transactionId, std::string_view cu,
                               const Dictionary& extra) const {
  Send(PurchaseHit(productIndex, productId, itemName, sku, price, itemNum, transactionId, cu), extra);
}
void WebAnalytics::LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                               std::string_view sku, std::string_view price, std::string_view itemNum,
                               std::string_view transactionId, std::string_view cu) const {
  LogPurchase(productIndex, productId, itemName, sku, price, itemNum, transactionId, cu, Dictionary{});
}
void WebAnalytics::LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                               std::string_view sku, std::string_view price, std::string_view itemNum,
                               std::string_view transactionId, std::string_view cu, const Hit& extra) const {
  LogPurchase(productIndex, productId, itemName, sku, price, itemNum, transactionId, cu, ToDictionary(extra));
}

// The hit comes by value, so the merge and the moves below work on this call's own copy.
void WebAnalytics::Send(Hit hit, const Dictionary& extra) const {
  if (url_.empty()) return;
  // The extras must be merged before the form is filled, since the strings are moved out of the
  // hit there and it is not read again.
  AddDictionary(hit, extra);
  platform::http::Request request{.url = url_, .timeout = kHitTimeout};
  for (auto& [name, value] : hit) request.form.push_back({std::move(name), std::move(value)});
  // The handler has to be set while the request is still owned here; the next statement moves it
  // away.
  Trevik::Network::CustomCertificateHandler::SetCertificateHandler(request);
  // Sent and forgotten: a hit that can't be sent is lost.
  platform::http::Post(std::move(request), [](const platform::http::Response&) {});
}

// An empty stored text counts as no id, so a new one is made and stored in its place.
std::string WebAnalyticsManager::ClientId() {
  auto& prefs = platform::Prefs();
  std::string id = prefs.GetString(ClientIdKey);
  if (!id.empty()) return id;
  id = platform::Uuid::NewV4().ToString();
  prefs.SetString(ClientIdKey, id);
  // Saved at once rather than at the next general save, so that a run that ends abruptly doesn't
  // leave the next one to make a different id.
  prefs.Save();
  return id;
}

// The static is built by the first call and keeps the endpoint, tracking id and client id it read
// then; settings loaded later do not reach it.
const WebAnalytics& WebAnalyticsManager::Sender() {
  static const WebAnalytics sender(platform::settings::Text("analytics.endpoint"),
                                   platform::settings::Text("analytics.tracking_id"), ClientId());
  return sender;
}

void WebAnalyticsManager::LogScreen(std::string_view screenName) { Sender().LogScreen(screenName); }

void WebAnalyticsManager::LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                                      std::string_view sku, std::string_view price, std::string_view itemNum,
                                      std::string_view transactionId, std::string_view cu) {
  Sender().LogPurchase(productIndex, productId, itemName, sku, price, itemNum, transactionId, cu);
}

// This report does not pass through Sender, so it goes out even when the analytics endpoint is
// empty. The transaction id and currency change places in the call below; both are string views,
// so the compiler would not notice a mix-up.
void AttributionManager::Purchase(double price, std::string_view transactionId, std::string_view currency) {
  platform::attribution::TrackRevenue(platform::settings::Text("analytics.attribution_event_token"), price,
                                      currency, transactionId);
}

}  // namespace Orbelle::Analytics
