// The busy overlay: a full-screen cover with a spinner while the player waits for the server or a
// video. Showing is not counted: one close ends any number of shows.
#pragma once

#include "engine/core/component.h"
#include "engine/draw/canvas.h"

class LoadingEffect : public engine::Component {
 public:
  // Alpha units per second, either way: a whole fade takes a fifth of a second.
  static constexpr float kFadeRate = 5;

  // Set by scene data; the overlay starts hidden (canvas off, alpha 0).
  engine::Canvas* loadingCanvas = nullptr;
  engine::CanvasGroup* loadingCanvasGroup = nullptr;
  // The spinner, enabled while the overlay shows; may be absent.
  engine::Component* loadingAnimator = nullptr;

  // The busy overlay of the scene that started last, while that scene lives.
  static LoadingEffect* Instance();
  // Whether the overlay is wanted; kept across scene changes.
  static bool IsLoading();

  static void LoadingShow();
  static void LoadingClose();

  void Awake() override;

 private:
  void RestartFade();
  engine::Task<> Fade(float step);
  float Alpha() const;
};
