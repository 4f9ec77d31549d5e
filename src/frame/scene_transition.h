// The scene overlay: it covers the screen with a tip while a scene loads and starts, fades in
// before a scene change and fades out when the new scene says it is ready.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/draw/canvas.h"

class SceneTransition : public engine::Component {
 public:
  static constexpr float kDefaultFadeTime = 0.3f;

  // Set by scene data. The canvas is enabled while the overlay shows; the group's alpha is the fade.
  engine::Canvas* canvas = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  float fadeTime = kDefaultFadeTime;
  // Exactly one of them is active while the overlay shows.
  std::vector<engine::Node*> tipsObjects;

  // The scene that the running fade-in will load.
  std::string sceneName;

  // The overlay of the scene that started last, while that scene lives.
  static SceneTransition* Instance();

  // Fades the overlay in and then loads the scene; returns at once. A second change while one is
  // under way is ignored. Without an overlay the scene loads directly.
  static void Change(std::string_view name);
  // Fades the overlay out; done at once when the scene has none.
  static engine::Task<> FadeOut();

  // Shows one tip picked at random.
  void SetTipsObject();
  bool IsChanging() const { return changing_; }

  // Registers the overlay and covers the screen before any controller starts.
  void Awake() override;

 private:
  static engine::Task<> FadeIn(engine::Ref<SceneTransition> self);
  static engine::Task<> FadeAway(engine::Ref<SceneTransition> self);
  void SetAlpha(float alpha);
  void SetVisible(bool visible);

  bool changing_ = false;
};
