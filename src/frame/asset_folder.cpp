/*
 * Keeps one process-wide folder path, read from the environment on first use and replaceable
 * later; an environment variable set to nothing counts as unset.
 */
#include "frame/asset_folder.h"

#include <cstdlib>

namespace frame {
namespace {

std::string& Folder() {
  static std::string folder = [] {
    const char* fromEnvironment = std::getenv("ORBELLE_ASSETS");
    return std::string(fromEnvironment && *fromEnvironment ? fromEnvironment : "assets");
  }();
  return folder;
}

}  // namespace

const std::string& AssetFolder() { return Folder(); }

void SetAssetFolder(std::string folder) { Folder() = std::move(folder); }

}  // namespace frame
