// A keyframed animation of a node and the nodes below it, sampled at a time. Scene data builds
// clips in code, track by track:
//   clip.Track("icon", Prop::Scale).Key(0, 0).Key(0.15f, 1.2f).Key(0.25f, 1);
//   clip.AddEvent(0.25f, "Landed");
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/animation_curve.h"

namespace engine {

class Node;

// What a track moves on its node.
enum class Prop {
  Position,  // anchored position
  PositionX,
  PositionY,
  Scale,  // local scale
  ScaleX,
  ScaleY,
  Rotation,    // degrees
  Size,        // size offset: the size itself while the anchors are not stretched
  Color,       // of the node's graphic
  Alpha,       // of the node's graphic
  GroupAlpha,  // of the node's canvas group
  Active,      // stepped: active from 0.5 up
  Sprite,      // stepped: the sprite of the node's image, by name
  FillAmount,  // of the node's image
};

class ClipTrack {
 public:
  enum class Interpolation { Smooth, Linear, Stepped };

  ClipTrack(std::string path, Prop prop);

  // A number keys every channel (a uniform scale), a vector x and y, a colour r, g, b and a.
  ClipTrack& Key(float time, float value);
  ClipTrack& Key(float time, Vec2 value);
  ClipTrack& Key(float time, Color value);
  ClipTrack& Key(float time, std::string_view sprite);
  // How keys are joined: smooth unless told otherwise; Active and Sprite tracks always step.
  ClipTrack& Linear();
  ClipTrack& Stepped();
  // Puts a ready-made curve (an easing, hand-set tangents) on every channel, or on one.
  // A channel without keys leaves its part of the value as it is.
  ClipTrack& Curve(const AnimationCurve& curve);
  ClipTrack& Curve(int channel, AnimationCurve curve);

  const std::string& Path() const { return path_; }
  Prop Property() const { return prop_; }
  int Channels() const;
  float EndTime() const;
  // Writes the value at time; false when the node lacks what the track moves.
  bool Apply(Node& target, float time) const;

 private:
  static constexpr int kMaxChannels = 4;
  void AddKey(int channel, float time, float value);
  void Retangent();
  float Value(int channel, float time, float current) const;

  std::string path_;
  Prop prop_;
  Interpolation interpolation_ = Interpolation::Smooth;
  AnimationCurve curves_[kMaxChannels];
  std::vector<std::pair<float, std::string>> sprites_;  // in time order
};

// A moment of a clip that something listens for. A named event goes to the animator's listeners of
// that name; a call runs with the animated node.
struct ClipEvent {
  float time = 0;
  std::string name;
  std::function<void(Node&)> call;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  // A track of the node at this path below the animated node ("" is the node itself).
  ClipTrack& Track(std::string path, Prop prop);
  AnimationClip& AddEvent(float time, std::string name);
  AnimationClip& AddEvent(float time, std::function<void(Node&)> call);

  // The length that was set, or else the time of the last key or event.
  float Length() const;
  AnimationClip& SetLength(float seconds);
  bool Loop() const { return loop_; }
  AnimationClip& SetLoop(bool loop);

  // The clip's own time for a play time: wrapped when it loops, else held at its ends.
  float LocalTime(float time) const;
  // Poses the tracked nodes for the play time.
  void Sample(Node& node, float time) const;
  const std::vector<ClipEvent>& Events() const { return events_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<ClipTrack>> tracks_;
  std::vector<ClipEvent> events_;
  std::optional<float> length_;
  bool loop_ = false;
};

}  // namespace engine
