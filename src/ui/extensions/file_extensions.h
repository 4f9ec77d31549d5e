// Text files of the developer tools, kept under the device's storage folder (the data folder on
// a desktop). A path that would lead out of that folder is refused.
#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

struct FileExtensions {
  // Looked up once and kept for the run.
  static const std::string& BasePath();

  // A file open for reading and writing, made with its folder when missing; an existing one is
  // made anew when force is set, else opened as it is. Nothing, and a log line, on failure.
  static std::optional<std::fstream> CreateFile(const std::string& path, bool force = true);
  // Replaces the file's text; ".txt" is added when the path carries it nowhere.
  static void WriteTextFile(const std::string& path, std::string_view text);
  // The file's text; the empty text for a file that is missing.
  static std::string ReadTextFile(const std::string& path);
};
