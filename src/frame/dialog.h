// The animated popup that every screen's dialogs are: it opens and closes with one of eight kinds
// of animation, dims the screen behind it, and keeps taps away while it moves.
#pragma once

#include <memory>
#include <vector>

#include "frame/dialog_base.h"

namespace engine {
class AnimationClip;
class Graphic;
}  // namespace engine
class UICollider;

class Dialog : public DialogBase {
 public:
  enum class AnimType {
    None = 0,
    PoppingScale = 1,
    Slide_Up = 2,
    Curtain = 3,
    ScaleY = 4,
    LinearScale = 5,
    Alpha = 6,
    AnimationClip = 7
  };

  // How far below (Slide_Up) or above (Curtain) the window starts and ends out of sight.
  static constexpr float OutScreenY = 800;
  // The window's scale at the closed end of the scaling kinds.
  static constexpr float closedScale = 0.8f;
  static constexpr float kDefaultOpenTime = 0.5f;
  static constexpr float kDefaultCloseTime = 0.33333334f;
  static constexpr float kDefaultMaxAlpha = 0.55f;
  // The clip kind fades its canvas group over this share of the animation.
  static constexpr float kClipFadeShare = 0.6666667f;

  // Set by scene data. The window is the panel that moves; the dialog's own node when unset.
  engine::Node* window = nullptr;
  // The dimming panel behind the window; only its alpha changes.
  engine::Graphic* background = nullptr;
  // Takes every tap while the dialog animates.
  UICollider* uiCollider = nullptr;
  // Fades with the animation when set.
  engine::CanvasGroup* canvasGroup = nullptr;
  AnimType openAnimType = AnimType::AnimationClip;
  std::shared_ptr<const engine::AnimationClip> openAnimationClip;
  AnimType closeAnimType = AnimType::LinearScale;
  std::shared_ptr<const engine::AnimationClip> closeAnimationClip;
  float openAnimTime = kDefaultOpenTime;
  float closeAnimTime = kDefaultCloseTime;
  // Animates on real time, unaffected by the time scale.
  bool ignoreTimeScale = false;
  // The back panel's alpha when fully open.
  float maxAlpha = kDefaultMaxAlpha;
  // Seconds after an opening completes at which the dialog closes itself; 0 never.
  float autoCloseTime = 0;
  // What is left of the auto-close time.
  float autoCloseCount = 0;

  bool OpenFlag() override;
  void SetOpenFlag(bool open) override;
  using DialogBase::Close;
  using DialogBase::Open;
  // Opens or closes once with this kind; the configured kind is kept for later requests.
  void Open(AnimType animType, std::vector<engine::Ref<engine::Node>> hideObjects);
  void Close(AnimType animType);
  void OpenOrClose();
  // Takes effect at the next completed opening.
  void SetAutoCloseTime(float time);

  void Awake() override;
  void Update() override;

 private:
  static engine::Task<> Animate(engine::Ref<Dialog> self, AnimType kind, float duration, bool opening,
                                std::shared_ptr<const engine::AnimationClip> clip);
  static engine::Task<> Fade(engine::Ref<Dialog> self, float duration, bool opening);

  engine::Canvas& OwnCanvas();
  engine::Node& Window();
  float FrameTime() const;
  void SetBackAlpha(float rate);
  void Pose(AnimType kind, float progress, bool opening, const engine::AnimationClip* clip);
  void PoseEnd(AnimType kind, bool opening, const engine::AnimationClip* clip);
  void OpenComplete();
  void CloseComplete();

  bool isInitialized_ = false;
  engine::Vec2 defaultPos_;
  engine::Vec2 defaultScl_;
  float defaultRot_ = 0;
};
