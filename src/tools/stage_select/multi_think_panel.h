// The batch test: the random-play tester on every chosen stage at once, one row each, the rows
// advancing together; its window can be closed only when the slowest stage is done.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine
class Dialog;

namespace Orbelle::Tool::StageSelect {

class ThinkNode;

class MultiThinkPanel : public engine::Component {
 public:
  static constexpr int kDefaultAutoTestCount = 100;

  // Set by scene data.
  Dialog* autoReadyWindow = nullptr;
  engine::InputField* autoTestCountInputField = nullptr;
  Dialog* autoTestDialog = nullptr;
  engine::Button* closeButton = nullptr;
  ThinkNode* nodeBase = nullptr;
  std::vector<ThinkNode*> nodes;
  int defaultAutoTestCount = kDefaultAutoTestCount;
  // The stage list's own selection, in the order the stages were chosen.
  const std::vector<int>* stageIds = nullptr;

  void Open(const std::vector<int>& ids);
  // The start button of the count window.
  void ClickStartTest();

 private:
  engine::Task<> StartTest(int count);
};

}  // namespace Orbelle::Tool::StageSelect
