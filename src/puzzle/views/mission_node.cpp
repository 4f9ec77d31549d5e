/*
 * Draws a goal counter, choosing between the number and the check mark by the count left.
 */
#include "puzzle/views/mission_node.h"

#include <string>

#include "engine/core/format.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"

namespace Orbelle::Game {

void MissionNode::Initialize(ClearCondition condition, int num, bool disp) {
  clearCondition_ = condition;
  if (conditionImage) {
    std::string name(ClearConditionExtension::GetSpriteName(condition));
    if (!name.empty())
      conditionImage->SetSprite(spriteAtlas ? spriteAtlas->GetSprite(name) : engine::sprites::Find(name));
    conditionImage->node().SetActive(disp);
  }
  // The two conditions exclude each other: with disp set, 3 shows the number, and 0 or less shows
  // the check mark instead.
  if (clearObject) clearObject->SetActive(num <= 0 && disp);
  if (numText) {
    numText->node().SetActive(num > 0 && disp);
    numText->SetText(engine::Format("{0}", {num}));
  }
}

}  // namespace Orbelle::Game
