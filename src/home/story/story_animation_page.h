// One page of a story cut-scene: the pictures of its step and how long it stays.
#pragma once

#include "data/master/mst_records.h"
#include "engine/core/component.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"

class StoryAnimationPage : public engine::Component {
 public:
  // Set by scene data. Test pages never play.
  StoryType storyType = StoryType::Test;
  // Its place in its step's sequence, from 1.
  int pageNum = 1;
  // Faded in and out; the page's own group when unset.
  engine::CanvasGroup* storyCanvas = nullptr;
  engine::Image* flowerImage = nullptr;
  engine::Image* flowerBG = nullptr;
  // Seconds the page stays once it has appeared.
  float displayTime = 0;

  // Prepared for the step being played.
  bool IsSet() const { return isSet_; }

  engine::CanvasGroup* Canvas();

  // Fills the pictures for the step being played (the debug viewer's step in debug mode) when the
  // step is of this page's kind, and marks the page prepared.
  void SetImage(bool isDebug);

 private:
  bool isSet_ = false;
};
