/*
 * Drives SoundManager, SoundPool and TapSound with the real sound assets and reads the outcome
 * from the audio layer: the clips it reports as played, its volumes, its mutes and the effects
 * still running. The fixture loads the clips and an empty scene for each test and shuts both down
 * afterwards, so the sound object is made anew by the first call that needs it. Reading the played
 * clips also empties that list, which makes the order of those checks matter. Settings travel
 * through the preference store, and a second store on the same path shows what has reached the
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/controls/button.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "frame/asset_folder.h"
#include "frame/sound_manager.h"
#include "frame/tap_sound.h"
#include "platform/preference_store.h"
#include "scene_kit.h"
#include "support/test_env.h"

namespace {

namespace audio = engine::audio;
using Names = std::vector<std::string>;

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    // The clips have to be loaded before a test touches SoundManager. If none are found, this
    // assert ends SetUp and gtest skips the test body.
    ASSERT_GT(audio::LoadFolder(testenv::AssetsDir() + "/sounds"), 0);
    engine::scenes::Register("Home", [](engine::Scene&) {});
    engine::scenes::LoadNow("Home");
  }
  void TearDown() override {
    engine::scenes::Shutdown();
    audio::Close();
  }
  // What the file holds now, read by a second store as a fresh run would.
  static platform::PreferenceStore Stored() { return platform::PreferenceStore(platform::Prefs().Path()); }
};

TEST_F(Sound, EveryClipOfTheShippedTableIsInTheAssets) {
  const SoundPool& pool = SoundManager::SoundPool();
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments;
  // a list of one name does without them.
  EXPECT_EQ(pool.Bgm, (Names{"bgm_1", "bgm_2"}));
  EXPECT_EQ(pool.Se.front(), "button_1");
  EXPECT_EQ(pool.Se.size(), 26u);
  for (const auto& list : {pool.Bgm, pool.Se})
    for (const std::string& clip : list) EXPECT_TRUE(audio::HasClip(clip)) << clip;
}

TEST_F(Sound, TableRowsOfNoListAreSkipped) {
  // The header, the unknown kind "voice", the "se" row without a clip and the blank line add
  // nothing. The last row counts although no line end follows it, so "a" goes to Bgm and "b" and
  // "d" go to Se.
  SoundPool pool = SoundPool::Parse("list\tclip\r\nbgm\ta\r\nse\tb\r\nvoice\tc\r\nse\t\r\n\r\nse\td");
  EXPECT_EQ(pool.Bgm, Names{"a"});
  EXPECT_EQ(pool.Se, (Names{"b", "d"}));
}

TEST_F(Sound, SoundObjectIsMadeOnceWithItsSourcesAndOutlivesSceneLoads) {
  SoundManager& manager = SoundManager::Instance();
  EXPECT_EQ(manager.node().Name(), "SoundManager");
  ASSERT_NE(manager.node().Find("Bgm"), nullptr);
  EXPECT_TRUE(SoundManager::BgmSource().Loop());
  const auto& sources = SoundManager::SeSources();
  // There is one source for each effect in the table, and the one at index 2 sits on the node
  // Se/tile_erase. Effect sources play once, while the music source loops.
  ASSERT_EQ(sources.size(), SoundManager::SoundPool().Se.size());
  EXPECT_EQ(&sources[2]->node(), manager.node().Find("Se/tile_erase"));
  EXPECT_FALSE(sources[2]->Loop());

  engine::scenes::LoadNow("Home");
  EXPECT_EQ(&SoundManager::Instance(), &manager);
}

TEST_F(Sound, SceneDataMayPlaceTheSoundObject) {
  // Here the scene brings a SoundManager on a node with another name. The node has to end up under
  // the persistent root, and Instance() has to return that component instead of making a second
  // one.
  engine::scenes::Register("Boot",
                           [](engine::Scene& scene) { scene.root().AddChild("sound").Add<SoundManager>(); });
  engine::scenes::LoadNow("Boot");
  ASSERT_NE(engine::scenes::Persistent().Find("sound"), nullptr) << "kept for the run from its first frame";
  SoundManager& placed = *engine::scenes::Persistent().Find("sound")->Get<SoundManager>();
  EXPECT_EQ(&SoundManager::Instance(), &placed);
  engine::scenes::LoadNow("Home");
  EXPECT_EQ(&SoundManager::Instance(), &placed);
}

TEST_F(Sound, MusicKeepsItsClipAndOnlyAnotherNameRestartsIt) {
  // The source keeps its clip name after StopBgm(), and PlayBgm() with that same name starts
  // nothing, so the music stays silent. Names outside the music list leave the clip as it was.
  SoundManager::PlayBgm("bgm_1");
  EXPECT_EQ(audio::TakePlayed(), Names{"bgm_1"});
  SoundManager::PlayBgm("bgm_1");
  SoundManager::StopBgm();
  SoundManager::PlayBgm("bgm_1");  // stopped, and still not started again
  EXPECT_FALSE(audio::IsMusicPlaying());
  SoundManager::PlayBgm("no_such_music");
  SoundManager::PlayBgm("button_1");  // an effect, not music
  EXPECT_EQ(audio::TakePlayed(), Names{});
  EXPECT_EQ(SoundManager::BgmSource().Clip(), "bgm_1");

  SoundManager::PlayBgm("bgm_2");
  EXPECT_EQ(audio::TakePlayed(), Names{"bgm_2"});
  EXPECT_TRUE(audio::IsMusicPlaying());
  SoundManager::PauseBgm();
  EXPECT_FALSE(audio::IsMusicPlaying());
  SoundManager::ResumeBgm();
  EXPECT_TRUE(audio::IsMusicPlaying());
  EXPECT_EQ(audio::TakePlayed(), Names{}) << "resuming goes on where it was";
}

TEST_F(Sound, EffectsOverlapAndUnknownNamesPlayNothingAndLogNothing) {
  ASSERT_TRUE(audio::Open());
  std::vector<std::string> lines;
  // The listener writes to lines by reference, so it is removed as soon as the calls under test
  // are done; it must not outlive the vector.
  int id =
      engine::log::AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  SoundManager::PlaySe("tile_erase");
  SoundManager::PlaySe("tile_erase");
  SoundManager::PlaySe("no_such_effect");
  SoundManager::PlaySe("bgm_1");  // music, not an effect
  engine::log::RemoveListener(id);
  EXPECT_EQ(audio::TakePlayed(), (Names{"tile_erase", "tile_erase"}));
  EXPECT_EQ(audio::EffectsPlaying(), 2);
  EXPECT_EQ(lines, Names{});

  SoundManager::PlaySe("coin");
  // Three effects run at this point. Stopping by name ends both copies of tile_erase and leaves
  // coin; stopping without a name ends the rest.
  SoundManager::StopSe("tile_erase");
  EXPECT_EQ(audio::EffectsPlaying(), 1);
  SoundManager::StopSe();
  EXPECT_EQ(audio::EffectsPlaying(), 0);
}

TEST_F(Sound, DuckingLowersTheMusicUntilTheLastLoweringEffectEnds) {
  ASSERT_TRUE(audio::Open());
  SoundManager::PlayBgm("bgm_1");
  // Both effects lower the music, so the count is 2 and the volume is 0.2, neither the 0.5 of the
  // first nor the product 0.1.
  SoundManager::PlaySe("clear", true, 0.5f);
  SoundManager::PlaySe("coin", true, 0.2f);
  EXPECT_EQ(SoundManager::DuckingCount(), 2);
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 0.2f);
  SoundManager::StopSe("coin");
  // The count is brought up to date by a frame, so one runs between stopping an effect and reading
  // it. The volume does not climb back to the 0.5 that "clear" had asked for.
  frametest::Frames(1);
  EXPECT_EQ(SoundManager::DuckingCount(), 1);
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 0.2f) << "lowered until the last one ends";
  SoundManager::StopSe("clear");
  frametest::Frames(1);
  EXPECT_EQ(SoundManager::DuckingCount(), 0);
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 1);

  SoundManager::PlaySe("clear", true, 0.5f);
  // Breaking the ducking gives the music its volume back within a frame, while the effect that
  // lowered it plays on.
  SoundManager::SetBreakDucking(true);
  frametest::Frames(1);
  EXPECT_EQ(SoundManager::DuckingCount(), 0);
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 1);
  EXPECT_TRUE(audio::IsEffectPlaying("clear"));
}

TEST_F(Sound, FreshInstallPlaysAtFullVolumeAndWritesTheSettingsBack) {
  // Called for its side effect: making the object reads the four settings and writes them back,
  // which the key checks at the end depend on.
  SoundManager::Instance();
  EXPECT_FLOAT_EQ(SoundManager::Volume::Bgm(), 1);
  EXPECT_FLOAT_EQ(SoundManager::Volume::Se(), 1);
  EXPECT_FALSE(SoundManager::Mute::Bgm());
  EXPECT_FALSE(SoundManager::Mute::Se());
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 1);
  EXPECT_FALSE(audio::MusicMuted());
  auto stored = Stored();
  for (auto key : {SoundManager::Volume::kBgmKey, SoundManager::Volume::kSeKey, SoundManager::Mute::kBgmKey,
                   SoundManager::Mute::kSeKey})
    EXPECT_TRUE(stored.HasKey(key)) << key;
}

TEST_F(Sound, MusicSwitchWaitsForTheNextFlushWhileTheEffectSwitchIsStoredAtOnce) {
  SoundManager::Instance();
  SoundManager::Mute::SetBgm(true);
  EXPECT_TRUE(SoundManager::Mute::Bgm());
  EXPECT_TRUE(audio::MusicMuted());
  EXPECT_EQ(Stored().GetInt(SoundManager::Mute::kBgmKey), 0) << "killed now, the switch would be lost";

  SoundManager::Mute::SetSe(true);
  EXPECT_TRUE(audio::EffectsMuted());
  auto stored = Stored();
  EXPECT_EQ(stored.GetInt(SoundManager::Mute::kSeKey), 1);
  EXPECT_EQ(stored.GetInt(SoundManager::Mute::kBgmKey), 1) << "carried by the effect switch's flush";

  // Unlike the music switch, the volume setter reaches the file at once: the second store reads
  // 0.25 with no other flush in between.
  SoundManager::Volume::SetBgm(0.25f);
  EXPECT_FLOAT_EQ(audio::MusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(Stored().GetFloat(SoundManager::Volume::kBgmKey), 0.25f);
}

TEST_F(Sound, StoredSettingsAreAppliedWhenTheSoundObjectIsMade) {
  // The settings go in before anything touches SoundManager, because they are applied when the
  // object is made, here by PlaySe().
  platform::Prefs().SetFloat(SoundManager::Volume::kSeKey, 0.4f);
  platform::Prefs().SetInt(SoundManager::Mute::kBgmKey, 1);
  platform::Prefs().SetInt(SoundManager::Mute::kSeKey, 2);  // only 1 counts as muted
  SoundManager::PlaySe("coin");
  EXPECT_FLOAT_EQ(audio::EffectVolume(), 0.4f);
  EXPECT_FLOAT_EQ(SoundManager::SeSources().back()->Volume(), 0.4f);
  EXPECT_TRUE(audio::MusicMuted());
  EXPECT_FALSE(audio::EffectsMuted());
  // The stored 2 was taken as not muted, and the cleaned-up value 0 has replaced it.
  EXPECT_EQ(platform::Prefs().GetInt(SoundManager::Mute::kSeKey), 0);
}

TEST_F(Sound, TapSoundClicksForAPrimaryTapOrASubmitOnlyWhileItsControlTakesInput) {
  engine::Node& canvas = frametest::Canvas(engine::scenes::Active()->root(), "canvas");
  engine::Node& node = canvas.AddChild("okButton");
  node.rect().SetSize({200, 100});
  node.Add<engine::Graphic>();
  auto& button = node.Add<engine::Button>();
  auto& tap = node.Add<TapSound>();
  tap.selectable = &button;
  frametest::Frames(1);
  // Empties the list, so the checks below count only the sounds made from here on.
  audio::TakePlayed();

  frametest::Tap();
  tap.OnSubmit();
  EXPECT_EQ(audio::TakePlayed(), (Names{"button_1", "button_1"}));

  engine::input::PointerDown(frametest::kScreenCentre, 1);
  frametest::Frames(1);
  engine::input::PointerUp(frametest::kScreenCentre, 1);
  frametest::Frames(1);
  EXPECT_EQ(audio::TakePlayed(), Names{}) << "the right button";

  // Two separate reasons for silence: first not interactable, then interactable but disabled.
  // Interactable is switched back on in between so that the second check rests on the enabled
  // state alone.
  button.SetInteractable(false);
  tap.Play();
  button.SetInteractable(true);
  button.SetEnabled(false);
  tap.Play();
  EXPECT_EQ(audio::TakePlayed(), Names{});

  // Without a control there is nothing to ask, so the sound plays. An empty sound name plays
  // nothing, which leaves a single "coin" from the two calls.
  tap.selectable = nullptr;
  tap.sound = "coin";
  tap.Play();
  tap.sound.clear();
  tap.Play();
  EXPECT_EQ(audio::TakePlayed(), Names{"coin"});
}

}  // namespace
