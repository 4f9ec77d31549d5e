// A list of layout texts kept as an asset of its own, beside the built-in stages: loaded by its name
// from the asset folder on first use and kept for the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orbelle::Game {

class StageDataObject {
 public:
  static constexpr std::string_view ObjectPath = "StageDataObject";

  std::vector<std::string> datas;

  // The asset's layouts, one a line; none when the asset is missing. Read once, then kept.
  static const std::vector<std::string>* GetDatas();

  // The asset's file: "data/" + ObjectPath + ".txt" in the asset folder.
  static std::string FileName();
};

}  // namespace Orbelle::Game
