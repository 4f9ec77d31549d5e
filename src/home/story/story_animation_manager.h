// Plays the pages of a story cut-scene in turn: each appears (the first one is there from the
// opening), stays its time, and fades out while the next fades in.
#pragma once

#include <vector>

#include "data/master/mst_records.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "home/story/story_animation_page.h"

class StoryAnimationManager : public engine::Component {
 public:
  static constexpr float kDefaultFadeTime = 1;

  // Set by scene data.
  float fadeTime = kDefaultFadeTime;
  // Every page of the dialog, in playing order.
  std::vector<StoryAnimationPage*> animPageList;
  // The last page has stayed its time.
  engine::Event<> playEndEvent;

  // The pages prepared for the step being played, in playing order.
  std::vector<StoryAnimationPage*> playablePageList;
  // The kind of the first playable page.
  StoryType storyType = StoryType::Test;

  // Prepares the pages for the step and shows the first one. False when no page fits the step.
  bool SetAnimPage(bool isDebug);
  // Starts the page sequence.
  void Play();
  engine::Task<> PlayColoutine();
  engine::Task<> FadeColoutine(engine::CanvasGroup* canvas, bool fadeIn);
};
