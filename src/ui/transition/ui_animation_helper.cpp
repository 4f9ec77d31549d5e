/*
 * Moves an element by running clocks from 0 to 1, or 0 to 2 for ping-pong, and blending from the
 * captured rest pose to each tween's goal. Play just prepares clocks, waits and finishing actions;
 * the owner must then call Update each frame, which captures the pose if none is held, steps the
 * clocks, writes the values and runs the actions at the end. The pose stays held across plays
 * until Stop puts it back.
 */
#include "ui/transition/ui_animation_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace {

using Kind = UITweenData::PropertyType;
using Loop = UITweenData::LoopMode;

// Stays in 0 to m for a negative x too, as reverse clocks need: Mod(-0.25, 1) is 0.75.
float Mod(float x, float m) { return x - m * std::floor(x / m); }

bool PingPong(Loop loop) { return loop == Loop::PingPong || loop == Loop::DelayedPingPong; }

float WorldRotation(const engine::Node* node) {
  float angle = 0;
  for (; node; node = node->parent()) angle += node->rect().LocalRotation();
  return angle;
}

// Takes off the ancestors' summed rotation: 90 degrees under a parent at 30 gives a local 60.
void SetWorldRotation(engine::Node& node, float angle) {
  node.rect().SetLocalRotation(angle - WorldRotation(node.parent()));
}

}  // namespace

void UIAnimationHelper::Play(PlayDirection dir, PlayMode mode, Action callback, float delay) {
  bool forward = dir == PlayDirection::Forward;
  if (mode == PlayMode::Skip) {
    m_Rates.fill(forward ? 1.0f : 0.0f);
    m_Delays.fill(0);
  } else if (mode == PlayMode::Replay) {
    m_Rates.fill(forward ? 0.0f : 1.0f);
    m_Delays.fill(-delay);
  }
  playDirection_ = dir;
  // Earlier actions are dropped unrun, so further ones must be added after Play.
  onFinished_.clear();
  if (callback) AddFinished(std::move(callback));
  isPlaying_ = true;
}

void UIAnimationHelper::ResetTime(PlayDirection dir, float rate, float delay) {
  playDirection_ = dir;
  m_Rates.fill(rate);
  m_Delays.fill(-delay);
}

void UIAnimationHelper::Stop(bool withCallback) {
  isPlaying_ = false;
  m_Rates.fill(0);
  m_Delays.fill(0);
  playDirection_ = PlayDirection::Forward;
  if (m_Backuped) {
    WriteBack();
    m_Backuped = false;
  }
  // Comes last, so that an action that starts a new play is not reset by the lines above.
  if (withCallback)
    RunFinished();
  else
    onFinished_.clear();
}

void UIAnimationHelper::Cache(engine::Component& target) {
  if (!looked_) {
    looked_ = true;
    m_Transform = &target.node();
    m_CanvasGroup = target.node().Get<engine::CanvasGroup>();
  }
  // Must come before the first write of a play, since a pose taken later would hold animated
  // values.
  if (!m_Backuped) Capture();
}

void UIAnimationHelper::Capture() {
  engine::Node* node = m_Transform.get();
  if (!node) return;
  rotation = WorldRotation(node);
  scale = node->rect().LocalScale();
  size = node->rect().SizeDelta();
  position = node->rect().AnchoredPosition();
  if (engine::CanvasGroup* group = m_CanvasGroup.get()) alpha = group->Alpha();
  m_Backuped = true;
  moved_.fill(false);
}

void UIAnimationHelper::WriteBack() {
  engine::Node* node = m_Transform.get();
  if (!node) return;
  auto moved = [&](Kind kind) { return moved_[static_cast<std::size_t>(Index(kind))]; };
  if (moved(Kind::Rotation)) SetWorldRotation(*node, rotation);
  if (moved(Kind::Scale)) node->rect().SetLocalScale(scale);
  if (moved(Kind::Size)) node->rect().SetSizeDelta(size);
  if (moved(Kind::Position)) node->rect().SetAnchoredPosition(position);
  if (engine::CanvasGroup* group = m_CanvasGroup.get(); group && moved(Kind::Alpha)) group->SetAlpha(alpha);
  moved_.fill(false);
}

void UIAnimationHelper::RunFinished() {
  // Taken out first, so that an action that starts another play keeps the actions it sets.
  std::vector<Finished> actions;
  actions.swap(onFinished_);
  for (auto& finished : actions)
    if (finished.action) finished.action();
}

