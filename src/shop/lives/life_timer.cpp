/*
 * Each update rewrites the countdown text from the player's stored life state, so no timer is kept
 * here.
 */
#include "shop/lives/life_timer.h"

#include "data/user/user_data.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "frame/time_to_string.h"

std::string LifeTimer::Text() {
  int seconds = 0;
  // Checked before the life count, because full lives would otherwise show "--:--" while unlimited
  // time is still running.
  if (UserData::IsUnlimitedLife())
    seconds = UserData::GetUnlimitedLifeTime();
  else if (UserData::GetLife() > UserData::LifeMax - 1)
    return kFull;
  else
    seconds = UserData::GetLifeRecoveryTime();
  int hours = TimeToString::GetHourNum(seconds);
  if (hours > 0)
    return engine::TwoDigits(hours) + ":" + engine::TwoDigits(TimeToString::GetMinuteNum(seconds));
  return engine::TwoDigits(TimeToString::GetMinuteNum(seconds)) + ":" +
         engine::TwoDigits(TimeToString::GetSecondNum(seconds));
}

void LifeTimer::Update() {
  if (lifeRecoveryTimeText) lifeRecoveryTimeText->SetText(Text());
}
