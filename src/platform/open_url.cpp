/*
 * Checks a link, then gives it either to the handler that was set or to a spawned system opener.
 * The check comes first, so a handler sees only links that passed it.
 */
#include "platform/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace platform {
namespace {

constexpr const char* kOpener = "xdg-open";

std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool Allowed(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
         StartsWithNoCase(url, "mailto:");
}

}  // namespace

bool OpenUrl(std::string_view url) {
  if (!Allowed(url)) {
    engine::log::Error("Refused to open a link that is not http, https or mailto: {}", url);
    return false;
  }
  // An owned copy, since a string_view need not end in a zero byte and argv needs a writable,
  // terminated string.
  std::string link(url);
  if (Handler()) {
    Handler()(link);
    return true;
  }
  std::vector<char*> argv{const_cast<char*>(kOpener), link.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  int error = ::posix_spawnp(&child, kOpener, nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    engine::log::Error("Could not start {} to open a link: {}", kOpener, std::strerror(error));
    return false;
  }
  // The opener hands the link on and ends; reap it without holding up the frame.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  // True means the opener was started, not that it managed to open the link.
  return true;
}

void SetUrlHandler(std::function<void(const std::string&)> handler) { Handler() = std::move(handler); }

}  // namespace platform
