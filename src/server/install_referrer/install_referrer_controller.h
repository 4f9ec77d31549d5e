// The client of the server area InstallReferrer: the campaign the app was installed from.
#pragma once

#include <chrono>
#include <string>

#include "server/network/controller_base.h"

namespace Trevik::InstallReferrer {

// What the referrer library asks of the client of its server area.
class IInstallReferrerController {
 public:
  virtual ~IInstallReferrerController() = default;
  virtual engine::Task<> InsertInstallReferrerHistory(
      const std::string& generate_id, const std::string& referrer,
      std::chrono::system_clock::time_point click_datetime,
      std::chrono::system_clock::time_point install_begin_datetime) const = 0;
};

class InstallReferrerController : public Network::ControllerBase, public IInstallReferrerController {
 public:
  explicit InstallReferrerController(std::string url)
      : ControllerBase(std::move(url), "InstallReferrerController") {}

  // The two times are UTC and travel as DateTimeText; the answer is not read.
  engine::Task<> InsertInstallReferrerHistory(
      const std::string& generate_id, const std::string& referrer,
      std::chrono::system_clock::time_point click_datetime,
      std::chrono::system_clock::time_point install_begin_datetime) const override;

  // A time as the device's culture writes a short date and a long time: "1970/01/02 0:00:00" in
  // Japanese, "1/2/1970 12:00:00 AM" in English. The server reads these texts.
  static std::string DateTimeText(std::chrono::system_clock::time_point utc);
};

}  // namespace Trevik::InstallReferrer
