#include "home/notification/local_notification_controller.h"

#include <algorithm>
#include <vector>

#include "data/user/user_data.h"
#include "frame/localization.h"
#include "home/notification/local_notification.h"

namespace Orbelle::LocalNotification {
namespace {

constexpr int kDay = 24 * 60 * 60;

struct Reminder {
  const char* textKey;
  int delay;
};
constexpr Reminder kReminders[] = {{"162", kDay}, {"163", 3 * kDay}, {"164", 7 * kDay}};

}  // namespace

void LocalNotificationController::Start() {
  // The player's state applies the stored language at its first use, which on the boot scene may
  // not have come yet; the channel is named in that language.
  UserData::Language();
  LocalNotification::Initialize();
  LocalNotification::RemoveAll();
}

void LocalNotificationController::OnApplicationPause(bool paused) {
  if (paused)
    SetNotification();
  else
    RemoveNotification();
}

void LocalNotificationController::OnApplicationQuit() { SetNotification(); }

void LocalNotificationController::SetNotification() {
  if (!UserData::Notice() || isSet_) return;
  isSet_ = true;
  // A quit before the first frame has not registered the channel yet.
  LocalNotification::Initialize();
  std::vector<LocalNotificationData> list;
  for (const Reminder& reminder : kReminders)
    list.emplace_back(Localization::GetText(kTitleKey), Localization::GetText(reminder.textKey),
                      reminder.delay, kIcon, kIcon);
  std::ranges::sort(list, {}, &LocalNotificationData::delayTime);
  for (const LocalNotificationData& data : list)
    LocalNotification::SetNotification(data.title(), data.text(), data.delayTime(), kBadge, data.smallIcon(),
                                       data.largeIcon());
}

void LocalNotificationController::RemoveNotification() {
  if (!isSet_) return;
  isSet_ = false;
  LocalNotification::RemoveAll();
}

}  // namespace Orbelle::LocalNotification
