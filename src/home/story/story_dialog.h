// The popup of a story cut-scene: the seed is planted, the flower is watered and opens, or the
// flower is photographed and the photo posted. One dialog serves every flower; each opening
// prepares its pages for the step being played.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "home/story/story_animation_manager.h"
#include "home/story/story_post_effect.h"

class StoryDialog : public engine::Component {
 public:
  // Set by scene data. The step animations' objects show only while their step plays.
  DialogBase* dialog = nullptr;
  StoryAnimationManager* storyAnimation = nullptr;
  engine::Text* titleText = nullptr;  // may be absent
  engine::Animator* plantAnim = nullptr;
  engine::Animator* waterAnim = nullptr;
  engine::Animator* captureAnim = nullptr;
  StoryPostEffect* postAnim = nullptr;  // the photo dialog's

  // Opens the cut-scene of the step being played (the debug viewer's step in debug mode).
  // dialogCloseAction runs once the dialog has closed, before the cut-scene's own clean-up. A step
  // that no page of the dialog shows is logged and opens nothing; its action never runs.
  void Open(std::function<void()> dialogCloseAction, bool isDebug);
};
