/*
 * Builds animation clips from tracks and applies them to a tree of nodes. A track drives one
 * property of the node at its path, with a curve per channel, or a list of names sorted by time
 * for sprites. Sampling maps the given time into the clip, finds each track's node and writes the
 * values there; a missing node or component is logged and the other tracks still run. Events are
 * stored and count towards the length, but sampling does not call them.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/image.h"

namespace engine {
namespace {

// An active flag or a sprite name has no values in between, so these hold each key until the next.
bool AlwaysStepped(Prop prop) { return prop == Prop::Active || prop == Prop::Sprite; }

const char* PropName(Prop prop) {
  switch (prop) {
    case Prop::Position:
    case Prop::PositionX:
    case Prop::PositionY:
      return "position";
    case Prop::Scale:
    case Prop::ScaleX:
    case Prop::ScaleY:
      return "scale";
    case Prop::Rotation:
      return "rotation";
    case Prop::Size:
      return "size";
    case Prop::Color:
      return "colour";
    case Prop::Alpha:
      return "alpha";
    case Prop::GroupAlpha:
      return "group alpha";
    case Prop::Active:
      return "active flag";
    case Prop::Sprite:
      return "sprite";
    case Prop::FillAmount:
      return "fill amount";
  }
  return "value";
}

void WrongKey(const ClipTrack& track, const char* kind) {
  log::Error("A {} key was given to the {} track of '{}'; it is left out", kind, PropName(track.Property()),
             track.Path());
}

}  // namespace

ClipTrack::ClipTrack(std::string path, Prop prop) : path_(std::move(path)), prop_(prop) {
  if (AlwaysStepped(prop)) interpolation_ = Interpolation::Stepped;
}

// The number of curves the property uses, which bounds the channel index in the methods below.
// Sprites use none, as their keys are names kept in a separate list.
int ClipTrack::Channels() const {
  switch (prop_) {
    case Prop::Position:
    case Prop::Scale:
    case Prop::Size:
      return 2;
    case Prop::Color:
      return 4;
    case Prop::Sprite:
      return 0;
    default:
      return 1;
  }
}

// Does not check the channel; the callers test the property or Channels() first.
void ClipTrack::AddKey(int channel, float time, float value) { curves_[channel].AddKey({time, value}); }

ClipTrack& ClipTrack::Key(float time, float value) {
  if (Channels() == 0) {
    WrongKey(*this, "number");
    return *this;
  }
  // One number goes to every channel, so 1.5 on a scale track scales both axes alike, and on a
  // colour track it sets alpha too.
  for (int c = 0; c < Channels(); ++c) AddKey(c, time, value);
  Retangent();
  return *this;
}

ClipTrack& ClipTrack::Key(float time, Vec2 value) {
  if (Channels() != 2) {
    WrongKey(*this, "vector");
    return *this;
  }
  AddKey(0, time, value.x);
  AddKey(1, time, value.y);
  Retangent();
  return *this;
}

ClipTrack& ClipTrack::Key(float time, Color value) {
  if (prop_ != Prop::Color) {
    WrongKey(*this, "colour");
    return *this;
  }
  AddKey(0, time, value.r);
  AddKey(1, time, value.g);
  AddKey(2, time, value.b);
  AddKey(3, time, value.a);
  Retangent();
  return *this;
}

ClipTrack& ClipTrack::Key(float time, std::string_view sprite) {
  if (prop_ != Prop::Sprite) {
    WrongKey(*this, "sprite");
    return *this;
  }
  // Finds the first key that is not earlier, which keeps the list sorted for Apply and EndTime.
  // With keys at 0, 1 and 2, a key at 1.5 goes in before 2, while one at 1 replaces the name
  // there.
  auto at =
      std::find_if(sprites_.begin(), sprites_.end(), [time](const auto& key) { return key.first >= time; });
  if (at != sprites_.end() && at->first == time)
    at->second = std::string(sprite);
  else
    sprites_.insert(at, {time, std::string(sprite)});
  return *this;
}

ClipTrack& ClipTrack::Linear() {
  // Flag and sprite tracks stay stepped whatever is asked.
  if (!AlwaysStepped(prop_)) interpolation_ = Interpolation::Linear;
  Retangent();
  return *this;
}

ClipTrack& ClipTrack::Stepped() {
  interpolation_ = Interpolation::Stepped;
  Retangent();
  return *this;
}

// Replaces the keys of all channels and leaves the curve's own tangents alone. A later Key, Linear
// or Stepped call works them out anew for the whole track, so set a hand-shaped curve last.
ClipTrack& ClipTrack::Curve(const AnimationCurve& curve) {
  for (int c = 0; c < Channels(); ++c) curves_[c] = curve;
  return *this;
}

ClipTrack& ClipTrack::Curve(int channel, AnimationCurve curve) {
  if (channel >= 0 && channel < Channels()) curves_[channel] = std::move(curve);
  return *this;
}

// Goes over whole curves, because a new key also changes the slopes of its neighbours.
void ClipTrack::Retangent() {
  for (auto& curve : curves_) {
    switch (interpolation_) {
      case Interpolation::Smooth:
        curve.SmoothTangents();
        break;
      case Interpolation::Linear:
        curve.LinearTangents();
        break;
      case Interpolation::Stepped:
        curve.SteppedTangents();
        break;
    }
  }
}

float ClipTrack::EndTime() const {
  float end = sprites_.empty() ? 0 : sprites_.back().first;
  for (const auto& curve : curves_) end = std::max(end, curve.EndTime());
  return end;
}

// A channel without keys keeps the target's current value: a position track given only a curve for
// channel 1 moves y and leaves x to others.
float ClipTrack::Value(int channel, float time, float current) const {
  return curves_[channel].Empty() ? current : curves_[channel].Evaluate(time);
}

// Gives false when the target lacks the component that the property lives on, which Sample
// reports. A track without keys still counts as applied.
bool ClipTrack::Apply(Node& target, float time) const {
  RectTransform& rect = target.rect();
  switch (prop_) {
    case Prop::Position:
    case Prop::PositionX:
    case Prop::PositionY: {
      Vec2 p = rect.AnchoredPosition();
      if (prop_ == Prop::Position)
        p = {Value(0, time, p.x), Value(1, time, p.y)};
      else if (prop_ == Prop::PositionX)
        p.x = Value(0, time, p.x);
      else
        p.y = Value(0, time, p.y);
      rect.SetAnchoredPosition(p);
      return true;
    }
    case Prop::Scale:
    case Prop::ScaleX:
    case Prop::ScaleY: {
      Vec2 s = rect.LocalScale();
      if (prop_ == Prop::Scale)
        s = {Value(0, time, s.x), Value(1, time, s.y)};
      else if (prop_ == Prop::ScaleX)
        s.x = Value(0, time, s.x);
      else
        s.y = Value(0, time, s.y);
      rect.SetLocalScale(s);
      return true;
    }
    case Prop::Rotation:
      rect.SetLocalRotation(Value(0, time, rect.LocalRotation()));
      return true;
    case Prop::Size: {
      Vec2 d = rect.SizeDelta();
      rect.SetSizeDelta({Value(0, time, d.x), Value(1, time, d.y)});
      return true;
    }
    case Prop::Color:
    case Prop::Alpha: {
      auto* graphic = target.Get<Graphic>();
      if (!graphic) return false;
      Color c = graphic->GetColor();
      if (prop_ == Prop::Color)
        c = {Value(0, time, c.r), Value(1, time, c.g), Value(2, time, c.b), Value(3, time, c.a)};
      else
        c.a = Value(0, time, c.a);
      graphic->SetColor(c);
      return true;
    }
    case Prop::GroupAlpha: {
      auto* group = target.Get<CanvasGroup>();
      if (!group) return false;
      group->SetAlpha(Value(0, time, group->Alpha()));
      return true;
    }
    case Prop::Active:
      // A curve set by hand may give values in between; 0.5 and above means active.
      if (!curves_[0].Empty()) target.SetActive(curves_[0].Evaluate(time) >= 0.5f);
      return true;
    case Prop::Sprite: {
      auto* image = target.Get<Image>();
      if (!image) return false;
      if (sprites_.empty()) return true;
      auto after = std::find_if(sprites_.begin(), sprites_.end(),
                                [time](const auto& key) { return key.first > time; });
      // Takes the last key at or before the time, or the first key when the time is earlier than
      // all of them. With keys at 0.2 and 0.6, times 0.1 and 0.5 both show the first sprite and
      // 0.6 the second.
      image->SetSprite((after == sprites_.begin() ? after : after - 1)->second);
      return true;
    }
    case Prop::FillAmount: {
      auto* image = target.Get<Image>();
      if (!image) return false;
      image->SetFillAmount(Value(0, time, image->FillAmount()));
      return true;
    }
  }
  return false;
}

ClipTrack& AnimationClip::Track(std::string path, Prop prop) {
  // Held by pointer, so the reference returned here stays valid when more tracks are added.
  tracks_.push_back(std::make_unique<ClipTrack>(std::move(path), prop));
  return *tracks_.back();
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
  events_.push_back({time, std::move(name), nullptr});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void(Node&)> call) {
  events_.push_back({time, {}, std::move(call)});
  return *this;
}

float AnimationClip::Length() const {
  // A length that was set wins even when keys or events lie beyond it; LocalTime then never
  // reaches those.
  if (length_) return *length_;
  float end = 0;
  for (const auto& track : tracks_) end = std::max(end, track->EndTime());
  for (const auto& event : events_) end = std::max(end, event.time);
  return end;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
  length_ = std::max(0.0f, seconds);
  return *this;
}

AnimationClip& AnimationClip::SetLoop(bool loop) {
  loop_ = loop;
  return *this;
}

float AnimationClip::LocalTime(float time) const {
  float length = Length();
  // An empty clip, or one with its length set to 0, stays at its start; this also keeps the
  // division below from dividing by zero.
  if (length <= 0) return 0;
  // With length 2, time 5 gives 1 and time -0.5 gives 1.5. Time 2 gives 0, so a loop shows its
  // start there, whereas a clip that does not loop holds its end.
  if (loop_) return time - length * std::floor(time / length);
  return std::clamp(time, 0.0f, length);
}

void AnimationClip::Sample(Node& node, float time) const {
  float local = LocalTime(time);
  // Tracks run in the order they were added, so the later of two that drive the same property
  // wins.
  for (const auto& track : tracks_) {
    Node* target = track->Path().empty() ? &node : node.Find(track->Path());
    bool applied = target && track->Apply(*target, local);
    // The key joins clip, path and property, so a clip sampled every frame does not repeat the
    // same warning.
    if (!applied)
      log::Once(LogLevel::Warning, "clip:" + name_ + ":" + track->Path() + ":" + PropName(track->Property()),
                fmt::format("The clip '{}' moves the {} of '{}', which '{}' lacks", name_,
                            PropName(track->Property()), track->Path(), node.Path()));
  }
}

}  // namespace engine