void UIAnimationHelper::Update(engine::Component& target, std::span<const UITweenData> datas,
                               bool ignoreTimeScale, bool evaluateReverse, bool onceOnly) {
  Cache(target);
  // An empty list leaves this true, and the play ends on its first update.
  bool finished = true;
  bool forward = playDirection_ == PlayDirection::Forward;
  float direction = static_cast<float>(playDirection_);
  for (const UITweenData& tween : datas) {
    int k = Index(tween.propertyType);
    float dt = ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    Loop loop = onceOnly ? Loop::Once : tween.loop;
    float& wait = m_Delays[static_cast<std::size_t>(k)];
    float& clock = m_Rates[static_cast<std::size_t>(k)];
    // The wait climbs from minus the play's delay to the tween's own: a play delay of 0.5 and a
    // tween delay of 0.2 wait 0.7 seconds.
    if (tween.delay > wait) {
      wait += dt;
      if (wait < tween.delay) {
        finished = false;
        continue;
      }
      clock = forward ? 0.0f : (PingPong(loop) ? 2.0f : 1.0f);
      dt += wait - tween.delay;
    }
    finished = finished && loop == Loop::Once;
    // With 0.05 seconds and a duration of 0.2 the clock moves 0.25; the lower bound keeps a
    // duration of 0 from dividing by zero.
    float r = clock + dt * direction / std::max(UITweenData::kShortestDuration, tween.duration);
    switch (loop) {
      case Loop::Once:
        finished = finished && (r < 0 || r > 1);
        r = std::clamp(r, 0.0f, 1.0f);
        break;
      case Loop::Loop:
        r = Mod(r, 1);
        break;
      case Loop::DelayedLoop:
        if ((tween.delay > 0 && forward) ? r > 1 : r < 0) {
          // With a delay set, the end value is held while the following updates count that delay
          // again.
          wait = 0;
          r = forward ? 1.0f : 0.0f;
        } else {
          r = Mod(r, 1);
        }
        break;
      case Loop::PingPong:
        r = Mod(r, 2);
        break;
      case Loop::DelayedPingPong:
        if (tween.delay > 0 && (forward ? r > 2 : r < 0)) {
          wait = 0;
          r = 0;
        } else {
          r = Mod(r, 2);
        }
        break;
    }
    clock = r;
  }
  // Waiting tweens are written too, so an element that is to come in holds its starting pose
  // through the delay.
  Apply(datas, evaluateReverse);
  // Set before the actions run, since one of them may start a play and set it true again.
  isPlaying_ = !finished;
  if (finished) RunFinished();
}

void UIAnimationHelper::Apply(std::span<const UITweenData> datas, bool evaluateReverse) {
  engine::Node* node = m_Transform.get();
  if (!node) return;
  auto& rect = node->rect();
  // Values are worked out from the rest pose, so of several tweens of one kind the last one
  // decides.
  for (const UITweenData& tween : datas) {
    float clock = m_Rates[static_cast<std::size_t>(Index(tween.propertyType))];
    // A clock going 0 -> 1 -> 2 gives t 0 -> 1 -> 0.
    float t = std::fabs(Mod(clock + 1, 2) - 1);
    // Reverse evaluation lets a clock falling from 1 to 0 follow the curve from its beginning: at
    // t 0.75 it reads the curve at 0.25.
    float v = evaluateReverse ? 1 - tween.curve.Evaluate(1 - t) : tween.curve.Evaluate(t);
    const TweenVector& m = tween.movement;
    moved_[static_cast<std::size_t>(Index(tween.propertyType))] = true;
    auto pair = [&](engine::Vec2 rest) {
      engine::Vec2 goal = tween.relative ? rest + engine::Vec2{m.x, m.y} : engine::Vec2{m.x, m.y};
      return rest + (goal - rest) * v;
    };
    auto single = [&](float rest, float movement) {
      float goal = tween.relative ? rest + movement : movement;
      return rest + (goal - rest) * v;
    };
    switch (tween.propertyType) {
      case Kind::Position:
        rect.SetAnchoredPosition(pair(position));
        break;
      case Kind::Rotation:
        SetWorldRotation(*node, single(rotation, m.z));
        break;
      case Kind::Scale:
        rect.SetLocalScale(pair(scale));
        break;
      case Kind::Size:
        rect.SetSizeDelta(pair(size));
        break;
      case Kind::Alpha:
        if (engine::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(single(alpha, m.x));
        break;
      case Kind::Custom:
        break;
    }
  }
}
