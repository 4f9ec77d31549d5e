// Web analytics hits, sent as form POSTs to the collection endpoint of the settings and never waited
// for: a screen view when a scene starts, a transaction for every delivered real-money purchase.
// Without an endpoint nothing is sent.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orbelle::Analytics {

class WebAnalytics {
 public:
  using Hit = std::vector<std::pair<std::string, std::string>>;

  WebAnalytics(std::string url, std::string trackingId, std::string clientId)
      : url_(std::move(url)), trackingId_(std::move(trackingId)), clientId_(std::move(clientId)) {}

  const std::string& Url() const { return url_; }
  const std::string& TrackingId() const { return trackingId_; }
  const std::string& ClientId() const { return clientId_; }

  void LogScreen(std::string_view screenName) const;
  // productIndex names the product parameters ("pr{0}"); cu is left out when empty.
  void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                   std::string_view sku, std::string_view price, std::string_view itemNum,
                   std::string_view transactionId, std::string_view cu) const;

  // The parameters of each hit, in the order they are sent; the values are encoded on the way out.
  Hit ScreenHit(std::string_view screenName) const;
  Hit PurchaseHit(int productIndex, std::string_view productId, std::string_view itemName,
                  std::string_view sku, std::string_view price, std::string_view itemNum,
                  std::string_view transactionId, std::string_view cu) const;

 private:
  Hit Common(std::string_view type) const;
  void Send(Hit hit) const;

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
