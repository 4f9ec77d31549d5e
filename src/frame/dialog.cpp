/*
 * Turns an open or close request into a timed animation of the window, its dimming panel and an
 * optional canvas group. SetOpenFlag is the gate: it drops requests while an animation runs, picks
 * the kind and starts the tasks on the shared host. Animate poses the window once a frame and ends
 * in OpenComplete or CloseComplete, which clear the busy flag and raise the events. Update then
 * counts down the auto-close time that OpenComplete has set.
 */
#include "frame/dialog.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/draw/graphic.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/easing.h"
#include "ui/components/ui_collider.h"
#include "ui/extensions/ui_rect_extensions.h"
#include "ui/ui_utility.h"

namespace {

constexpr float kOpenScale = 1;

// Relies on the order of the enum's values. Alpha counts as animated although it never moves the
// window: the back panel and the canvas group still need the time to fade.
bool Animated(Dialog::AnimType kind) {
  return kind >= Dialog::AnimType::PoppingScale && kind <= Dialog::AnimType::AnimationClip;
}

}  // namespace

void Dialog::Awake() { OwnCanvas(); }

// The base class reads canvas directly and takes null as closed, so Awake resolves it early.
engine::Canvas& Dialog::OwnCanvas() {
  if (!canvas) canvas = node().Get<engine::Canvas>();
  if (!canvas) canvas = &node().Add<engine::Canvas>();
  return *canvas;
}

engine::Node& Dialog::Window() {
  if (!window) window = &node();
  return *window;
}

bool Dialog::OpenFlag() {
  // Window() fills in an unset window, so the node's active state seeds the flag at most once.
  if (!window) openFlagValue_ = Window().ActiveSelf();
  return openFlagValue_;
}

void Dialog::SetOpenFlag(bool open) {
  // A request during an animation is dropped, not queued, and the flag keeps its value.
  if (isAnimated_) return;
  engine::Node& panel = Window();
  openFlagValue_ = open;
  engine::Canvas& own = OwnCanvas();
  // The canvas holds the real state: it goes on here and off only in CloseComplete, so a request
  // that matches it has nothing to animate.
  if (open == own.Enabled()) return;
  own.SetEnabled(true);
  if (uiCollider) uiCollider->SetEnabled(true);
  isAnimated_ = true;

  engine::RectTransform& rect = panel.rect();
  // The resting pose is taken before the first animation moves the window. Later openings restore
  // it, since a close leaves the window in its closed pose: after a LinearScale close at 0.8, a
  // Slide_Up opening changes only the position and would stay at 0.8.
  if (!isInitialized_) {
    defaultPos_ = rect.AnchoredPosition();
    defaultScl_ = rect.LocalScale();
    defaultRot_ = rect.LocalRotation();
    isInitialized_ = true;
  } else if (open) {
    rect.SetAnchoredPosition(defaultPos_);
    rect.SetLocalScale(defaultScl_);
    rect.SetLocalRotation(defaultRot_);
  }

  AnimType kind;
  if (open) {
    AddOpenWindow();
    if (showTop) SetShowTop();
    kind = openAnimType;
  } else {
    // The hidden objects come back as the closing starts, so that they are there behind the
    // leaving window.
    UiUtility::SetActive(hideObjects_, true);
    kind = closeAnimType;
  }
  auto clip = open ? openAnimationClip : closeAnimationClip;
  if (kind == AnimType::AnimationClip && !clip) kind = AnimType::PoppingScale;
  // Only None finishes here, so its completion event is raised before this call returns.
  if (!Animated(kind)) {
    open ? OpenComplete() : CloseComplete();
    return;
  }

  float duration = open ? openAnimTime : closeAnimTime;
  DialogThread& host = CoroutineObject();
  if (canvasGroup)
    host.StartTask(Fade(this, kind == AnimType::AnimationClip ? kClipFadeShare * duration : duration, open));
  host.StartTask(Animate(this, kind, duration, open, std::move(clip)));
}

// SetOpenFlag reads the kind before it returns, so the configured one can be put back at once. The
// hidden objects are replaced even when the request is dropped.
void Dialog::Open(AnimType animType, std::vector<engine::Ref<engine::Node>> hideObjects) {
  hideObjects_ = std::move(hideObjects);
  AnimType configured = std::exchange(openAnimType, animType);
  SetOpenFlag(true);
  openAnimType = configured;
}

void Dialog::Close(AnimType animType) {
  AnimType configured = std::exchange(closeAnimType, animType);
  SetOpenFlag(false);
  closeAnimType = configured;
}

void Dialog::OpenOrClose() { SetOpenFlag(!OpenFlag()); }

void Dialog::SetAutoCloseTime(float time) { autoCloseTime = time; }

void Dialog::Update() {
  if (autoCloseCount <= 0) return;
  autoCloseCount -= engine::Time::DeltaTime();
  // At zero as well as below it: a count that lands exactly on zero would otherwise never close.
  if (autoCloseCount > 0) return;
  // Cleared first, so that the close is requested once and not on every later frame.
  autoCloseCount = 0;
  Close();
}

