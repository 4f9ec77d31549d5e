// What the local server does for each function of the game's server areas. Every request is read
// in full before anything changes, and its changes are made in one transaction.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "local_server/request_form.h"
#include "local_server/server_content.h"
#include "local_server/server_store.h"

namespace local_server {

using Clock = std::function<std::chrono::system_clock::time_point()>;

class GameFunctions {
 public:
  GameFunctions(ServerStore& store, const ServerContent& content, Clock clock);

  // The answer's bytes (a MessagePack document, or empty where the game reads none); nothing for a
  // function the server does not have. Throws Refusal.
  std::optional<std::string> Call(std::string_view area, std::string_view function, const RequestForm& form);

 private:
  using Function = std::string (GameFunctions::*)(const RequestForm&);
  static const std::map<std::string, Function, std::less<>>& Table();

  std::string Register(const RequestForm& form);
  std::string Login(const RequestForm& form);
  std::string Save(const RequestForm& form);
  std::string FinishRestore(const RequestForm& form);
  std::string CheckLoginBonus(const RequestForm& form);
  std::string GetLoginBonus(const RequestForm& form);
  std::string ErrorLogHistory(const RequestForm& form);
  std::string UpdateTutorialState(const RequestForm& form);
  std::string InsertHistory(const RequestForm& form);
  std::string GetGeneral(const RequestForm& form);
  std::string LoadPresents(const RequestForm& form);
  std::string GetPresent(const RequestForm& form);
  std::string FinishStage(const RequestForm& form);
  std::string RegisterTakeover(const RequestForm& form);
  std::string ChangePassword(const RequestForm& form);
  std::string LoadTakeover(const RequestForm& form);
  std::string GetProducts(const RequestForm& form);
  std::string GetProductList(const RequestForm& form);
  std::string GetAdList(const RequestForm& form);
  std::string InsertInstallReferrerHistory(const RequestForm& form);

  PlayerRow Player(const RequestForm& form);
  std::string Box(std::int64_t player);
  std::int64_t NowTicks() const;
  int Today() const;

  ServerStore& store_;
  const ServerContent& content_;
  Clock clock_;
};

}  // namespace local_server
