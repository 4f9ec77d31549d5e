/*
 * Each reporting call becomes one info line in the log and leaves no state behind, so the calls
 * work in any order. The dependency check gives Available on every device.
 */
#include "platform/analytics_service.h"

#include "engine/core/log.h"

namespace platform::analytics {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
  }
  // Reached only by a value outside the enumerators, such as a cast integer. Without a default
  // case a compiler can warn when a new status is left out of the switch.
  return "UnavailableMissing";
}

DependencyStatus CheckDependencies() { return DependencyStatus::Available; }

// Writes the choice to the log and nothing else: later events are logged whether it was on or off.
void SetCollectionEnabled(bool enabled) {
  engine::log::Info("Analytics: collection {}", enabled ? "on" : "off");
}

void SetUserProperty(std::string_view name, std::string_view value) {
  engine::log::Info("Analytics: user property {} = {}", name, value);
}

// The user id is the player's private id: the line shows only enough of it to tell players apart.
void SetUserId(std::string_view id) { engine::log::Info("Analytics: user id {}", engine::log::Secret(id)); }

void LogEvent(std::string_view name) { engine::log::Info("Analytics: event {}", name); }

}  // namespace platform::analytics

namespace platform::attribution {

void TrackRevenue(std::string_view eventToken, double amount, std::string_view currency,
                  std::string_view transactionId) {
  engine::log::Info("Attribution: event {} revenue {} {} transaction {}", eventToken, amount, currency,
                    transactionId);
}

}  // namespace platform::attribution
