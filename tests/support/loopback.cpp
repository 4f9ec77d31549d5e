/*
 * Runs an HTTP server on its own thread and builds a scriptable server on top of it. The
 * constructor binds the port and returns only once the server is running, so the address can be
 * used at once; the destructor stops the server before joining the thread. Requests are handled on
 * server threads while the test calls On or Hits, so one mutex guards both the handlers and the
 * recorded requests.
 */
#include "support/loopback.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace testenv {

ServerThread::ServerThread(const Routes& routes, std::unique_ptr<httplib::Server> server)
    : server_(std::move(server)) {
  routes(*server_);
  server_->set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("no port to listen on");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stopping a server that has not begun to listen would leave it listening for ever.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServerThread::~ServerThread() {
  server_->stop();
  thread_.join();
}

Loopback::Loopback()
    : serving_([this](httplib::Server& server) {
        server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
          // Copied out under the lock and called after its release, so a handler may itself call
          // On or Hits without a deadlock.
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
      }) {}

void Loopback::On(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[path] = std::move(handler);
}

void Loopback::Answer(const std::string& path, std::string body) {
  On(path, [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/x-msgpack");
  });
}

void Loopback::Answer(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  Answer(path, std::string(bytes.begin(), bytes.end()));
}

std::vector<Loopback::Hit> Loopback::Hits() const {
  std::lock_guard lock(mutex_);
  return hits_;
}

}  // namespace testenv
