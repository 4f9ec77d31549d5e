// The stand-in game server: real HTTP on its own threads, state in SQLite, the game's server
// functions and no others. The game runs one inside its process when no server address is set;
// orbelle-server runs one by itself so that several devices can share it.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "local_server/game_functions.h"

namespace local_server {

struct Config {
  std::string dataDir;      // holds server.sqlite; made when missing
  std::string contentFile;  // the data file with the general rows, the ad table and the catalogue
  std::string listen = "127.0.0.1";
  int port = 0;  // 0: any free port
  Clock clock;   // "now", for the login bonus's day and the times kept; the system clock when empty
};

class LocalServer {
 public:
  // Listening once it returns; null with error set when it cannot start.
  static std::unique_ptr<LocalServer> Start(Config config, std::string& error);
  ~LocalServer();  // stops, waiting for the requests in hand
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  int Port() const;
  // The base address the game's controllers take, "http://127.0.0.1:PORT".
  std::string BaseAddress() const;
  void Stop();

  // The state, for a look from the same process; hold Lock while using it.
  ServerStore& Store();
  std::unique_lock<std::mutex> Lock();

  static constexpr const char* kStoreFileName = "server.sqlite";

 private:
  struct Impl;
  explicit LocalServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace local_server
