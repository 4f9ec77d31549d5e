/*
 * Initialize freezes the banner on its opening pose, and Show later plays it through: clone the
 * frames and icons, run the animator, release the icons from the layout, launch them, close the
 * dialog. Initialize has to come first, since Show does not open the dialog itself. Icon i and
 * goal i share an index throughout.
 */
#include "game/start_effect_dialog.h"

#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_group.h"
#include "engine/motion/animator.h"
#include "frame/dialog.h"
#include "frame/sound_manager.h"
#include "game/start_effect_node.h"
#include "ui/ui_utility.h"

namespace Orbelle::Game {

engine::Task<> StartEffectDialog::Initialize() {
  if (animator) {
    // One enabled frame lets the animator apply its first pose; switching it off then holds that
    // pose until Show.
    animator->SetEnabled(true);
    co_await engine::NextFrame();
    animator->SetEnabled(false);
  }
  if (dialog) dialog->Open(Dialog::AnimType::None, {});
}

engine::Task<> StartEffectDialog::Show(std::vector<Goal> goals) {
  if (goals.empty()) {
    if (dialog) dialog->Close(Dialog::AnimType::None);
    co_return;
  }
  int count = static_cast<int>(goals.size());
  if (frameBase) UiUtility::Clone(frameBase, count);
  effectNodes_ = effectNodeBase ? UiUtility::Clone(effectNodeBase, count) : std::vector<StartEffectNode*>{};
  for (std::size_t i = 0; i < effectNodes_.size(); ++i) effectNodes_[i]->Initialize(goals[i].condition);

  if (animator) animator->SetEnabled(true);
  co_await engine::Seconds(kBannerDelay);
  SoundManager::PlaySe("conditions");
  if (animator) co_await engine::WaitForStateEnd(animator);

  // From here the icons move on their own; the row must not put them back.
  if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);

  // Looked up at each launch. A goal without a counter gets its icon's own position, so that icon
  // pulses in place.
  auto target = [&](std::size_t i) {
    engine::Node* counter = goals[i].counter;
    return counter ? counter->rect().Position() : effectNodes_[i]->rect().Position();
  };
  for (std::size_t i = 0; i + 1 < effectNodes_.size(); ++i) {
    effectNodes_[i]->StartTask(effectNodes_[i]->StartMove(target(i), kFlightTime));
    co_await engine::Seconds(kFlightGap);
  }
  // Every icon runs the same steps, so the last one launched finishes last and only it is awaited.
  // Three icons start at about 0, 0.13 and 0.26 s.
  if (!effectNodes_.empty()) {
    std::size_t last = effectNodes_.size() - 1;
    co_await effectNodes_[last]->StartMove(target(last), kFlightTime);
  }
  if (dialog) dialog->Close(Dialog::AnimType::None);
}

}  // namespace Orbelle::Game
