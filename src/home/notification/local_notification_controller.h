// Sets the three come-back reminders (one, three and seven days) when the game goes to the
// background or quits, and takes them all back when it returns or starts, so that they only ever
// fire while the game is away.
#pragma once

#include "engine/core/component.h"

namespace Orbelle::LocalNotification {

class LocalNotificationController : public engine::Component {
 public:
  static constexpr const char* kTitleKey = "165";
  static constexpr const char* kIcon = "icon_1";
  static constexpr int kBadge = 1;

  // This background period's reminders are set.
  bool IsSet() const { return isSet_; }

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void SetNotification();
  void RemoveNotification();

 private:
  bool isSet_ = false;
};

}  // namespace Orbelle::LocalNotification
