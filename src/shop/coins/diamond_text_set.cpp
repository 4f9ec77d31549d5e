/*
 * Animates a number label towards the stored coin balance or life count. OnEnable jumps to the
 * current value, then Update moves nowDiamond closer each frame and redraws, so a change made
 * anywhere in UserData shows up without a notification.
 */
#include "shop/coins/diamond_text_set.h"

#include <cmath>

#include "data/user/user_data.h"
#include "engine/text/text.h"

namespace {

constexpr float kShareOfGap = 10;

// From 50 to 100 the first step is 50 / 10 + 1 = 6. The added 1 lets the count finish instead of
// creeping ever closer; callers clamp the overshoot this can cause.
float Step(float target, float now) {
  return std::fabs(std::fabs(target) - std::fabs(now)) / kShareOfGap + 1;
}

}  // namespace

void DiamondTextSet::Awake() {
  if (!uILabel) uILabel = node().Get<engine::Text>();
}

int DiamondTextSet::Target() const {
  return itemType == ItemType::Coin ? UserData::Coin() : UserData::GetLife();
}

void DiamondTextSet::OnEnable() {
  if (!uILabel) uILabel = node().Get<engine::Text>();
  nowDiamond = static_cast<float>(Target());
  Show();
}

void DiamondTextSet::Update() {
  if (!uILabel) return;
  auto target = static_cast<float>(Target());
  if (nowDiamond < target) {
    nowDiamond += Step(target, nowDiamond);
    if (nowDiamond > target) nowDiamond = target;
  }
  if (nowDiamond > target) {
    nowDiamond -= Step(target, nowDiamond);
    if (nowDiamond < target) nowDiamond = target;
  }
  Show();
}

void DiamondTextSet::Show() {
  if (!uILabel) return;
  if (itemType == ItemType::Life && UserData::IsUnlimitedLife())
    uILabel->SetText(kUnlimited);
  else
    uILabel->SetText(std::to_string(static_cast<int>(nowDiamond)));
}
