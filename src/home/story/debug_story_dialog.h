// The developer's cut-scene viewer: plays any flower's planting, watering or photo without touching
// the player's story.
#pragma once

#include "engine/core/component.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"

class StoryDialog;

class DebugStoryDialog : public engine::Component {
 public:
  static constexpr int kFlowerCount = 22;

  // The story step that the cut-scenes show in debug mode; kept for the rest of the run.
  static inline int DebugStoryProgress = 0;

  // Set by scene data.
  DialogBase* dialog = nullptr;
  engine::Text* idText = nullptr;
  StoryDialog* seedDialog = nullptr;  // planting and watering
  StoryDialog* postDialog = nullptr;  // the photo
  // The flower chosen, 1..kFlowerCount.
  int id = 1;

  void TapNext();
  void TapPrev();
  void TapPlantSeed();
  void TapWatering();
  void TapPostSNS();

 private:
  void ShowId();
  void Play(StoryDialog* cutScene, int storyId);
};
