// The run's settings (assets/data/settings.json): server addresses, the store page, the support
// address, ad units and analytics. Keys are dotted paths such as "server.production". A missing
// file or key gives the caller's default and a log line, so the game runs without any of them.
#pragma once

#include <string>
#include <string_view>

namespace platform::settings {

// Replaces the settings with the file's. False, logged, when it is missing or no JSON object.
bool Load(const std::string& path);

std::string Text(std::string_view key, std::string_view fallback = {});
int Int(std::string_view key, int fallback = 0);
double Number(std::string_view key, double fallback = 0);
bool Flag(std::string_view key, bool fallback = false);

}  // namespace platform::settings
