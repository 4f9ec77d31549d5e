// A game server played by the test: it answers each address as told and keeps every request it saw.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/loopback.h"

namespace testserver {

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text.push_back(static_cast<char>(b));
  return text;
}

inline const std::string kNil = Bytes({0xc0});

// The fields of a form body, in order, decoded.
inline std::vector<std::pair<std::string, std::string>> FormOf(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  if (body.empty()) return fields;
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string part = body.substr(start, end - start);
    std::size_t eq = part.find('=');
    fields.emplace_back(
        httplib::detail::decode_url(part.substr(0, eq), true),
        eq == std::string::npos ? "" : httplib::detail::decode_url(part.substr(eq + 1), true));
    start = end + 1;
  }
  return fields;
}

class FakeServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = kNil;
    std::chrono::milliseconds delay{0};
    bool never = false;  // holds the request open until the server stops
  };
  struct Hit {
    std::string path;
    std::string body;  // the form as it was sent
  };

  FakeServer()
      : serving_([this](httplib::Server& server) {
          server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
              std::lock_guard lock(mutex_);
              hits_.push_back({request.path, request.body});
              if (auto it = replies_.find(request.path); it != replies_.end()) {
                reply = it->second.front();
                if (it->second.size() > 1) it->second.erase(it->second.begin());
              }
            }
            auto until = std::chrono::steady_clock::now() + reply.delay;
            while ((reply.never || std::chrono::steady_clock::now() < until) && !stopping_)
              std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.status = reply.status;
            response.set_content(reply.body, "application/x-msgpack");
          });
        }) {}
  ~FakeServer() { stopping_ = true; }
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  std::string Base() const { return serving_.Url(); }

  // The replies for a path, one per request in turn; the last one stays.
  void Answer(const std::string& path, std::vector<Reply> replies) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(replies);
  }
  void Answer(const std::string& path, Reply reply) { Answer(path, std::vector<Reply>{std::move(reply)}); }

  std::vector<Hit> Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
  }

 private:
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Reply>> replies_;
  std::vector<Hit> hits_;
  testenv::ServerThread serving_;  // last: it stops before what its handler uses goes
};

}  // namespace testserver
