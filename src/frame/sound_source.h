// One voice of the sound object: the music track, or one effect clip played on top of itself.
#pragma once

#include <string>

#include "engine/core/component.h"

class SoundSource : public engine::Component {
 public:
  enum class Track { Music, Effect };

  SoundSource(Track track, std::string clip, bool loop)
      : track_(track), clip_(std::move(clip)), loop_(loop) {}

  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  bool Loop() const { return loop_; }

  // Music starts its clip from the beginning; an effect plays once more over what still sounds.
  void Play();
  void Stop();
  void Pause();
  // Goes on where it was paused; a stopped source plays from the start.
  void UnPause();
  bool IsPlaying() const;

  // Every effect source shares the mixer's effect level, so the sound object gives them all the
  // same volume and mute.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

 private:
  Track track_;
  std::string clip_;
  bool loop_;
  bool paused_ = false;
  float volume_ = 1;
  bool mute_ = false;
};
