// The panel of one listed stage: its number, its goals in words and its layers stacked as in play,
// with buttons to test-play it, edit it or run the random-play tester on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
namespace Orbelle::Game {
class StageData;
}
class Dialog;

namespace Orbelle::Tool::StageSelect {

class TileHierarchy;

class ReadyPanel : public engine::Component {
 public:
  static constexpr int kDefaultAutoTestCount = 100;

  // Set by scene data.
  Dialog* infoWindow = nullptr;
  engine::Text* stageIdText = nullptr;
  engine::Text* conditionText = nullptr;
  TileHierarchy* tileHierarchyBase = nullptr;
  std::vector<TileHierarchy*> tileHierarchies;
  Dialog* autoReadyWindow = nullptr;
  engine::InputField* autoTestCountInputField = nullptr;
  Dialog* autoTestWindow = nullptr;
  engine::Text* testInfoText = nullptr;
  engine::Button* testCloseButton = nullptr;
  // Says why a listed stage cannot be shown.
  Dialog* refusalWindow = nullptr;
  engine::Text* refusalText = nullptr;
  int defaultAutoTestCount = kDefaultAutoTestCount;

  int stageId = 0;
  std::unique_ptr<Game::StageData> stageData;

  ReadyPanel();
  ~ReadyPanel() override;

  void Open(int id);
  // The goals of a stage, one line each.
  static std::string ConditionText(const Game::StageData& stage);

  // Buttons.
  void ClickStart();
  void ClickEdit();
  void ClickAutoTest();
  void ClickStartTest();

 private:
  engine::Task<> StartTest(int count);
};

}  // namespace Orbelle::Tool::StageSelect
