/*
 * Reads the asset's text file once and splits it into lines, one layout each.
 */
#include "puzzle/stage_data_object.h"

#include <memory>
#include <optional>

#include "frame/asset_folder.h"
#include "platform/files.h"

namespace Orbelle::Game {

std::string StageDataObject::FileName() {
  return frame::AssetFolder() + "/data/" + std::string(ObjectPath) + ".txt";
}

const std::vector<std::string>* StageDataObject::GetDatas() {
  // The static runs its loader on the first call only, so a failed read is kept as well and isn't
  // tried again.
  static const std::unique_ptr<StageDataObject> asset = []() -> std::unique_ptr<StageDataObject> {
    std::optional<std::string> text = platform::files::ReadText(FileName());
    if (!text) return nullptr;
    auto loaded = std::make_unique<StageDataObject>();
    std::string line;
    // The added newline closes a last line that has none. Blank lines are dropped: "a\r\n\r\nb"
    // gives "a" and "b".
    for (char c : *text + '\n') {
      if (c == '\r') continue;
      if (c != '\n') {
        line.push_back(c);
        continue;
      }
      if (!line.empty()) loaded->datas.push_back(line);
      line.clear();
    }
    return loaded;
  }();
  return asset ? &asset->datas : nullptr;
}

}  // namespace Orbelle::Game
