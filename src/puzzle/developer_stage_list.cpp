/*
 * Keeps one list of layout lines for the whole program, which Load refills from the text file and
 * the other functions read. Until Load has run, the list is empty.
 */
#include "puzzle/developer_stage_list.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "platform/files.h"

namespace Orbelle::Game::Data {
namespace {

struct List {
  std::string folder = ".";
  std::vector<std::string> layouts;
  bool unreadable = false;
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
  State().unreadable = !text && platform::files::Exists(FileName());
  if (State().unreadable) engine::log::Error("The developer stage list {} can't be read", FileName());
  if (!text || text->empty()) return;
  std::string line;
  for (char c : *text) {
    if (c == '\r') continue;
    if (c == '\n') {
      // Blank lines are dropped before ids are given, so "A", a blank line and "B" make B stage 2.
      // The moved-from string has an unspecified value, hence the clear before the next line is
      // built.
      if (!line.empty()) layouts.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) layouts.push_back(std::move(line));
}

bool Unreadable() { return State().unreadable; }

int Num() { return static_cast<int>(State().layouts.size()); }

const std::string* Layout(int stageId) {
  const std::vector<std::string>& layouts = State().layouts;
  if (stageId < 1 || stageId > static_cast<int>(layouts.size())) return nullptr;
  // The pointer goes stale at the next Load, which clears the vector.
  return &layouts[static_cast<std::size_t>(stageId - 1)];
}

const std::vector<std::string>& StageDataList() { return State().layouts; }

}  // namespace Orbelle::Game::Data
