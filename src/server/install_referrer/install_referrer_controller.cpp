#include "server/install_referrer/install_referrer_controller.h"

#include <array>
#include <cstdio>

#include "platform/device.h"

namespace Trevik::InstallReferrer {

namespace {
constexpr int kHoursOnAClock = 12;
constexpr std::size_t kTextSize = 48;
}  // namespace

engine::Task<> InstallReferrerController::InsertInstallReferrerHistory(
    const std::string& generate_id, const std::string& referrer,
    std::chrono::system_clock::time_point click_datetime,
    std::chrono::system_clock::time_point install_begin_datetime) const {
  Network::FormFields form{{"generate_id", generate_id},
                           {"referrer", referrer},
                           {"click_datetime", DateTimeText(click_datetime)},
                           {"install_begin_datetime", DateTimeText(install_begin_datetime)}};
  return engine::Discard(PostAsync("InsertInstallReferrerHistory", &form));
}

std::string InstallReferrerController::DateTimeText(std::chrono::system_clock::time_point utc) {
  using namespace std::chrono;
  auto day = floor<days>(utc);
  year_month_day date{day};
  hh_mm_ss clock{floor<seconds>(utc - day)};
  int year = static_cast<int>(date.year());
  unsigned month = static_cast<unsigned>(date.month());
  unsigned dayOfMonth = static_cast<unsigned>(date.day());
  int hour = static_cast<int>(clock.hours().count());
  int minute = static_cast<int>(clock.minutes().count());
  int second = static_cast<int>(clock.seconds().count());
  std::array<char, kTextSize> text{};
  if (platform::device::Language() == platform::device::SystemLanguage::Japanese) {
    std::snprintf(text.data(), text.size(), "%04d/%02u/%02u %d:%02d:%02d", year, month, dayOfMonth, hour,
                  minute, second);
    return text.data();
  }
  int hourOnClock = hour % kHoursOnAClock == 0 ? kHoursOnAClock : hour % kHoursOnAClock;
  std::snprintf(text.data(), text.size(), "%u/%u/%04d %d:%02d:%02d %s", month, dayOfMonth, year, hourOnClock,
                minute, second, hour < kHoursOnAClock ? "AM" : "PM");
  return text.data();
}

}  // namespace Trevik::InstallReferrer
