/*
 * Waits for the answer of a call and lets it through only if it names a player; an error of the
 * call itself passes on unchanged.
 */
#include "server/controllers/player_answer.h"

#include "server/network/web_request.h"

namespace Orbelle::Controllers {

// The texts are taken by value because they must outlive the wait.
engine::Task<std::optional<Api::ServerShared::User::UserMpo>> NamingAPlayer(
    engine::Task<std::optional<Api::ServerShared::User::UserMpo>> answer, std::string address,
    std::string formText) {
  std::optional<Api::ServerShared::User::UserMpo> user = co_await answer;
  if (!user || user->generate_id.empty())
    throw Trevik::Network::RequestError("Url:" + address + ", Error:the answer names no player" + formText);
  co_return user;
}

}  // namespace Orbelle::Controllers
