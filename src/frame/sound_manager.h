// The one sound object of the run: music and effects by clip name from the sound table, with
// volumes and mute switches kept in the preference store.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "frame/sound_pool.h"
#include "frame/sound_source.h"

class SoundManager : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "SoundManager";
  static constexpr std::string_view kMusicChild = "Bgm";
  static constexpr std::string_view kEffectChild = "Se";

  // The sound object, found among the scenes' objects or made, and kept across scene loads.
  static SoundManager& Instance();
  // The sound table, read at first use.
  static const ::SoundPool& SoundPool();
  static SoundSource& BgmSource();
  // One source per effect clip of the table, in its order.
  static const std::vector<SoundSource*>& SeSources();

  // Plays the music clip, looping. The clip that the music already holds is not started again,
  // even when it was stopped; a name the table lacks leaves the music as it is.
  static void PlayBgm(std::string_view name);
  // Plays the effect clip once, over what still sounds. With ducking the music is lowered to
  // duckingVolume of its volume while the effect sounds.
  static void PlaySe(std::string_view name, bool ducking = false, float duckingVolume = 1);
  static void StopBgm();
  static void StopSe();
  static void StopSe(std::string_view name);
  static void PauseBgm();
  static void ResumeBgm();

  // Applies the stored volumes, then the stored switches, to the sources.
  static void Initialize();

  // How many effects lower the music now; a set break ends every lowering at its next frame.
  static int DuckingCount();
  static bool BreakDucking();
  static void SetBreakDucking(bool on);

  // Volumes 0..1, stored and flushed at once.
  struct Volume {
    static constexpr std::string_view kBgmKey = "SoundManager.Volume.BgmKey";
    static constexpr std::string_view kSeKey = "SoundManager.Volume.SeKey";
    static float Bgm();
    static void SetBgm(float volume);
    static float Se();
    static void SetSe(float volume);
    static void Initialize();
  };

  // The switches: the effects' is flushed at once, the music's reaches storage with the next flush.
  struct Mute {
    static constexpr std::string_view kBgmKey = "BGM";
    static constexpr std::string_view kSeKey = "SE";
    static bool Bgm();
    static void SetBgm(bool muted);
    static bool Se();
    static void SetSe(bool muted);
    static void Initialize();
  };

  void Awake() override;

 private:
  SoundSource& MusicSource();
  const std::vector<SoundSource*>& EffectSources();
  engine::Task<> Lower(SoundSource* source, float duckingVolume);

  SoundSource* bgmSource_ = nullptr;
  engine::Node* seParent_ = nullptr;
  std::vector<SoundSource*> seSources_;
  bool madeEffects_ = false;
};
