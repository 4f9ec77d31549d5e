// orbelle-server: the local game server by itself, so that several devices can share one.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "app/options.h"
#include "engine/core/log.h"
#include "local_server/local_server.h"

int main(int argc, char** argv) {
  CLI::App cli{"orbelle-server: the game server that the game uses when no other is set"};
  local_server::Config config;
  cli.add_option("--port", config.port, "the port to listen on; 0 takes a free one")->required();
  cli.add_option("--data-dir", config.dataDir, "where the players' state is kept")->required();
  cli.add_option("--listen", config.listen, "the address to listen on")->default_str(config.listen);
  CLI11_PARSE(cli, argc, argv);
  config.contentFile = app::AssetsBesideProgram() + "/data/server.json";

  // The signals are waited for below, so none may reach the server's threads.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  engine::log::SetEcho(true);
  std::string error;
  auto server = local_server::LocalServer::Start(config, error);
  if (!server) {
    std::fprintf(stderr, "orbelle-server: %s\n", error.c_str());
    return 1;
  }
  std::printf("orbelle-server: listening at %s, players kept in %s\n", server->BaseAddress().c_str(),
              config.dataDir.c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server->Stop();
  return 0;
}
