/*
 * Adds a duration label to the rows of lives and sends purchases down the shared path of the base
 * manager. The label comes from the first good's volume, read as seconds and worded in the largest
 * unit that divides it evenly.
 */
#include "shop/lives/unlimited_life_node_manager.h"

#include <cstdint>

#include "data/goods/item.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "frame/localization.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

std::string Counted(int count, const char* one, const char* many) {
  return engine::Format(Localization::GetText(count == 1 ? one : many), {static_cast<std::int64_t>(count)});
}

}  // namespace

std::string UnlimitedLifeNode::DurationText(int seconds) {
  // 259200 seconds give 3 days, while 90000 are no whole number of days and fall through to 25
  // hours.
  if (seconds >= kSecondsPerDay && seconds % kSecondsPerDay == 0)
    return Counted(seconds / kSecondsPerDay, "duration_day", "duration_days");
  if (seconds >= kSecondsPerHour && seconds % kSecondsPerHour == 0)
    return Counted(seconds / kSecondsPerHour, "duration_hour", "duration_hours");
  return Counted(seconds / kSecondsPerMinute, "duration_minute", "duration_minutes");
}

void UnlimitedLifeNode::ShopDataSet() {
  LifeNode::ShopDataSet();
  if (!durationText) return;
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  // Without goods the label is emptied, so a reused row can't keep an earlier length.
  durationText->SetText(items.empty() ? std::string() : DurationText(items.front().volume));
}

void UnlimitedLifeNodeManager::PurhcaseUnlimitedLife(const ShopMpo& shopMpo) {
  LifeNodeManager::PurchaseLife(shopMpo);
}
