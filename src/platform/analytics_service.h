// The phone's analytics and attribution services as the game sees them. These stand-ins write every
// call to the log, which is where a developer looks for them on a desktop.
#pragma once

#include <string>
#include <string_view>

namespace platform::analytics {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing };
std::string_view DependencyStatusName(DependencyStatus status);

// Whether the service can run on this device.
DependencyStatus CheckDependencies();
void SetCollectionEnabled(bool enabled);
void SetUserProperty(std::string_view name, std::string_view value);
void SetUserId(std::string_view id);
void LogEvent(std::string_view name);

// The service's own names for what every game reports.
inline constexpr std::string_view kSignUpMethodProperty = "sign_up_method";
inline constexpr std::string_view kLoginEvent = "login";

}  // namespace platform::analytics

namespace platform::attribution {

// A revenue event: the event's token, an amount in a currency and the store's transaction id.
void TrackRevenue(std::string_view eventToken, double amount, std::string_view currency,
                  std::string_view transactionId);

}  // namespace platform::attribution
