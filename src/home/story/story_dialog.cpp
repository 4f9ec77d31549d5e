/*
 * Opens the popup of a cut-scene with the title, sound and animation of its step. The pages are
 * prepared first, because their kind selects the rest. Whatever is switched on for the step is
 * undone by a listener on closeCompleteEvent, which is emptied and filled anew at each opening.
 */
#include "home/story/story_dialog.h"

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "frame/localization.h"
#include "frame/sound_manager.h"
#include "home/story/debug_story_dialog.h"

namespace {

void ShowAnim(engine::Animator* anim, bool shown) {
  if (anim) anim->node().SetActive(shown);
}

}  // namespace

void StoryDialog::Open(std::function<void()> dialogCloseAction, bool isDebug) {
  if (!dialog || !storyAnimation) {
    engine::log::Error("StoryDialog.Open : the dialog is not wired");
    return;
  }
  // Checked before the dialog is touched, so a step without pages leaves the listeners as they
  // were.
  if (!storyAnimation->SetAnimPage(isDebug)) {
    int id = isDebug ? DebugStoryDialog::DebugStoryProgress : UserData::StoryProgress() + 1;
    engine::log::Error("StoryDialog.Open : no page of '{}' shows story step {}", node().Name(), id);
    return;
  }

  // Actions of earlier openings have run; they must not run again at this closing.
  dialog->closeCompleteEvent.RemoveAll();
  // Added ahead of the clean-up listeners below, which gives the caller's action its place before
  // them.
  if (dialogCloseAction) dialog->closeCompleteEvent.Add(std::move(dialogCloseAction));

  if (titleText) {
    engine::Ref<StoryDialog> self(this);
    switch (storyAnimation->storyType) {
      case StoryType::PostSNS:
        Localization::SetLocalizationText("84", *titleText);
        SoundManager::PlaySe("shutter");
        ShowAnim(captureAnim, true);
        // The routine is started on postAnim itself, so that the StopAllRoutines in its ResetState
        // ends it if the dialog closes during the delay.
        if (postAnim) postAnim->StartRoutine(postAnim->PlayAnimColoutine());
        // The Ref lets the listener find out that this component has been destroyed before the
        // closing.
        dialog->closeCompleteEvent.Add([self] {
          if (!self) return;
          if (self->postAnim) self->postAnim->ResetState();
          ShowAnim(self->captureAnim, false);
        });
        break;
      case StoryType::Watering:
        Localization::SetLocalizationText("110", *titleText);
        SoundManager::PlaySe("flower");
        ShowAnim(waterAnim, true);
        dialog->closeCompleteEvent.Add([self] {
          if (self) ShowAnim(self->waterAnim, false);
        });
        break;
      case StoryType::SeedPlant:
        Localization::SetLocalizationText("82", *titleText);
        SoundManager::PlaySe("seed");
        ShowAnim(plantAnim, true);
        dialog->closeCompleteEvent.Add([self] {
          if (self) ShowAnim(self->plantAnim, false);
        });
        break;
      default:
        break;
    }
  }
  // Comes last, so that the listeners and the step's objects are in place when the popup appears.
  dialog->Open();
}
