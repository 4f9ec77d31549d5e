#include "local_server/local_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "local_server/secrets.h"

namespace local_server {
namespace {

// Room for a history that waited through a long time offline.
constexpr std::size_t kMaxBody = std::size_t{1} << 20;
constexpr int kTooLarge = 413;
constexpr const char* kAnswerType = "application/x-msgpack";
constexpr const char* kReasonType = "text/plain; charset=utf-8";
constexpr int kServerError = 500;
constexpr const char* kFunctionPattern = R"(/Android/([A-Za-z]+)/([A-Za-z]+))";
// Connections the system holds for the server before it takes them. The HTTP library listens with
// five: a sixth client connecting at the same moment waits a second for its connection to be tried
// again, and now and then loses its request.
constexpr int kListenQueue = 128;

}  // namespace

struct LocalServer::Impl {
  Config config;
  ServerContent content;
  std::unique_ptr<ServerStore> store;
  std::unique_ptr<GameFunctions> functions;
  std::mutex mutex;  // one request at a time touches the state
  httplib::Server http;
  std::thread thread;
  int port = 0;
  socket_t listening = INVALID_SOCKET;

  void Handle(const httplib::Request& request, httplib::Response& response,
              const httplib::ContentReader& reader) {
    try {
      // Read here rather than by the HTTP library, whose own limit for forms is far below ours.
      std::string body;
      bool fits = reader([&body](const char* data, std::size_t length) {
        if (body.size() + length > kMaxBody) return false;
        body.append(data, length);
        return true;
      });
      if (!fits) throw Refusal(kTooLarge, "the request is too large");
      RequestForm form = RequestForm::Parse(body);
      std::lock_guard lock(mutex);
      std::optional<std::string> answer =
          functions->Call(request.matches[1].str(), request.matches[2].str(), form);
      if (!answer) throw Refusal(kNotFound, "the server has no such function");
      response.set_content(*answer, kAnswerType);
    } catch (const Refusal& refusal) {
      response.status = refusal.Status();
      response.set_content(refusal.what(), kReasonType);
    } catch (const std::exception& e) {
      engine::log::Error("The local server failed on {}: {}", request.path, e.what());
      response.status = kServerError;
      response.set_content("the server failed", kReasonType);
    }
  }
};

LocalServer::LocalServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<LocalServer> LocalServer::Start(Config config, std::string& error) {
  if (!InitSecrets()) {
    error = "the random source cannot be used";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  try {
    impl->content = ServerContent::Load(config.contentFile);
    std::filesystem::create_directories(config.dataDir);
    impl->store =
        std::make_unique<ServerStore>((std::filesystem::path(config.dataDir) / kStoreFileName).string());
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  if (!config.clock) config.clock = [] { return std::chrono::system_clock::now(); };
  impl->functions = std::make_unique<GameFunctions>(*impl->store, impl->content, config.clock);
  impl->config = std::move(config);

  Impl* server = impl.get();
  impl->http.Post(kFunctionPattern, [server](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& reader) {
    server->Handle(request, response, reader);
  });
  impl->http.set_payload_max_length(kMaxBody);
  // One request a connection, so that stopping waits for no idle connection.
  impl->http.set_keep_alive_max_count(1);
  impl->http.set_socket_options([server](socket_t socket) {
    httplib::default_socket_options(socket);
    server->listening = socket;
  });
  const Config& settings = impl->config;
  if (settings.port == 0) {
    impl->port = impl->http.bind_to_any_port(settings.listen);
  } else if (impl->http.bind_to_port(settings.listen, settings.port)) {
    impl->port = settings.port;
  }
  if (impl->port <= 0) {
    error = "cannot listen on " + settings.listen + " port " + std::to_string(settings.port);
    return nullptr;
  }
  // Listening again on the bound socket lengthens its queue.
  if (impl->listening != INVALID_SOCKET) ::listen(impl->listening, kListenQueue);
  impl->thread = std::thread([server] { server->http.listen_after_bind(); });
  // Stopping a server that has not begun to listen would leave it listening for ever.
  while (!impl->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return std::unique_ptr<LocalServer>(new LocalServer(std::move(impl)));
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Stop() {
  impl_->http.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int LocalServer::Port() const { return impl_->port; }

std::string LocalServer::BaseAddress() const {
  std::string host = impl_->config.listen;
  if (host == "0.0.0.0") host = "127.0.0.1";
  if (host == "::") host = "::1";
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + std::to_string(impl_->port);
}

ServerStore& LocalServer::Store() { return *impl_->store; }

std::unique_lock<std::mutex> LocalServer::Lock() { return std::unique_lock(impl_->mutex); }

}  // namespace local_server
