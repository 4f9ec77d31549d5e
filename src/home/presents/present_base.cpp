/*
 * SetPresent fills the row and stores the present's id and good, which the later steps rely on. A
 * tap passes only the id to the manager; ReflectItem then grants the stored good through the
 * claims. SetPresent must therefore come before both.
 */
#include "home/presents/present_base.h"

#include <chrono>

#include "engine/core/format.h"
#include "home/presents/present_claims.h"
#include "home/presents/present_manager.h"

void PresentBase::SetPresent(const Orbelle::Api::ServerShared::Present::PresentMpo& data, const Item& good,
                             const engine::Sprite* sprite) {
  if (dateText) dateText->SetText(DateText(data.insert_datetime));
  if (descriptionText) descriptionText->SetText(data.description);
  if (volumeText) volumeText->SetText(VolumeText(good));
  if (icon) icon->SetSprite(sprite);
  id = data.id;
  item = good;
}

void PresentBase::TapGetPresent() {
  if (manager) manager->GetPresent(id);
}

// Grants the good kept by SetPresent, so the player receives what the row showed.
void PresentBase::ReflectItem() { present_claims::Grant(id, item); }

void PresentBase::SetWaiting(bool waiting) {
  if (getButton) getButton->SetInteractable(!waiting);
}

std::string PresentBase::DateText(platform::msgpack::Time time) {
  using namespace std::chrono;
  constexpr std::int64_t kTicksPerDay = 864'000'000'000;
  // Days from 0001-01-01, the ticks' origin, to 1970-01-01.
  constexpr std::int64_t kEpochDays = 719'162;
  // A tick is 100 ns, and whole-day division drops the time of day without any time zone shift.
  // Day 719,193 is 31 days after the epoch and gives "1970/02/01".
  std::int64_t days = time.ticks / kTicksPerDay;
  year_month_day date{sys_days{std::chrono::days{days - kEpochDays}}};
  return engine::Format("{0:03d}/{1:02d}/{2:02d}", {std::int64_t{static_cast<int>(date.year())},
                                                    std::int64_t{static_cast<unsigned>(date.month())},
                                                    std::int64_t{static_cast<unsigned>(date.day())}});
}

std::string PresentBase::VolumeText(const Item& good) {
  std::string name = good.GetItemName();
  // The volume is left out here; a coin good of volume 50 ends in "×50".
  if (good.category == ItemCategory::UnlimitedLife) return name + "×1";
  return engine::Format("{0}×{1}", {std::string_view(name), std::int64_t{good.volume}});
}
