// HTTP servers on the loopback interface for tests: a server that serves from a thread of its own,
// and on it a game server whose answers a test writes, one handler per address.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testenv {

// Serves on a free port of 127.0.0.1 from its own thread until it goes. routes sets the server's
// handlers before it listens. Whatever a handler uses must outlive it: make it the last member.
class ServerThread {
 public:
  using Routes = std::function<void(httplib::Server&)>;

  explicit ServerThread(const Routes& routes,
                        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
  ~ServerThread();
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;

  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

// Answers each address with the handler a test set for it (404 where none is set), and keeps every
// request it saw. Handlers may be set or changed while it serves.
class Loopback {
 public:
  struct Hit {
    std::string path;
    std::string body;
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  Loopback();

  std::string Url() const { return serving_.Url(); }
  void On(const std::string& path, Handler handler);
  // Answers path with this MessagePack body.
  void Answer(const std::string& path, std::string body);
  void Answer(const std::string& path, const std::vector<std::uint8_t>& bytes);
  std::vector<Hit> Hits() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::vector<Hit> hits_;
  ServerThread serving_;  // last: it stops before what its handler uses goes
};

}  // namespace testenv
