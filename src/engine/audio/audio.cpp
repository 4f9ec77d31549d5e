/*
 * Keeps all sound state in one static Audio object and mirrors it into SDL_mixer while a device is
 * open. LoadFolder fills the clip table; PlayMusic and PlayEffect look a name up there, record it,
 * and touch the mixer only if Open has succeeded. Names, volumes and flags are therefore stored
 * first and hold without a device, and Open applies the stored volumes. Effects are decoded on
 * first play and kept until Close or a reload of their clip, while music is loaded anew for each
 * PlayMusic.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>

#include "engine/core/log.h"

namespace engine::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkBytes = 1024;
// Enough for the busiest moment of play (a clear sweep over a full board) to overlap.
constexpr int kChannels = 16;
constexpr int kFadeInMs = 200;
constexpr int kFadeOutMs = 200;
// The record of plays is for whoever asks (the test driver); the game itself never does.
constexpr std::size_t kMaxRecorded = 256;

struct Clip {
  std::string path;
  // Null until the first play with a device, and again after Close.
  Mix_Chunk* chunk = nullptr;
  // Set when decoding failed, so that later plays skip the file; only loading the clip again
  // through LoadFolder clears it.
  bool broken = false;
};

// What was last started on a mixer channel. The entry stays after the sound ends, so Mix_Playing
// has to confirm that it is still heard.
struct Channel {
  const Clip* clip = nullptr;
  // The value of Audio::plays at the start: higher is later, and 0 means not used since the device
  // opened.
  std::uint64_t started = 0;
};

struct Audio {
  bool open = false;
  // Channels point at the clips in here. That holds because a map doesn't move its elements and
  // none is ever erased. The transparent comparison lets a string_view be looked up without
  // building a string.
  std::map<std::string, Clip, std::less<>> clips;
  Mix_Music* music = nullptr;
  std::string musicName;
  // What the game asked for, not what is heard: it stays true after a track has ended by itself or
  // failed to load.
  bool musicPlaying = false;
  bool musicPaused = false;
  float musicVolume = 1, effectVolume = 1;
  bool musicMuted = false, effectsMuted = false;
  std::array<Channel, kChannels> channels{};
  std::uint64_t plays = 0;
  std::deque<std::string> played;
};

Audio& A() {
  static Audio audio;
  return audio;
}

// Scales 0..1 to the mixer's 0..128: 0.5 gives 64, and a muted volume gives 0 while the stored one
// is kept.
int MixerVolume(float volume, bool muted) {
  return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ApplyVolumes() {
  auto& a = A();
  if (!a.open) return;
  Mix_VolumeMusic(MixerVolume(a.musicVolume, a.musicMuted));
  Mix_Volume(-1, MixerVolume(a.effectVolume, a.effectsMuted));
}

// Keeps the newest 256 names; one more drops the oldest, so the record can't grow when nobody
// takes it.
void Record(std::string_view name) {
  auto& a = A();
  a.played.emplace_back(name);
  if (a.played.size() > kMaxRecorded) a.played.pop_front();
}

Clip* Find(std::string_view name) {
  auto& a = A();
  auto it = a.clips.find(name);
  if (it == a.clips.end()) {
    log::Once(LogLevel::Warning, "sound:" + std::string(name),
              fmt::format("No sound clip is named '{}'", name));
    return nullptr;
  }
  return &it->second;
}

// Halts the track at once, without a fade, before its memory goes. Needs the device still open if
// music is loaded.
void FreeMusic() {
  auto& a = A();
  if (!a.music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(a.music);
  a.music = nullptr;
}

// The first quiet channel, or else the one whose effect started longest ago.
int FreeChannel() {
  auto& a = A();
  int oldest = 0;
  for (int i = 0; i < kChannels; ++i) {
    if (!Mix_Playing(i)) return i;
    if (a.channels[static_cast<std::size_t>(i)].started <
        a.channels[static_cast<std::size_t>(oldest)].started)
      oldest = i;
  }
  // Every channel is busy here. With starts 7, 3 and 9 on the first three and later ones on the
  // rest, channel 1 is cut off and reused.
  Mix_HaltChannel(oldest);
  return oldest;
}

}  // namespace

bool Open() {
  auto& a = A();
  if (a.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning("No audio device ({}); the game is silent", SDL_GetError());
    return false;
  }
  // Missing Ogg support is only logged: the device still opens, and each clip then reports its own
  // failure.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    log::Warning("The audio mixer cannot decode Ogg files: {}", Mix_GetError());
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkBytes) != 0) {
    log::Warning("No audio device ({}); the game is silent", Mix_GetError());
    // Undoes the steps above in reverse, so that a later Open starts afresh.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // Must come before ApplyVolumes, which does nothing while the device counts as closed.
  a.open = true;
  ApplyVolumes();
  log::Info("Audio opened");
  return true;
}

void Close() {
  auto& a = A();
  if (!a.open) return;
  // Playback stops and chunks and music are freed while the mixer is still open; only then do the
  // mixer and the SDL subsystem shut down.
  Mix_HaltChannel(-1);
  FreeMusic();
  for (auto& [name, clip] : a.clips) {
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
    // Without this a play after the next Open would use freed memory; null makes PlayEffect decode
    // the file again.
    clip.chunk = nullptr;
  }
  a.channels = {};
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
}

bool HasDevice() { return A().open; }

int LoadFolder(const std::string& folder) {
  auto& a = A();
  std::error_code ec;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // The extension is compared exactly, so "tap.ogg" becomes the clip "tap" and "tap.OGG" is
    // passed over.
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".ogg") continue;
    std::string name = entry.path().stem().string();
    auto& clip = a.clips[name];
    // A name loaded before is replaced in place: the old sound is freed first, and the new entry
    // starts undecoded and not broken.
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
    clip = Clip{entry.path().string()};
    ++count;
  }
  if (ec) log::Warning("The sound folder {} can't be read: {}", folder, ec.message());
  return count;
}

bool HasClip(std::string_view name) { return A().clips.find(name) != A().clips.end(); }

bool PlayMusic(std::string_view name, bool loop) {
  auto& a = A();
  Clip* clip = Find(name);
  if (!clip) return false;
  Record(name);
  // The state changes even when nothing can be heard, so true means that the name is known, not
  // that sound came out.
  a.musicName = std::string(name);
  a.musicPlaying = true;
  a.musicPaused = false;
  if (!a.open) return true;
  // Also leaves a.music null, so a file that can't be opened below is noticed rather than the old
  // track being played again.
  FreeMusic();
  // Read by content, not by the file's name.
  if (SDL_RWops* file = SDL_RWFromFile(clip->path.c_str(), "rb")) a.music = Mix_LoadMUS_RW(file, 1);
  if (!a.music) {
    log::Once(LogLevel::Error, "music:" + clip->path,
              fmt::format("The music {} can't be decoded: {}", clip->path, Mix_GetError()));
    return true;
  }
  // Fading in over a halted track: a fade-out still running would make the mixer wait for it.
  Mix_FadeInMusic(a.music, loop ? -1 : 1, kFadeInMs);
  ApplyVolumes();
  return true;
}

void StopMusic() {
  auto& a = A();
  // IsMusicPlaying turns false at once, though the sound takes another 200 ms to fade. The track
  // stays loaded until the next PlayMusic or Close.
  a.musicPlaying = false;
  a.musicPaused = false;
  if (a.open && a.music) Mix_FadeOutMusic(kFadeOutMs);
}

void PauseMusic() {
  auto& a = A();
  if (!a.musicPlaying) return;
  a.musicPaused = true;
  if (a.open) Mix_PauseMusic();
}

void ResumeMusic() {
  auto& a = A();
  if (!a.musicPaused) return;
  a.musicPaused = false;
  if (a.open) Mix_ResumeMusic();
}

const std::string& MusicName() { return A().musicName; }

bool IsMusicPlaying() {
  auto& a = A();
  // The pause has to be checked here, since the mixer counts a paused track as playing.
  if (!a.musicPlaying || a.musicPaused) return false;
  // Without a device the track plays on unheard; with one, a track that was not looped ends by itself.
  return !a.open || (a.music && Mix_PlayingMusic());
}

bool PlayEffect(std::string_view name) {
  auto& a = A();
  Clip* clip = Find(name);
  if (!clip) return false;
  Record(name);
  if (!a.open || clip->broken) return true;
  if (!clip->chunk) {
    // Closed here rather than by the mixer, which leaves the file open when it can't decode it.
    if (SDL_RWops* file = SDL_RWFromFile(clip->path.c_str(), "rb")) {
      clip->chunk = Mix_LoadWAV_RW(file, 0);
      SDL_RWclose(file);
    }
    if (!clip->chunk) {
      clip->broken = true;
      log::Error("The sound {} can't be decoded: {}", clip->path, Mix_GetError());
      return true;
    }
  }
  // Picked only after decoding has succeeded, because it may silence another effect to make room.
  int channel = FreeChannel();
  if (Mix_PlayChannel(channel, clip->chunk, 0) < 0) return true;
  // Counting up before storing makes the first play 1, which keeps 0 for unused channels.
  a.channels[static_cast<std::size_t>(channel)] = {clip, ++a.plays};
  return true;
}

void StopEffects() {
  if (A().open) Mix_HaltChannel(-1);
}

void StopEffect(std::string_view name) {
  auto& a = A();
  if (!a.open) return;
  // Looks the name up directly instead of through Find, so an unknown name is ignored without a
  // warning.
  auto it = a.clips.find(name);
  if (it == a.clips.end()) return;
  for (int i = 0; i < kChannels; ++i)
    if (a.channels[static_cast<std::size_t>(i)].clip == &it->second && Mix_Playing(i)) Mix_HaltChannel(i);
}

bool IsEffectPlaying(std::string_view name) {
  auto& a = A();
  if (!a.open) return false;
  auto it = a.clips.find(name);
  if (it == a.clips.end()) return false;
  for (int i = 0; i < kChannels; ++i)
    if (a.channels[static_cast<std::size_t>(i)].clip == &it->second && Mix_Playing(i)) return true;
  return false;
}

int EffectsPlaying() { return A().open ? Mix_Playing(-1) : 0; }

float MusicVolume() { return A().musicVolume; }
void SetMusicVolume(float volume) {
  A().musicVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}
float EffectVolume() { return A().effectVolume; }
void SetEffectVolume(float volume) {
  A().effectVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}
bool MusicMuted() { return A().musicMuted; }
void SetMusicMuted(bool muted) {
  A().musicMuted = muted;
  ApplyVolumes();
}
bool EffectsMuted() { return A().effectsMuted; }
void SetEffectsMuted(bool muted) {
  A().effectsMuted = muted;
  ApplyVolumes();
}

std::vector<std::string> TakePlayed() {
  auto& a = A();
  // Copied out before the clear, so each name is handed over once; silent and undecodable plays
  // are among them.
  std::vector<std::string> out(a.played.begin(), a.played.end());
  a.played.clear();
  return out;
}

}  // namespace engine::audio
