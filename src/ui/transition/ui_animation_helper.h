// The clocks of one element's tweens: captures the element's rest pose, steps one clock per
// property kind each frame, writes the animated values and reports the end of a play.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/draw/canvas.h"
#include "ui/transition/ui_tween_data.h"

class UIAnimationHelper {
 public:
  static constexpr int kKinds = 6;
  using Action = std::function<void()>;

  // Skip: every clock to the end of a pass and every wait to 0; Replay: every clock to the start
  // and every wait to -delay; Play: clocks and waits untouched. The callback replaces the
  // finishing actions.
  void Play(PlayDirection dir, PlayMode mode, Action callback = nullptr, float delay = 0);
  void ResetTime(PlayDirection dir, float rate, float delay);
  // Ends the play and puts what it moved back as it was in the rest pose.
  void Stop(bool withCallback = false);
  // One frame of a play. Tweens of one kind share one clock, and each of them advances it.
  void Update(engine::Component& target, std::span<const UITweenData> datas, bool ignoreTimeScale,
              bool evaluateReverse, bool onceOnly);
  // Takes the element's rectangle and canvas group the first time, and its rest pose when none is held.
  void Cache(engine::Component& target);

  bool isPlaying() const { return isPlaying_; }
  void SetPlaying(bool playing) { isPlaying_ = playing; }
  PlayDirection playDirection() const { return playDirection_; }
  void SetPlayDirection(PlayDirection dir) { playDirection_ = dir; }
  float Rate(UITweenData::PropertyType kind) const { return m_Rates[Index(kind)]; }
  float Wait(UITweenData::PropertyType kind) const { return m_Delays[Index(kind)]; }

  // Run once when a play ends, then emptied. AddFinished gives an id for RemoveFinished.
  int AddFinished(Action action) {
    onFinished_.push_back({nextId_, std::move(action)});
    return nextId_++;
  }
  void RemoveFinished(int id) {
    std::erase_if(onFinished_, [id](const Finished& f) { return f.id == id; });
  }
  void ClearFinished() { onFinished_.clear(); }

  // The captured rest pose.
  engine::Vec2 position{}, scale{1, 1}, size{};
  float rotation = 0;  // degrees, in world space
  float alpha = 1;

 private:
  static int Index(UITweenData::PropertyType kind) { return static_cast<int>(kind); }
  void Capture();
  void WriteBack();
  void Apply(std::span<const UITweenData> datas, bool evaluateReverse);
  void RunFinished();

  std::array<float, kKinds> m_Rates{};
  std::array<float, kKinds> m_Delays{};
  struct Finished {
    int id;
    Action action;
  };
  std::vector<Finished> onFinished_;
  int nextId_ = 1;
  bool isPlaying_ = false;
  bool m_Backuped = false;
  // The kinds that a play has moved since the capture: only these are written back, so that what
  // another component sets meanwhile (a recycling grid placing the node) stays as it set it.
  std::array<bool, kKinds> moved_{};
  bool looked_ = false;
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::Node> m_Transform;
  PlayDirection playDirection_ = PlayDirection::Forward;
};
