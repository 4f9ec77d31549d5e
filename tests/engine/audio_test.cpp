/*
 * Runs the audio module against a folder of small clips that the fixture writes afresh for each
 * test. The module's state is global: SetUp loads the clips but opens no device, each test opens
 * one if it needs it, and TearDown closes it again. Error lines from the log are gathered in
 * errors, so a test can show both that playing went quietly and that a bad clip was reported.
 * TakePlayed gives the names played so far and empties that record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "support/test_env.h"

namespace audio = engine::audio;

namespace {

using Names = std::vector<std::string>;

// Two seconds of a tone. The mixer tells formats apart by their content, so a WAV body serves
// where the game ships Ogg files.
void WriteTone(const std::string& path) {
  constexpr std::uint32_t kRate = 44100, kSamples = kRate * 2;
  std::ofstream out(path, std::ios::binary);
  // Writes the raw bytes in the machine's own order, so it relies on a little-endian machine, as
  // WAV fields are little-endian.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: the other 36 of the 44 header bytes, plus
  // 176400 bytes of samples.
  u32(36 + kSamples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(kSamples * 2);
  for (std::uint32_t i = 0; i < kSamples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listener holds this, so TearDown must remove it before the fixture is gone.
    listener_ = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    folder = testenv::DataDir() + "/sounds";
    std::filesystem::create_directories(folder);
    WriteTone(folder + "/tile_erase.ogg");
    WriteTone(folder + "/bgm_1.ogg");
    std::ofstream(folder + "/broken.ogg") << "not a sound";
    std::ofstream(folder + "/notes.txt") << "not a clip";
    // Both tones and the broken clip count, since loading goes by the extension and decodes
    // nothing yet; notes.txt is passed over.
    ASSERT_EQ(audio::LoadFolder(folder), 3);
  }
  void TearDown() override {
    audio::Close();
    engine::log::RemoveListener(listener_);
  }

  std::string folder;
  Names errors;

 private:
  int listener_ = 0;
};

TEST_F(Audio, WithoutADeviceTheClipsPlayedAreStillRecordedAndNothingFails) {
  ::setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_FALSE(audio::Open());
  EXPECT_FALSE(audio::HasDevice());

  EXPECT_TRUE(audio::PlayMusic("bgm_1"));
  EXPECT_TRUE(audio::PlayEffect("tile_erase"));
  EXPECT_TRUE(audio::PlayEffect("tile_erase"));
  EXPECT_FALSE(audio::PlayEffect("no_such_clip"));
  EXPECT_TRUE(audio::PlayEffect("broken")) << "not decoded without a device";
  // Music and effects share one record in the order they were played, and the unknown clip leaves
  // no entry.
  EXPECT_EQ(audio::TakePlayed(), (Names{"bgm_1", "tile_erase", "tile_erase", "broken"}));
  EXPECT_EQ(audio::TakePlayed(), Names{}) << "each play is reported once";

  EXPECT_TRUE(audio::IsMusicPlaying());
  audio::StopMusic();
  EXPECT_FALSE(audio::IsMusicPlaying());
  EXPECT_EQ(audio::MusicName(), "bgm_1") << "the track keeps its clip";
  EXPECT_EQ(audio::EffectsPlaying(), 0);
  EXPECT_EQ(errors, Names{});
}

TEST_F(Audio, VolumesAreKeptWhileMutedAndHeldToTheirRange) {
  // Set before Open, so the levels must be kept without a device.
  audio::SetMusicVolume(0.3f);
  audio::SetEffectVolume(1.5f);
  audio::SetMusicMuted(true);
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio::EffectVolume(), 1);
  EXPECT_TRUE(audio::MusicMuted());
  EXPECT_FALSE(audio::EffectsMuted());

  ASSERT_TRUE(audio::Open()) << "the tests' audio driver is the silent one";
  audio::SetEffectsMuted(true);
  EXPECT_TRUE(audio::PlayEffect("tile_erase"));
  EXPECT_EQ(audio::EffectsPlaying(), 1) << "a muted effect still plays, unheard";
  EXPECT_EQ(audio::TakePlayed(), Names{"tile_erase"});
  audio::SetMusicMuted(false);
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 0.3f);
}

TEST_F(Audio, EffectsOverlapAndTheOldestGivesWayWhenAllChannelsAreBusy) {
  ASSERT_TRUE(audio::Open());
  EXPECT_TRUE(audio::PlayEffect("bgm_1"));
  EXPECT_TRUE(audio::PlayEffect("tile_erase"));
  EXPECT_TRUE(audio::PlayEffect("tile_erase"));
  EXPECT_EQ(audio::EffectsPlaying(), 3);
  // With the three already playing this asks for 17 at once, one more than the 16 channels, so the
  // oldest, bgm_1, is cut off.
  for (int i = 0; i < 14; ++i) EXPECT_TRUE(audio::PlayEffect("tile_erase"));
  EXPECT_EQ(audio::EffectsPlaying(), 16);
  EXPECT_TRUE(audio::IsEffectPlaying("tile_erase"));
  // All 16 channels hold tile_erase by now, so stopping that one name leaves none playing.
  audio::StopEffect("tile_erase");
  EXPECT_EQ(audio::EffectsPlaying(), 0) << "the first effect gave its channel to the last";
  EXPECT_FALSE(audio::IsEffectPlaying("tile_erase"));
  EXPECT_FALSE(audio::IsEffectPlaying("no_such_clip"));

  EXPECT_TRUE(audio::PlayMusic("bgm_1", true));
  EXPECT_TRUE(audio::IsMusicPlaying());
  EXPECT_EQ(errors, Names{});

  EXPECT_TRUE(audio::PlayEffect("broken"));
  EXPECT_TRUE(audio::PlayEffect("broken"));
  EXPECT_EQ(errors.size(), 1u) << "a clip that can't be decoded is reported once";
  // Music reports the same bad clip once more, apart from the effects' report.
  EXPECT_TRUE(audio::PlayMusic("broken"));
  EXPECT_EQ(errors.size(), 2u);
  // 1 + 2 + 14 effects, 1 track, 2 broken effects and 1 broken track make 21; plays that failed to
  // decode are recorded too.
  EXPECT_EQ(audio::TakePlayed().size(), 21u);
}

TEST_F(Audio, TheShippedClipsDecodeAndPlay) {
  ASSERT_TRUE(audio::Open());
  std::string shipped = testenv::AssetsDir() + "/sounds";
  ASSERT_GT(audio::LoadFolder(shipped), 0);
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().extension() != ".ogg") continue;
    std::string name = entry.path().stem().string();
    EXPECT_TRUE(name.starts_with("bgm_") ? audio::PlayMusic(name) : audio::PlayEffect(name)) << name;
  }
  EXPECT_EQ(errors, Names{});
  // Holds only if at least one shipped clip has the bgm_ prefix, as nothing else here starts
  // music.
  EXPECT_TRUE(audio::IsMusicPlaying());
}

}  // namespace
