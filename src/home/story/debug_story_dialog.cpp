/*
 * Turns the chosen flower and the tapped button into a story step and plays it in debug mode, with
 * the viewer closed meanwhile.
 */
#include "home/story/debug_story_dialog.h"

#include <string>

#include "home/story/story_dialog.h"

namespace {
// Each flower has four story steps: planting, watering, photo, chat.
constexpr int kStepsPerFlower = 4;
}  // namespace

void DebugStoryDialog::TapNext() {
  if (id < kFlowerCount) ++id;
  ShowId();
}

void DebugStoryDialog::TapPrev() {
  if (id > 1) --id;
  ShowId();
}

void DebugStoryDialog::ShowId() {
  if (idText) idText->SetText(std::to_string(id));
}

// Flower 3 has the steps 9 to 12: planting is 4 * 3 - 3 = 9, watering 10 and the photo 11.
void DebugStoryDialog::TapPlantSeed() { Play(seedDialog, kStepsPerFlower * id - 3); }
void DebugStoryDialog::TapWatering() { Play(seedDialog, kStepsPerFlower * id - 2); }
void DebugStoryDialog::TapPostSNS() { Play(postDialog, kStepsPerFlower * id - 1); }

void DebugStoryDialog::Play(StoryDialog* cutScene, int storyId) {
  // Set before Open, which prepares the pages from it.
  DebugStoryProgress = storyId;
  if (cutScene) {
    engine::Ref<DebugStoryDialog> self(this);
    cutScene->Open(
        [self] {
          if (self && self->dialog) self->dialog->Open();
        },
        true);
  }
  if (dialog) dialog->Close();
}
