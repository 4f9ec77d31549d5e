// The come-back reminders' access to the device's local notifications, all on the one channel
// "Notice".
#pragma once

#include <chrono>
#include <string>

namespace Orbelle::LocalNotification {

// One reminder: what it says, its icons, and how many seconds from now it fires.
class LocalNotificationData {
 public:
  LocalNotificationData(std::string title, std::string text, int delayTime, std::string smallIcon,
                        std::string largeIcon);
  // Fires at the given time; the delay is the whole seconds from now to then.
  LocalNotificationData(std::string title, std::string text, std::chrono::system_clock::time_point fireTime,
                        std::string smallIcon, std::string largeIcon);

  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }
  int delayTime() const { return delayTime_; }
  const std::string& smallIcon() const { return smallIcon_; }
  const std::string& largeIcon() const { return largeIcon_; }

 private:
  std::string title_;
  std::string text_;
  int delayTime_ = 0;
  std::string smallIcon_;
  std::string largeIcon_;
};

class LocalNotification {
 public:
  LocalNotification() = delete;

  static constexpr const char* ChannelId = "Notice";

  // Registers the channel, once a run, named in the language current at that moment.
  static void Initialize();
  static void SetNotification(const std::string& title, const std::string& text, int delayTime, int badge,
                              const std::string& smallIcon, const std::string& largeIcon);
  static void RemoveAll();

  static bool IsInitialized();
};

}  // namespace Orbelle::LocalNotification
