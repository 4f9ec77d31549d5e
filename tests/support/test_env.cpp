/*
 * Keeps one temporary data folder for the whole process, made on the first request, and saves the
 * last drawn frame as a PNG when the environment asks for it.
 */
#include "support/test_env.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/draw/raster.h"
#include "engine/draw/render.h"

namespace testenv {
namespace {

struct TempFolder {
  std::string path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbelle-test-XXXXXX").string();
    // mkdtemp fills in the X's within the pattern's own buffer; on failure it returns null, path
    // stays empty and the destructor removes nothing.
    if (char* made = ::mkdtemp(pattern.data())) path = made;
  }
  ~TempFolder() {
    std::error_code ignored;
    // Any value of the variable, even an empty one, keeps the folder.
    if (!path.empty() && !std::getenv("ORBELLE_KEEP_TEST_DATA")) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& DataDir() {
  static TempFolder folder;
  return folder.path;
}

std::string AssetsDir() {
  const char* dir = std::getenv("ORBELLE_ASSETS");
  return dir ? dir : "build/release/assets";
}

void SavePicture(const std::string& name) {
  if (!std::getenv("ORBELLE_SAVE_PICTURES")) return;
  std::vector<std::uint8_t> rgba;
  const auto& list = engine::render::Last();
  engine::raster::Draw(list, rgba);
  engine::raster::SavePng(name + ".png", rgba, list.width, list.height);
}

}  // namespace testenv
