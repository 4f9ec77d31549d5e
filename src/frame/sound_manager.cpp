/*
 * Keeps one sound object for the run and routes all music and effect calls through it. The static
 * calls reach the object through Instance(), which finds or makes it, and its sources are built
 * when first asked for. Volumes and mute switches live in the preference store and are put on the
 * sources again when the object awakes. Ducking runs as a routine per effect, and the routines
 * share a counter and a break flag.
 */
#include "frame/sound_manager.h"

#include <optional>
#include <string>

#include "engine/core/scene.h"
#include "frame/asset_folder.h"
#include "platform/preference_store.h"

namespace {

// Shared by the static calls and kept outside the object, so the table and the ducking state do
// not depend on its lifetime.
struct State {
  engine::Ref<SoundManager> instance;
  std::optional<SoundPool> pool;
  int duckingCount = 0;
  bool breakDucking = false;
};

State& S() {
  static State state;
  return state;
}

engine::Node& NewObject(std::string_view name, engine::Node& parent) {
  return parent.AddChild(std::string(name));
}

template <class T, class... Args>
T& NewObjectWith(std::string_view name, engine::Node& parent, Args&&... args) {
  return NewObject(name, parent).Add<T>(std::forward<Args>(args)...);
}

// The active scene is searched before the persistent objects, so a sound object placed in that
// scene is the one taken.
SoundManager* FindInScenes() {
  if (engine::Scene* scene = engine::scenes::Active())
    if (auto* found = scene->root().GetInChildren<SoundManager>(true)) return found;
  return engine::scenes::Persistent().GetInChildren<SoundManager>(true);
}

constexpr int kOn = 1;
constexpr int kOff = 0;

}  // namespace

SoundManager& SoundManager::Instance() {
  if (SoundManager* held = S().instance.get()) return *held;
  SoundManager* found = FindInScenes();
  if (!found) {
    // Awake holds it and applies the stored settings.
    found = &NewObjectWith<SoundManager>(kObjectName, engine::scenes::Persistent());
  } else {
    found->node().DontDestroyOnLoad();
  }
  S().instance = found;
  return *found;
}

void SoundManager::Awake() {
  // A further sound object leaves the held one in place and does not apply the settings a second
  // time.
  if (S().instance && S().instance.get() != this) return;
  // Must come before the two Initialize calls: they reach the sources through Instance(), which
  // would otherwise start looking for an object again.
  S().instance = this;
  if (node().parent() != &engine::scenes::Persistent()) node().DontDestroyOnLoad();
  Volume::Initialize();
  Mute::Initialize();
}

const SoundPool& SoundManager::SoundPool() {
  auto& pool = S().pool;
  // Loaded once. A missing table yields an empty pool, which is kept as well, so the file is not
  // tried again on later calls.
  if (!pool) pool = ::SoundPool::Load(frame::AssetFolder() + "/" + std::string(::SoundPool::kTablePath));
  return *pool;
}

SoundSource& SoundManager::MusicSource() {
  if (!bgmSource_)
    bgmSource_ = &NewObjectWith<SoundSource>(kMusicChild, node(), SoundSource::Track::Music, "", true);
  return *bgmSource_;
}

const std::vector<SoundSource*>& SoundManager::EffectSources() {
  if (!madeEffects_) {
    // A flag rather than a test for an empty list, since a table without effects also leaves the
    // list empty and would be gone through on every call.
    madeEffects_ = true;
    if (!seParent_) seParent_ = &NewObject(kEffectChild, node());
    for (const std::string& clip : SoundPool().Se)
      seSources_.push_back(
          &NewObjectWith<SoundSource>(clip, *seParent_, SoundSource::Track::Effect, clip, false));
  }
  return seSources_;
}

SoundSource& SoundManager::BgmSource() { return Instance().MusicSource(); }
const std::vector<SoundSource*>& SoundManager::SeSources() { return Instance().EffectSources(); }

void SoundManager::PlayBgm(std::string_view name) {
  SoundSource& source = BgmSource();
  if (source.Clip() == name) return;
  for (const std::string& clip : SoundPool().Bgm) {
    if (clip != name) continue;
    // Stop must come before SetClip: the source stops the music only while the engine's music name
    // equals its own clip, so with the new name already set the old music would not be stopped
    // here.
    source.Stop();
    source.SetClip(clip);
    source.Play();
    return;
  }
}

