// Web analytics hits, sent as form POSTs to the collection endpoint of the settings and never waited
// for: a screen view when a scene starts, a transaction for every delivered real-money purchase.
// Without an endpoint nothing is sent.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orbelle::Analytics {

class WebAnalytics {
 public:
  // The parameters of a hit in the order they go out; also the name-value form of extra parameters,
  // in which a name may come more than once.
  using Hit = std::vector<std::pair<std::string, std::string>>;
  // Extra parameters of a hit, one value a name.
  using Dictionary = std::map<std::string, std::string>;

  WebAnalytics(std::string url, std::string trackingId, std::string clientId)
      : url_(std::move(url)), trackingId_(std::move(trackingId)), clientId_(std::move(clientId)) {}

  const std::string& Url() const { return url_; }
  const std::string& TrackingId() const { return trackingId_; }
  const std::string& ClientId() const { return clientId_; }

  // Each hit also goes with extra parameters, given one value a name or as names and values.
  void LogScreen(std::string_view screenName, const Dictionary& extra) const;
  void LogScreen(std::string_view screenName) const;
  void LogScreen(std::string_view screenName, const Hit& extra) const;
  void LogEvent(std::string_view eventName, std::string_view description, const Dictionary& extra) const;
  void LogEvent(std::string_view eventName, std::string_view description) const;
  void LogEvent(std::string_view eventName, std::string_view description, const Hit& extra) const;
  // productIndex names the product parameters ("pr{0}"); cu is left out when empty.
  void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                   std::string_view sku, std::string_view price, std::string_view itemNum,
                   std::string_view transactionId, std::string_view cu, const Dictionary& extra) const;
  void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                   std::string_view sku, std::string_view price, std::string_view itemNum,
                   std::string_view transactionId, std::string_view cu) const;
  void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                   std::string_view sku, std::string_view price, std::string_view itemNum,
                   std::string_view transactionId, std::string_view cu, const Hit& extra) const;

  // The extra parameters go after the hit's own; one of the same name takes the place of its value.
  static void AddDictionary(Hit& hit, const Dictionary& extra);
  // A name given more than once keeps its values joined by ",".
  static Dictionary ToDictionary(const Hit& collection);

  // The parameters of each hit, in the order they are sent; the values are encoded on the way out.
  Hit ScreenHit(std::string_view screenName) const;
  Hit EventHit(std::string_view eventName, std::string_view description) const;
  Hit PurchaseHit(int productIndex, std::string_view productId, std::string_view itemName,
                  std::string_view sku, std::string_view price, std::string_view itemNum,
                  std::string_view transactionId, std::string_view cu) const;

 private:
  Hit Common(std::string_view type) const;
  void Send(Hit hit, const Dictionary& extra) const;

  std::string url_;
  std::string trackingId_;
  std::string clientId_;
};

// The run's sender, made on first use from the settings, with the device's own client id.
class WebAnalyticsManager {
 public:
  static constexpr const char* ClientIdKey = "AUUrWKCuRr7T4QQqBHKdNOvVwWhOsfdo";

  // Made once per installation and kept in the preference store.
  static std::string ClientId();
  static void LogScreen(std::string_view screenName);
  static void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                          std::string_view sku, std::string_view price, std::string_view itemNum,
                          std::string_view transactionId, std::string_view cu);
  static const WebAnalytics& Sender();
};

// The purchase report of the attribution service: a revenue event with the settings' event token.
class AttributionManager {
 public:
  static void Purchase(double price, std::string_view transactionId, std::string_view currency);
};

}  // namespace Orbelle::Analytics
