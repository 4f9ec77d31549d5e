// A request to the local server, from anybody who can reach its port: the first line names the
// function ("User/Login"), the rest is the form. "$ID" in the form stands for the id of a registered
// player, so that the functions behind the id check are reached too. A request may be refused with a
// 4xx; the server must never fail on one (a 500) and must answer what it answers in a form that decodes.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "local_server/game_functions.h"
#include "local_server/request_form.h"
#include "local_server/secrets.h"
#include "platform/msgpack_record.h"
#include "server/records/user_mpo.h"

namespace {

struct Server {
  std::unique_ptr<local_server::ServerStore> store;
  local_server::ServerContent content;
  std::unique_ptr<local_server::GameFunctions> functions;
  std::string playerId;
};

Server& TheServer() {
  static Server server;
  return server;
}

std::string WithPlayer(std::string_view form, const std::string& id) {
  std::string text(form);
  for (std::size_t at = text.find("$ID"); at != std::string::npos; at = text.find("$ID", at + id.size()))
    text.replace(at, 3, id);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetEcho(false);
  if (!local_server::InitSecrets()) std::abort();
  Server& server = TheServer();
  auto folder =
      std::filesystem::temp_directory_path() / ("orbelle-fuzz-server-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  server.store = std::make_unique<local_server::ServerStore>((folder / "server.sqlite").string());
  server.content = local_server::ServerContent::Load(ORBELLE_SERVER_CONTENT);
  server.functions = std::make_unique<local_server::GameFunctions>(
      *server.store, server.content, [] { return std::chrono::system_clock::now(); });
  std::string answer = *server.functions->Call(
      "User", "Register", local_server::RequestForm::Parse("language=English&app_ver=1.0.0&model=fuzz"));
  server.playerId = platform::msgpack::Read<Orbelle::Api::ServerShared::User::UserMpo>(
                        platform::msgpack::Decode(std::string_view(answer)))
                        .generate_id;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t lineEnd = input.find('\n');
  std::string_view name = input.substr(0, lineEnd);
  std::string_view body = lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 1);
  std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return 0;
  Server& server = TheServer();
  try {
    local_server::RequestForm form = local_server::RequestForm::Parse(WithPlayer(body, server.playerId));
    std::optional<std::string> answer =
        server.functions->Call(name.substr(0, slash), name.substr(slash + 1), form);
    if (answer && !answer->empty()) platform::msgpack::Decode(std::string_view(*answer));
  } catch (const local_server::Refusal& refusal) {
    if (refusal.Status() < 400 || refusal.Status() >= 500) std::abort();
  }
  return 0;
}
