#include "server/network/url.h"

#include <stdexcept>

#include "platform/settings.h"

const Url& Url::Instance() {
  static const Url url = [] {
    Url loaded;
    loaded.main.isTesting = platform::settings::Flag("server.testing");
    loaded.main.production = platform::settings::Text("server.production");
    loaded.main.test = platform::settings::Text("server.test");
    return loaded;
  }();
  return url;
}

std::optional<std::string>& Url::Override() {
  static std::optional<std::string> address;
  return address;
}

std::string Url::Main() {
  if (const std::optional<std::string>& address = Override()) return *address;
  const std::string& domain = Instance().main.Domain();
  if (domain.empty()) throw std::runtime_error("No game server address is set");
  return domain;
}

void Url::SetMain(std::string baseAddress) {
  if (baseAddress.empty())
    Override().reset();
  else
    Override() = std::move(baseAddress);
}

bool Url::HasMain() { return Override() || !Instance().main.Domain().empty(); }
