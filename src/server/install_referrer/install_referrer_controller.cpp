#include "server/install_referrer/install_referrer_controller.h"

#include "platform/culture_time.h"

namespace Trevik::InstallReferrer {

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
  return platform::CultureDateTimeText(platform::UtcDateTime(utc));
}

}  // namespace Trevik::InstallReferrer
