// The device's local notifications: channels and notifications scheduled to fire while the game is
// away. A desktop has no such service, so this one keeps the registered channels and the pending
// notifications in a file of the data folder (and shows none); the game reads and writes them
// exactly as it would on a phone.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::notifications {

inline constexpr std::string_view kFileName = "notifications.json";

enum class Importance { Low = 2, Default = 3, High = 4 };

struct Channel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool showBadge = true;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
  int number = 0;  // the badge count
  int id = 0;      // given when it is sent
};

// Registers or replaces the channel of that id.
void RegisterChannel(const Channel& channel);
std::optional<Channel> GetChannel(std::string_view id);

// Schedules the notification on its channel and returns its id; -1, logged, when no channel of its
// id is registered, as the service would refuse it.
int Send(Notification notification);
void CancelAll();
// The notifications scheduled and not cancelled, in the order they were sent.
std::vector<Notification> Pending();

}  // namespace platform::notifications
