// One goal counter of the stage: the goal's icon and the pieces still to go, or a check mark once
// the goal is met.
#pragma once

#include "engine/core/component.h"
#include "puzzle/clear_condition.h"

namespace engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace Orbelle::Game {

class MissionNode : public engine::Component {
 public:
  engine::Image* conditionImage = nullptr;
  engine::Text* numText = nullptr;
  engine::Node* clearObject = nullptr;
  engine::SpriteAtlas* spriteAtlas = nullptr;

  // Nothing shows while disp is false.
  void Initialize(ClearCondition clearCondition, int num, bool disp);
  ClearCondition clearCondition() const { return clearCondition_; }

 private:
  ClearCondition clearCondition_ = ClearCondition::None;
};

}  // namespace Orbelle::Game
