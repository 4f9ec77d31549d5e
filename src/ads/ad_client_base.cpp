/*
 * Names each ad status for the log and keeps the event handle behind a mutex, so one thread can
 * replace it while another reads it.
 */
#include "ads/ad_client_base.h"

namespace Trevik::Ad {

std::string_view AdStatusName(AdStatus status) {
  switch (status) {
    case AdStatus::None:
      return "None";
    case AdStatus::Loading:
      return "Loading";
    case AdStatus::Loaded:
      return "Loaded";
    case AdStatus::FailedLoaded:
      return "FailedLoaded";
    case AdStatus::Show:
      return "Show";
    case AdStatus::Closed:
      return "Closed";
  }
  return "None";
}

void AdClientBase::SetAdEvent(const AdEventHandle& adEvent) {
  std::lock_guard lock(adEventMutex_);
  adEvent_ = adEvent;
}

AdEventHandle AdClientBase::adEvent() const {
  // The caller gets a copy, so the lock is released before any event goes through it.
  std::lock_guard lock(adEventMutex_);
  return adEvent_;
}

}  // namespace Trevik::Ad
