// The install referrer of the app store: the campaign text the app was installed with, read once
// after the first registration and reported to the server.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "server/install_referrer/install_referrer_controller.h"

namespace Trevik::InstallReferrer {

// Waits on a scene object of its own for the store's answer, which comes as a message to it.
class InstallReferrerReceiver : public engine::Component {
 public:
  static constexpr const char* kTimeOutMessage = "制限時間を超過しました。";

  // The answer's text. With limit > 0, fails once more than limit seconds of wall clock have passed
  // without one; with 0 or less it waits for good.
  static engine::Task<std::string> GetInstallReferrer(float limit);

  void OnReceive(const std::string& text) {
    message = text;
    isReceived = true;
  }

  std::string message;
  bool isReceived = false;
};

struct Referrer {
  std::optional<std::string> referrer;  // none for an empty answer
  std::chrono::system_clock::time_point clickTime;
  std::chrono::system_clock::time_point installBeginTime;
};

class InstallReferrerManager {
 public:
  explicit InstallReferrerManager(std::string url) : installReferrerController_(std::move(url)) {}

  // Fails on a time-out and on an answer of fewer than three fields.
  engine::Task<Referrer> GetInstallReferrer(float limit) const;
  engine::Task<> InsertInstallReferrer(std::string generate_id, std::string referrer,
                                       std::chrono::system_clock::time_point click_datetime,
                                       std::chrono::system_clock::time_point install_begin_datetime) const;

  // The answer text as the store writes it: referrer, click seconds and install-begin seconds since
  // 1970 (UTC), joined by commas; an unreadable time counts as 1970.
  static Referrer Parse(const std::string& text);

 private:
  InstallReferrerController installReferrerController_;
};

}  // namespace Trevik::InstallReferrer
