// The stage-start presentation: a banner over the board with one icon for each goal of the stage,
// whose icons then fly one after another to the goal counters above the board.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzle/clear_condition.h"

namespace engine {
class Animator;
class ContentSizeFitter;
class LayoutGroup;
class Node;
}  // namespace engine
class Dialog;

namespace Orbelle::Game {

class StartEffectNode;

class StartEffectDialog : public engine::Component {
 public:
  static constexpr float kBannerDelay = 0.333f;
  static constexpr float kFlightTime = 0.4f;
  static constexpr float kFlightGap = 0.13f;

  // Where one goal's icon flies: the goal and its counter.
  struct Goal {
    ClearCondition condition = ClearCondition::None;
    engine::Node* counter = nullptr;
  };

  // Set by scene data.
  Dialog* dialog = nullptr;
  engine::Animator* animator = nullptr;
  engine::Node* frameBase = nullptr;
  StartEffectNode* effectNodeBase = nullptr;
  engine::ContentSizeFitter* contentSizeFitter = nullptr;
  engine::LayoutGroup* horizontalLayoutGroup = nullptr;

  // Puts the banner up in its first pose, standing still, before the scene is shown.
  engine::Task<> Initialize();
  // Plays the banner and flies the icons; done when the last one has landed and settled.
  engine::Task<> Show(std::vector<Goal> goals);

  const std::vector<StartEffectNode*>& EffectNodes() const { return effectNodes_; }

 private:
  std::vector<StartEffectNode*> effectNodes_;
};

}  // namespace Orbelle::Game
