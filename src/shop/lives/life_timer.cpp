#include "shop/lives/life_timer.h"

#include "data/user/user_data.h"
#include "engine/text/text.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string LifeTimer::Text() {
  int seconds = 0;
  if (UserData::IsUnlimitedLife())
    seconds = UserData::GetUnlimitedLifeTime();
  else if (UserData::GetLife() > UserData::LifeMax - 1)
    return kFull;
  else
    seconds = UserData::GetLifeRecoveryTime();
  int t = seconds + 1;
  int hours = t / kSecondsPerHour;
  int minutes = t % kSecondsPerHour / kSecondsPerMinute;
  if (hours > 0) return TwoDigits(hours) + ":" + TwoDigits(minutes);
  return TwoDigits(minutes) + ":" + TwoDigits(t % kSecondsPerMinute);
}

void LifeTimer::Update() {
  if (lifeRecoveryTimeText) lifeRecoveryTimeText->SetText(Text());
}