float Dialog::FrameTime() const {
  return ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

void Dialog::SetBackAlpha(float rate) {
  if (background) background->SetAlpha(maxAlpha * rate);
}

// A duration of 0 skips the loop, and with it the division, and goes straight to the end value.
engine::Task<> Dialog::Fade(engine::Ref<Dialog> self, float duration, bool opening) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += self->FrameTime();
    float p = elapsed / duration;
    self->canvasGroup->SetAlpha(opening ? p : 1 - p);
    co_await engine::NextFrame();
    // The host outlives the dialog, so both can be gone after any wait.
    if (!self || !self->canvasGroup) co_return;
  }
  self->canvasGroup->SetAlpha(opening ? 1 : 0);
}

// The task holds its own share of the clip, which keeps it alive until the end. The last step may
// pass 1: an opening of 0.5 s at 0.2 s a frame poses at 0.4, 0.8 and 1.2, and one frame later
// PoseEnd sets the exact end.
engine::Task<> Dialog::Animate(engine::Ref<Dialog> self, AnimType kind, float duration, bool opening,
                               std::shared_ptr<const engine::AnimationClip> clip) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += self->FrameTime();
    self->Pose(kind, elapsed / duration, opening, clip.get());
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  self->PoseEnd(kind, opening, clip.get());
  opening ? self->OpenComplete() : self->CloseComplete();
}

// Places the window at progress p of the animation.
void Dialog::Pose(AnimType kind, float p, bool opening, const engine::AnimationClip* clip) {
  SetBackAlpha(opening ? p : 1 - p);
  engine::RectTransform& rect = Window().rect();
  float t = engine::Clamp01(p);
  // Closing runs from shown to closed on the matching "in" curve, which makes it the opening
  // played backwards.
  auto between = [&](engine::Ease in, engine::Ease out, float closed, float shown) {
    return opening ? engine::Tween(out, closed, shown, t) : engine::Tween(in, shown, closed, t);
  };
  switch (kind) {
    case AnimType::PoppingScale:
      rect.SetLocalScale(between(engine::Ease::InBack, engine::Ease::OutBack, closedScale, kOpenScale));
      break;
    case AnimType::Slide_Up:
      UiRectExtensions::SetAnchoredPositionY(
          rect, between(engine::Ease::InBack, engine::Ease::OutBack, -OutScreenY, 0));
      break;
    case AnimType::Curtain:
      UiRectExtensions::SetAnchoredPositionY(
          rect, between(engine::Ease::InOutQuart, engine::Ease::InOutQuart, OutScreenY, 0));
      break;
    case AnimType::ScaleY:
      rect.SetLocalScale(
          {rect.LocalScale().x, between(engine::Ease::InOutQuart, engine::Ease::InOutQuart, 0, kOpenScale)});
      break;
    case AnimType::LinearScale:
      rect.SetLocalScale(between(engine::Ease::Linear, engine::Ease::Linear, closedScale, kOpenScale));
      break;
    case AnimType::AnimationClip:
      // A closing clip is also played backwards, from its full length down to 0.
      if (clip) clip->Sample(node(), clip->Length() * (opening ? p : 1 - p));
      break;
    case AnimType::Alpha:
    case AnimType::None:
      break;
  }
}

// The exact values of the animation's end, which the eased curves only come near.
void Dialog::PoseEnd(AnimType kind, bool opening, const engine::AnimationClip* clip) {
  SetBackAlpha(opening ? 1 : 0);
  engine::RectTransform& rect = Window().rect();
  switch (kind) {
    case AnimType::PoppingScale:
    case AnimType::LinearScale:
      rect.SetLocalScale(opening ? kOpenScale : closedScale);
      break;
    case AnimType::Slide_Up:
      UiRectExtensions::SetAnchoredPositionY(rect, opening ? 0 : -OutScreenY);
      break;
    case AnimType::Curtain:
      UiRectExtensions::SetAnchoredPositionY(rect, opening ? 0 : OutScreenY);
      break;
    case AnimType::ScaleY:
      rect.SetLocalScale({rect.LocalScale().x, opening ? kOpenScale : 0});
      break;
    case AnimType::AnimationClip:
      if (clip) clip->Sample(node(), opening ? clip->Length() : 0);
      break;
    case AnimType::Alpha:
    case AnimType::None:
      break;
  }
}

void Dialog::OpenComplete() {
  SetBackAlpha(1);
  isAnimated_ = false;
  autoCloseCount = autoCloseTime;
  if (uiCollider) uiCollider->SetEnabled(false);
  openCompleteEvent.Invoke();
  UiUtility::SetActive(hideObjects_, false);
}

// The busy flag, the canvas and the place in the stack are all given up before the event, so a
// handler may open the dialog again right away.
void Dialog::CloseComplete() {
  SetBackAlpha(0);
  isAnimated_ = false;
  OwnCanvas().SetEnabled(false);
  RemoveOpenWindow();
  if (showTop) ResetShowTop();
  if (uiCollider) uiCollider->SetEnabled(false);
  closeCompleteEvent.Invoke();
}
