// The game server's base address: the settings name a production and a test address and which of
// the two is used; start-up may put another in their place (the --server option, or the local
// server that runs inside the game when the settings name none).
#pragma once

#include <optional>
#include <string>

class Url {
 public:
  struct Environment {
    bool isTesting = false;
    std::string production;
    std::string test;
    const std::string& Domain() const { return isTesting ? test : production; }
  };

  // The settings' addresses ("server.testing", "server.production", "server.test"), read on first use.
  static const Url& Instance();

  // The base address of every server call. Throws std::runtime_error when none is known, so that no
  // request is made to a half address.
  static std::string Main();

  // Takes the place of the settings' address for the rest of the run; an empty text gives it back.
  static void SetMain(std::string baseAddress);
  // Whether Main has an address to give.
  static bool HasMain();

  Environment main;

 private:
  static std::optional<std::string>& Override();
};