void SoundManager::PlaySe(std::string_view name, bool ducking, float duckingVolume) {
  for (SoundSource* source : SeSources()) {
    if (source->Clip() != name) continue;
    source->Play();
    if (ducking) Instance().StartRoutine(Instance().Lower(source, duckingVolume));
    return;
  }
}

// Lowers the music for as long as the effect sounds. The level is taken from the stored volume,
// not the current one, so overlapping effects do not multiply: at a stored 0.8, two effects with
// 0.5 both set 0.4. The volume goes straight to the source, which leaves the player's stored
// setting unchanged.
engine::Task<> SoundManager::Lower(SoundSource* source, float duckingVolume) {
  ++S().duckingCount;
  BgmSource().SetVolume(Volume::Bgm() * duckingVolume);
  while (source->IsPlaying()) {
    // The flag is not cleared here, so it reaches every waiting routine, and an effect ducked
    // while it is still set gives the music its volume back at once.
    if (S().breakDucking) {
      BgmSource().SetVolume(Volume::Bgm());
      S().duckingCount = 0;
      co_return;
    }
    co_await engine::NextFrame();
  }
  // Only the last effect to end restores the music: with two sounding, the count goes from 2 to 1
  // and the music stays low, then to 0.
  if (--S().duckingCount == 0) BgmSource().SetVolume(Volume::Bgm());
}

void SoundManager::StopBgm() { BgmSource().Stop(); }

void SoundManager::StopSe() {
  for (SoundSource* source : SeSources()) source->Stop();
}

void SoundManager::StopSe(std::string_view name) {
  for (SoundSource* source : SeSources()) {
    if (source->Clip() != name) continue;
    source->Stop();
    return;
  }
}

void SoundManager::PauseBgm() { BgmSource().Pause(); }
void SoundManager::ResumeBgm() { BgmSource().UnPause(); }

void SoundManager::Initialize() {
  Volume::Initialize();
  Mute::Initialize();
}

int SoundManager::DuckingCount() { return S().duckingCount; }
bool SoundManager::BreakDucking() { return S().breakDucking; }
void SoundManager::SetBreakDucking(bool on) { S().breakDucking = on; }

// Without a stored value the music plays at full volume.
float SoundManager::Volume::Bgm() { return platform::Prefs().GetFloat(kBgmKey, 1); }
void SoundManager::Volume::SetBgm(float volume) {
  BgmSource().SetVolume(volume);
  platform::Prefs().SetFloat(kBgmKey, volume);
  platform::Prefs().Save();
}
float SoundManager::Volume::Se() { return platform::Prefs().GetFloat(kSeKey, 1); }
void SoundManager::Volume::SetSe(float volume) {
  for (SoundSource* source : SeSources()) source->SetVolume(volume);
  platform::Prefs().SetFloat(kSeKey, volume);
  platform::Prefs().Save();
}
void SoundManager::Volume::Initialize() {
  // Reads the stored value, or the default, and sends it through the setter, which puts it on the
  // source and writes it back.
  SetBgm(Bgm());
  SetSe(Se());
}

// Only a stored 1 means muted; a missing entry or another number reads as sounding.
bool SoundManager::Mute::Bgm() { return platform::Prefs().GetInt(kBgmKey, kOff) == kOn; }
void SoundManager::Mute::SetBgm(bool muted) {
  BgmSource().SetMute(muted);
  platform::Prefs().SetInt(kBgmKey, muted ? kOn : kOff);
}
bool SoundManager::Mute::Se() { return platform::Prefs().GetInt(kSeKey, kOff) == kOn; }
void SoundManager::Mute::SetSe(bool muted) {
  for (SoundSource* source : SeSources()) source->SetMute(muted);
  platform::Prefs().SetInt(kSeKey, muted ? kOn : kOff);
  platform::Prefs().Save();
}
void SoundManager::Mute::Initialize() {
  // The music switch goes first, so the save at the end of SetSe flushes it too.
  SetBgm(Bgm());
  SetSe(Se());
}
