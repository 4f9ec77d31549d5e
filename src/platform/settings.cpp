/*
 * Keeps one JSON object for the run and answers typed lookups from it. Load replaces the object,
 * and the getters share one path walk, then check the kind of what it found. A missing key or a
 * value of the wrong kind gives the caller's fallback.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "platform/files.h"

namespace platform::settings {
namespace {

// The empty object and placeholder path let getters work before Load has run.
struct Loaded {
  nlohmann::json root = nlohmann::json::object();
  std::string path = "(no settings file)";
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

// Walks one object level per dotted part. For "server.production" the first dot is at 6, giving
// "server"; start becomes 7, no further dot is found, and the rest, "production", is the last
// step. Null when a part is missing or a node on the way is no object.
const nlohmann::json* Find(std::string_view key) {
  const nlohmann::json* node = &State().root;
  for (std::size_t start = 0;;) {
    std::size_t dot = key.find('.', start);
    auto it = node->is_object() ? node->find(std::string(key.substr(start, dot - start))) : node->end();
    if (!node->is_object() || it == node->end()) {
      node = nullptr;
      break;
    }
    node = &*it;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (!node)
    engine::log::Once(engine::LogLevel::Warning, "settings:" + std::string(key),
                      fmt::format("The settings in {} have no \"{}\"; using the default", State().path, key));
  return node;
}

void WrongKind(std::string_view key, std::string_view wanted) {
  engine::log::Once(
      engine::LogLevel::Warning, "settings:" + std::string(key),
      fmt::format("The setting \"{}\" in {} is not {}; using the default", key, State().path, wanted));
}

}  // namespace

bool Load(const std::string& path) {
  Loaded& state = State();
  // Cleared first, so a failed load leaves no values from an earlier file.
  state.root = nlohmann::json::object();
  state.path = path;
  std::optional<std::string> text = files::ReadText(path);
  if (!text) {
    engine::log::Warning("No settings file at {}; every setting takes its default", path);
    return false;
  }
  // With exceptions turned off, bad JSON yields a discarded value, which the object test below
  // rejects.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    engine::log::Warning("The settings file {} is not a JSON object; every setting takes its default", path);
    return false;
  }
  state.root = std::move(parsed);
  return true;
}

std::string Text(std::string_view key, std::string_view fallback) {
  const nlohmann::json* node = Find(key);
  if (node && node->is_string()) return node->get<std::string>();
  if (node) WrongKind(key, "a text");
  return std::string(fallback);
}

int Int(std::string_view key, int fallback) {
  const nlohmann::json* node = Find(key);
  if (node && node->is_number_integer()) {
    auto value = node->get<std::int64_t>();
    // 3000000000 is an integer but too large for int, so it ends in the warning and the fallback
    // instead of being cut.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
      return static_cast<int>(value);
  }
  if (node) WrongKind(key, "a whole number");
  return fallback;
}

double Number(std::string_view key, double fallback) {
  const nlohmann::json* node = Find(key);
  // Whole numbers count as well: 5 reads as 5.0.
  if (node && node->is_number()) return node->get<double>();
  if (node) WrongKind(key, "a number");
  return fallback;
}

bool Flag(std::string_view key, bool fallback) {
  const nlohmann::json* node = Find(key);
  if (node && node->is_boolean()) return node->get<bool>();
  if (node) WrongKind(key, "true or false");
  return fallback;
}

}  // namespace platform::settings
