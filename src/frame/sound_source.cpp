/*
 * Maps one clip on the music or effect track to the engine's audio calls. The engine holds one
 * current music, so a music source compares that name with its own clip before it stops it or
 * reports it as playing.
 */
#include "frame/sound_source.h"

#include "engine/audio/audio.h"

namespace audio = engine::audio;

void SoundSource::Play() {
  if (clip_.empty()) return;
  paused_ = false;
  if (track_ == Track::Music) {
    audio::PlayMusic(clip_, loop_);
  } else {
    audio::PlayEffect(clip_);
  }
}

void SoundSource::Stop() {
  paused_ = false;
  if (track_ == Track::Effect) {
    audio::StopEffect(clip_);
  } else if (audio::MusicName() == clip_) {
    audio::StopMusic();
  }
}

void SoundSource::Pause() {
  if (track_ != Track::Music || !IsPlaying()) return;
  // Set only for music that was sounding, so UnPause can tell a pause from a stop.
  paused_ = true;
  audio::PauseMusic();
}

void SoundSource::UnPause() {
  if (track_ != Track::Music) return;
  if (paused_) {
    paused_ = false;
    audio::ResumeMusic();
  } else if (!IsPlaying()) {
    // Music that was stopped, or had not been started, is played through Play() instead of
    // resumed.
    Play();
  }
}

bool SoundSource::IsPlaying() const {
  if (track_ == Track::Effect) return audio::IsEffectPlaying(clip_);
  return audio::MusicName() == clip_ && audio::IsMusicPlaying();
}

// The volume applies to the whole track: setting it on one effect source changes it for all
// effects.
void SoundSource::SetVolume(float volume) {
  volume_ = volume;
  if (track_ == Track::Music) {
    audio::SetMusicVolume(volume);
  } else {
    audio::SetEffectVolume(volume);
  }
}

void SoundSource::SetMute(bool mute) {
  mute_ = mute;
  if (track_ == Track::Music) {
    audio::SetMusicMuted(mute);
  } else {
    audio::SetEffectsMuted(mute);
  }
}
