// Music and sound effects by clip name. Music plays on one track with a short fade; effects
// overlap on a pool of channels. Without an audio device the game is silent, and everything else
// (names, volumes, mutes, the record of what was played) works the same.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Opens the audio device; false, with a warning in the log, when there is none.
bool Open();
void Close();
bool HasDevice();

// Makes every .ogg file of the folder a clip named after its file; returns how many. Clips are
// decoded when first played.
int LoadFolder(const std::string& folder);
bool HasClip(std::string_view name);

// Starts the clip from its beginning as the music, in place of what played before; false for a
// name that no clip has.
bool PlayMusic(std::string_view name, bool loop = true);
void StopMusic();
void PauseMusic();
void ResumeMusic();
// The clip last given to the music track, kept after it stops.
const std::string& MusicName();
bool IsMusicPlaying();

// Plays the clip once, on top of whatever plays; false for a name that no clip has.
bool PlayEffect(std::string_view name);
void StopEffects();
// Stops every play of this clip.
void StopEffect(std::string_view name);
// Whether a play of this clip is still sounding; never without a device.
bool IsEffectPlaying(std::string_view name);
// How many effects are sounding now.
int EffectsPlaying();

// Volumes 0..1, kept while muted.
float MusicVolume();
void SetMusicVolume(float volume);
float EffectVolume();
void SetEffectVolume(float volume);
bool MusicMuted();
void SetMusicMuted(bool muted);
bool EffectsMuted();
void SetEffectsMuted(bool muted);

// The clips played (music and effects) since the last call, oldest first.
std::vector<std::string> TakePlayed();

}  // namespace engine::audio
