#include "puzzle/developer_stage_list.h"

#include <optional>
#include <utility>

#include "platform/files.h"

namespace Orbelle::Game::Data {
namespace {

struct List {
  std::string folder = ".";
  std::vector<std::string> layouts;
};

List& State() {
  static List list;
  return list;
}

}  // namespace

const std::string& FilePath() { return State().folder; }

void SetFilePath(std::string folder) { State().folder = std::move(folder); }

std::string FileName() { return FilePath() + "/" + kFileName + kExtension; }

void Load() {
  std::vector<std::string>& layouts = State().layouts;
  layouts.clear();
  std::optional<std::string> text = platform::files::ReadText(FileName());
  if (!text || text->empty()) return;
  std::string line;
  for (char c : *text) {
    if (c == '\r') continue;
    if (c == '\n') {
      if (!line.empty()) layouts.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) layouts.push_back(std::move(line));
}

int Num() { return static_cast<int>(State().layouts.size()); }

const std::vector<std::string>& StageDataList() { return State().layouts; }

}  // namespace Orbelle::Game::Data
