/*
 * Turns a title, a text and a delay into a request to the platform's notification service.
 * Initialize registers the channel that the requests name, so it belongs before the first
 * SetNotification, which does not check for it. LocalNotificationData only carries values; its
 * caller reads them back out and passes them on.
 */
#include "home/notification/local_notification.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "frame/localization.h"
#include "platform/local_notifications.h"
#include "platform/local_time.h"

namespace Orbelle::LocalNotification {
namespace {

// Shared by the whole process and never reset, so a later change of language does not rename the
// channel.
bool isInitialized = false;

constexpr const char* kChannelNameKey = "lnt";
constexpr const char* kChannelDescriptionKey = "lnd";

}  // namespace

LocalNotificationData::LocalNotificationData(std::string title, std::string text, int delayTime,
                                             std::string smallIcon, std::string largeIcon)
    : title_(std::move(title)),
      text_(std::move(text)),
      delayTime_(delayTime),
      smallIcon_(std::move(smallIcon)),
      largeIcon_(std::move(largeIcon)) {}

// The cast drops fractions: 90.9 s ahead becomes 90. A time already past gives a negative delay,
// or 0 if it is less than a second ago. The delay is fixed here but counted from the
// SetNotification call, so data held for 10 s fires about 10 s after the given time.
LocalNotificationData::LocalNotificationData(std::string title, std::string text,
                                             std::chrono::system_clock::time_point fireTime,
                                             std::string smallIcon, std::string largeIcon)
    : LocalNotificationData(
          std::move(title), std::move(text),
          static_cast<int>(
              std::chrono::duration_cast<std::chrono::seconds>(fireTime - engine::clock::Now()).count()),
          std::move(smallIcon), std::move(largeIcon)) {}

void LocalNotification::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  platform::notifications::RegisterChannel({.id = ChannelId,
                                            .name = Localization::GetText(kChannelNameKey),
                                            .description = Localization::GetText(kChannelDescriptionKey),
                                            .importance = platform::notifications::Importance::Default,
                                            .showBadge = true});
}

void LocalNotification::SetNotification(const std::string& title, const std::string& text, int delayTime,
                                        int badge, const std::string& smallIcon,
                                        const std::string& largeIcon) {
  // The delay becomes an absolute time, which is what the platform receives; the local date and
  // time below serve the log only.
  auto fireTime = engine::clock::Now() + std::chrono::seconds(delayTime);
  platform::LocalDateTime local = platform::LocalTime(fireTime);
  engine::log::Info("Notification \"{}\" \"{}\" at {:04}-{:02}-{:02} {:02}:{:02}:{:02}", title, text,
                    local.year, local.month, local.day, local.hour, local.minute, local.second);
  platform::notifications::Send({.channelId = ChannelId,
                                 .title = title,
                                 .text = text,
                                 .smallIcon = smallIcon,
                                 .largeIcon = largeIcon,
                                 .fireTime = fireTime,
                                 .number = badge});
}

// SetNotification keeps no handle to what it sends, so reminders can only be taken back all
// together.
void LocalNotification::RemoveAll() { platform::notifications::CancelAll(); }

bool LocalNotification::IsInitialized() { return isInitialized; }

}  // namespace Orbelle::LocalNotification
