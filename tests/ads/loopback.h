// A game server on the loopback interface whose answers a test writes, one handler per address.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace adtest {

class Loopback {
 public:
  struct Hit {
    std::string path;
    std::string body;
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  Loopback() {
    server_.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        hits_.push_back({req.path, req.body});
        auto it = handlers_.find(req.path);
        if (it != handlers_.end()) handler = it->second;
      }
      if (handler)
        handler(req, res);
      else
        res.status = 404;
    });
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Loopback() {
    server_.stop();
    thread_.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void On(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
  }
  // Answers path with these MessagePack bytes.
  void Answer(const std::string& path, std::vector<std::uint8_t> bytes) {
    On(path, [bytes](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-msgpack");
    });
  }
  std::vector<Hit> Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::vector<Hit> hits_;
};

}  // namespace adtest
