/*
 * Asks the platform for the install referrer, parses its comma-separated answer and passes a
 * referrer's details on to the controller that records them. Each request puts a receiver on a
 * temporary node; the platform's callback hands it the text, and the coroutine looks at it once a
 * frame until the text is there or the limit has passed. Either end destroys the node. A timeout
 * and an answer with too few fields both reach the caller as a runtime_error.
 */
#include "analytics/install_referrer.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "platform/install_referrer_service.h"
#include "platform/uuid.h"

namespace Trevik::InstallReferrer {
namespace {

constexpr std::size_t kFields = 3;

// The most seconds either way that the clock's time points hold, with a day to spare for the date
// text's arithmetic (some 285 years from 1970).
constexpr double kFurthestSeconds = 9e9;

// An unreadable number reads as 0; so does one that is no finite time the clock can hold ("inf",
// "nan", 1e300).
std::chrono::system_clock::time_point SecondsSince1970(std::string_view text) {
  double seconds = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole field must be a number: "12x" stops short of the end and reads as 0, as an empty
  // field does.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
      std::abs(seconds) > kFurthestSeconds)
    seconds = 0;
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<double>(seconds)));
}

}  // namespace

engine::Task<std::string> InstallReferrerReceiver::GetInstallReferrer(float limit) {
  std::string name = "InstallReferrerReceiver_" + platform::Uuid::NewV4().ToString();
  engine::Node& node = engine::scenes::Persistent().AddChild(name);
  // The callback holds a Ref and not a pointer, so an answer that comes after the timeout finds
  // the receiver gone and is dropped.
  engine::Ref<InstallReferrerReceiver> receiver(&node.Add<InstallReferrerReceiver>());
  engine::Ref<engine::Node> object(&node);
  try {
    platform::install_referrer::GetReferrer([receiver](const std::string& text) {
      if (receiver) receiver->OnReceive(text);
    });
  } catch (const std::exception& e) {
    // Only the time limit can end the wait now.
    engine::log::Info("InstallReferrerReceiver.GetInstallReferrer : {}", e.what());
  }
  auto start = engine::clock::Now();
  while (true) {
    // Checked before the first wait, so an answer given during the request itself costs no frame.
    if (receiver && receiver->isReceived) {
      // Copied out first, because the receiver that holds the text goes with its node.
      std::string message = receiver->message;
      object->Destroy();
      co_return message;
    }
    co_await engine::NextFrame();
    // A limit of zero or less never times out.
    if (limit > 0 && engine::clock::Now() - start > std::chrono::duration<float>(limit)) {
      if (object) object->Destroy();
      throw std::runtime_error(kTimeOutMessage);
    }
  }
}

Referrer InstallReferrerManager::Parse(const std::string& text) {
  if (text.empty()) {
    // An empty answer gives no referrer and the clock's earliest time, which differs from the 1970
    // that an unreadable number gives.
    auto earliest = std::chrono::system_clock::time_point::min();
    return Referrer{std::nullopt, earliest, earliest};
  }
  std::vector<std::string_view> fields;
  std::string_view rest = text;
  while (true) {
    auto comma = rest.find(',');
    // Without a further comma the count is npos, and substr takes all that is left. The text
    // "a,10,20" gives "a", "10" and "20"; fields after the third are ignored.
    fields.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (fields.size() < kFields)
    throw std::runtime_error("The install referrer's answer has fewer than three fields");
  return Referrer{std::string(fields[0]), SecondsSince1970(fields[1]), SecondsSince1970(fields[2])};
}

engine::Task<Referrer> InstallReferrerManager::GetInstallReferrer(float limit) const {
  std::string text = co_await InstallReferrerReceiver::GetInstallReferrer(limit);
  engine::log::Info("referrerData:{}", text);
  co_return Parse(text);
}

engine::Task<> InstallReferrerManager::InsertInstallReferrer(
    std::string generate_id, std::string referrer, std::chrono::system_clock::time_point click_datetime,
    std::chrono::system_clock::time_point install_begin_datetime) const {
  // The arguments were taken by value, so they live in this coroutine's frame until the insert
  // ends. The manager isn't copied and must outlive the wait.
  co_await installReferrerController_.InsertInstallReferrerHistory(generate_id, referrer, click_datetime,
                                                                   install_begin_datetime);
}

}  // namespace Trevik::InstallReferrer
