/*
 * Reads and writes text files below one base folder. The text functions first build a full path
 * with FullPath, and every path then goes through Inside, which normalises it and refuses one that
 * leaves the folder. Failures are logged and come back as an empty result, not as an exception the
 * caller has to catch.
 */
#include "ui/extensions/file_extensions.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "platform/device.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTextExtension = ".txt";
constexpr std::string_view kHint =
    "ストレージへの書き込み権限が許可されていない可能性があります。\n"
    "ビルドの設定で外部ストレージへの書き込みが許可されていない可能性があります。";

// The hint on write permission follows every failure, whatever its reason, so the reason text is
// what tells the cases apart.
void LogFailure(std::string_view step, const std::string& path, const std::string& reason) {
  engine::log::Error("{} {} : {}\n{}", step, path, reason, kHint);
}

// The path within the base folder, or nothing when it is empty or leads out of the folder.
std::optional<fs::path> Inside(const std::string& path) {
  if (path.empty()) return std::nullopt;
  fs::path base = fs::path(FileExtensions::BasePath()).lexically_normal();
  // Absolute paths are taken as they are and relative ones are placed under the base; both then
  // pass the same test.
  fs::path full = fs::path(path).is_absolute() ? fs::path(path) : base / path;
  full = full.lexically_normal();
  fs::path relative = full.lexically_relative(base);
  // With base /a/b, the path /a/b/c.txt gives "c.txt" and passes, while /a/x.txt gives "../x.txt"
  // and is refused. The result is empty when the two paths cannot be related, for example under
  // different roots.
  if (relative.empty() || *relative.begin() == "..") {
    engine::log::Error("'{}' lies outside the folder of the text files, {}", path, base.string());
    return std::nullopt;
  }
  return full;
}

std::string FullPath(const std::string& path) {
  std::string full = FileExtensions::BasePath() + "/" + path;
  // "notes" becomes "notes.txt", while "notes.txt.old" stays as it is, since the extension is
  // looked for anywhere and not just at the end.
  if (full.find(kTextExtension) == std::string::npos) full += kTextExtension;
  return full;
}

}  // namespace

const std::string& FileExtensions::BasePath() {
  // Made absolute, since the full paths begin with it and a relative one would be taken as lying
  // within itself.
  static const std::string base = [] {
    const std::string& storage = platform::device::ExternalStorageFolder();
    fs::path folder = storage.empty() ? platform::device::DataFolder() : storage;
    std::error_code error;
    if (folder.is_relative()) folder = fs::absolute(folder, error);
    return folder.string();
  }();
  return base;
}

std::optional<std::fstream> FileExtensions::CreateFile(const std::string& path, bool force) {
  std::optional<fs::path> file = Inside(path);
  if (!file) return std::nullopt;
  std::error_code error;
  fs::path folder = file->parent_path();
  // create_directories also returns false when the folder is already there, so its existence has
  // to be tested first.
  if (!fs::exists(folder, error) && !fs::create_directories(folder, error)) {
    LogFailure("フォルダ作成失敗", path, error.message());
    return std::nullopt;
  }
  constexpr auto kReadWrite = std::ios::in | std::ios::out | std::ios::binary;
  if (fs::exists(*file, error)) {
    if (!force) {
      // Opened without truncation: the old content stays and writing starts at its beginning, so a
      // shorter text would leave the old tail behind.
      std::fstream stream(*file, kReadWrite);
      if (!stream) {
        LogFailure("ファイルオープン", path, "the file can't be opened");
        return std::nullopt;
      }
      return stream;
    }
    if (!fs::remove(*file, error)) {
      LogFailure("ファイル削除失敗", path, error.message());
      return std::nullopt;
    }
  }
  // The trunc flag is needed even for a new file, because opening with in and out alone fails when
  // the file does not exist.
  std::fstream stream(*file, kReadWrite | std::ios::trunc);
  if (!stream) {
    LogFailure("ファイル作成失敗", path, "the file can't be made");
    return std::nullopt;
  }
  return stream;
}

void FileExtensions::WriteTextFile(const std::string& path, std::string_view text) {
  std::string full = FullPath(path);
  engine::log::Info("{}", full);
  std::optional<std::fstream> file = CreateFile(full, true);
  if (!file) return;
  file->write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffered text, so a failed write may show up only now; the state is tested
  // afterwards.
  file->close();
  if (file->fail()) engine::log::Error("Writing {} failed", full);
}

std::string FileExtensions::ReadTextFile(const std::string& path) {
  std::string full = FullPath(path);
  engine::log::Info("{}", full);
  std::optional<fs::path> file = Inside(full);
  std::error_code error;
  if (!file || !fs::exists(*file, error)) return {};
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf()) || in.bad()) {
    LogFailure("ファイル読み込み失敗", full, "the file can't be read");
    return {};
  }
  engine::log::Info("{}", text.str());
  return std::move(text).str();
}
