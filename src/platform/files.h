// Whole-file text reads and writes; a replace is atomic, an append adds to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// The whole text; nothing when the file is missing or can't be read to its end.
std::optional<std::string> ReadText(const std::string& path);

// Writes to a temporary file beside the target, syncs it and renames it over the target, so a
// kill leaves either the old content or the new one. Makes missing folders. False on failure.
bool WriteTextAtomic(const std::string& path, std::string_view content);

// Adds to the end of the file, making it and its folders when missing. False on failure.
bool AppendText(const std::string& path, std::string_view content);

bool Exists(const std::string& path);
bool MakeFolders(const std::string& path);

}  // namespace platform::files
