// One ad unit of one network: it loads an ad, shows it, keeps a status and reports what happens to
// the player that asked for its last load. Clients are made once from the settings and shared by the
// players for the whole run; they are always held by shared_ptr, since the network's thread reaches
// them through weak references.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "ads/ad_event.h"
#include "ads/ad_status.h"
#include "ads/ad_unit.h"

namespace Trevik::Ad {

class AdClientBase : public std::enable_shared_from_this<AdClientBase> {
 public:
  AdClientBase(std::string name, AdUnit adUnit) : adUnit(std::move(adUnit)), name_(std::move(name)) {}
  virtual ~AdClientBase() = default;
  AdClientBase(const AdClientBase&) = delete;
  AdClientBase& operator=(const AdClientBase&) = delete;

  // Starts loading one ad for adEvent; a network client that is loading or loaded ignores it.
  virtual void Load(const AdEventHandle& adEvent) = 0;
  // Shows the loaded ad; the caller has checked that it is loaded.
  virtual void Show() = 0;
  virtual void Close() {}

  // Written on the network's thread, read on the main thread.
  AdStatus adStatus() const { return status_.load(); }
  void SetAdStatus(AdStatus status) { status_.store(status); }
  // Sets to only while the status is from, in one step.
  bool ReplaceAdStatus(AdStatus from, AdStatus to) { return status_.compare_exchange_strong(from, to); }

  // The asset's own name and its class's name, as the log writes them.
  const std::string& name() const { return name_; }
  virtual std::string_view ClassName() const = 0;

  AdUnit adUnit;

 protected:
  void SetAdEvent(const AdEventHandle& adEvent);
  AdEventHandle adEvent() const;

 private:
  std::string name_;
  std::atomic<AdStatus> status_{AdStatus::None};
  mutable std::mutex adEventMutex_;
  AdEventHandle adEvent_;
};

}  // namespace Trevik::Ad
