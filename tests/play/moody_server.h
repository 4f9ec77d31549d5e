// A game server with moods, for attacks: it stands before a real local server and, by turns, passes
// requests on (well), passes them on late (slow), refuses them (failing), or
// answers with bytes that are no answer the game asked for (nonsense). Failing means 500 or 503.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "support/loopback.h"

namespace playtest {

class MoodyServer {
 public:
  enum class Mood { Well, Slow, Failing, Nonsense };
  static constexpr int kMoods = 4;

  MoodyServer(std::string behind, std::uint64_t seed)
      : behind_(std::move(behind)), random_(seed), serving_([this](httplib::Server& server) {
          server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
          });
        }) {}
  ~MoodyServer() { stopping_ = true; }
  MoodyServer(const MoodyServer&) = delete;
  MoodyServer& operator=(const MoodyServer&) = delete;

  std::string Base() const { return serving_.Url(); }
  void SetMood(Mood mood) { mood_ = mood; }
  Mood CurrentMood() const { return mood_; }
  int Requests() const { return requests_; }

  static const char* Name(Mood mood) {
    switch (mood) {
      case Mood::Well:
        return "well";
      case Mood::Slow:
        return "slow";
      case Mood::Failing:
        return "failing";
      case Mood::Nonsense:
        return "nonsense";
    }
    return "?";
  }

 private:
  // Slow answers stay well inside the game's time-outs, so that every wait ends by an answer.
  static constexpr int kMostDelayMs = 2500;
  static constexpr std::size_t kMostNonsenseBytes = 64;

  void Answer(const httplib::Request& request, httplib::Response& response) {
    ++requests_;
    Mood mood = mood_;
    if (mood == Mood::Slow) Wait(std::chrono::milliseconds(Draw(200, kMostDelayMs)));
    if (mood == Mood::Failing) {
      response.status = Draw(0, 1) ? 500 : 503;
      response.set_content("the server is down", "text/plain");
      return;
    }
    if (mood == Mood::Nonsense) {
      response.set_content(Nonsense(), "application/x-msgpack");
      return;
    }
    httplib::Client client(behind_);
    client.set_read_timeout(std::chrono::seconds(30));
    auto passed = client.Post(request.path, request.body, request.get_header_value("Content-Type"));
    if (!passed) {
      response.status = 502;
      return;
    }
    response.status = passed->status;
    response.set_content(passed->body, passed->get_header_value("Content-Type"));
  }

  // A document of a random shape (nil, a number, an array of odd things) or bytes that decode to none.
  std::string Nonsense() {
    std::lock_guard lock(mutex_);
    static const std::string kShapes[] = {
        std::string(1, '\xc0'),                                // nil
        std::string(1, '\x2a'),                                // 42
        std::string("\x93\x01\xa1x\xc3", 5),                   // [1, "x", true]
        std::string("\x91\x91\x91\x90", 4),                    // [[[[]]]]
        std::string("\x81\xa1k\xcb\x7f\xf8\0\0\0\0\0\0", 12),  // {"k": NaN}
        std::string("\xdd\xff\xff\xff\xff", 5),                // an array that claims four billion items
        std::string("\x92\xa3\x61\x62", 4),                    // cut short
        "<html>502 Bad Gateway</html>",
    };
    std::uniform_int_distribution<std::size_t> shape(0, std::size(kShapes));
    std::size_t pick = shape(random_);
    if (pick < std::size(kShapes)) return kShapes[pick];
    std::string bytes(std::uniform_int_distribution<std::size_t>(0, kMostNonsenseBytes)(random_), '\0');
    for (char& b : bytes) b = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random_));
    return bytes;
  }

  int Draw(int least, int most) {
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<int>(least, most)(random_);
  }
  void Wait(std::chrono::milliseconds delay) {
    auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until && !stopping_)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  std::string behind_;
  std::mutex mutex_;
  std::mt19937_64 random_;
  std::atomic<Mood> mood_{Mood::Well};
  std::atomic<int> requests_{0};
  std::atomic<bool> stopping_{false};
  testenv::ServerThread serving_;  // last: it stops before what its handler uses goes
};

}  // namespace playtest
