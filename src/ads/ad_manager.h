// The run's advertising table: for each ad spot, which network serves it in what share of the
// occasions. Built from the copy stored on the device or from the built-in defaults, refreshed once
// from the server (adopting the server's table only when its data version is newer), and asked by the
// ad players, by a weighted random draw, whether and through which network an ad runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "server/ad/ad_controller.h"
#include "server/ad/ad_info_mpo.h"

namespace Trevik::Ad {

class AdManager {
 public:
  static constexpr std::string_view kCacheKeyPrefix = "uXM58j3KSFFJm4XXCQajyqnbADNxUejH_";
  static constexpr std::string_view kDataVerKeyPrefix = "zcRMCi5DfubZ9eUdeVkAnVYAUStrqQ6q_";
  static constexpr char CacheSplitKey = ',';

  // With an empty cache key nothing is ever stored. Throws when the stored table can't be read; the
  // stored copy is then gone, so the next run starts from the defaults.
  AdManager(std::string url, std::vector<Mpo::AdInfoMpo> defaultAdInfoes, std::string_view cacheKey);

  // Asks the server for a newer table. On failure the stored table (or the one held) stays in use and
  // the failure reaches the caller; a nil answer counts as one.
  engine::Task<> LoadAd();

  // The network drawn for one occasion of the spot, or -1 for no ad.
  int GetAdType(int spot) const;
  // The network of one of the spot's entries, drawn by their shares; -1 only when it has none.
  int ForceGetAdType(int spot) const;
  // The spot's entries in table order.
  std::vector<Mpo::AdInfoMpo> GetAdInfoes(int spot) const;

  const Mpo::AdInfoesMpo& AdInfoMpoes() const { return adInfoMpoes_; }
  void SetAdInfoMpoes(Mpo::AdInfoesMpo table) { adInfoMpoes_ = std::move(table); }

  // The stored table: none without a key or a stored text; throws (after deleting it) when unreadable.
  std::optional<Mpo::AdInfoesMpo> Cache() const;
  // Stores the table and flushes; none deletes it.
  void SetCache(const std::optional<Mpo::AdInfoesMpo>& table) const;
  int DataVer() const;
  void SetDataVer(int ver) const;

  // The text form of a stored table: each byte of its encoding in decimal, joined by commas.
  static std::string CacheText(const Mpo::AdInfoesMpo& table);

 private:
  int Draw(int spot, float max) const;

  AdController adController_;
  std::optional<std::string> cacheKey_;
  std::optional<std::string> dataVerKey_;
  Mpo::AdInfoesMpo adInfoMpoes_;
};

}  // namespace Trevik::Ad
