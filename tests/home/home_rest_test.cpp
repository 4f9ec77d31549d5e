// A Home at rest costs the store nothing but the ten-second save, however often its labels ask for
// the lives while they recover.
#include <string>

#include "data/user/user_data.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "play/play_fixture.h"

namespace {

using playtest::PlayTest;

TEST_F(PlayTest, AHomeAtRestWritesOnlyItsTenSecondSave) {
  ASSERT_TRUE(platform::files::MakeFolders(testenv::DataDir() + "/game"));
  {
    platform::PreferenceStore store(testenv::DataDir() + "/game/" + std::string(platform::kPrefsFileName));
    store.SetInt(UserData::PuzzleProgressKey, 30);
    store.SetInt(UserData::TutorialCategoryKey, 8);
    store.SetInt(UserData::IsAppRatedKey, 1);
    store.SetInt(UserData::LifeKey, 2);  // recovering: the counter and the countdown ask every frame
    ASSERT_TRUE(store.Save());
  }
  Launch();
  ASSERT_TRUE(Until([&] { return CanTap("getButton"); }, 30));
  Tap("getButton");
  ASSERT_TRUE(Until([&] { return CanTap("getDialog/window/okButton"); }, 10));
  Tap("getDialog/window/okButton");
  ASSERT_TRUE(Until([&] { return CanTap("playButton"); }, 10));
  Step(2);
  Do("stats");
  Step(30);
  nlohmann::json stats = Do("stats");
  EXPECT_LE(stats["store_writes"].get<int>(), 3) << stats.dump();
  EXPECT_EQ(UserData::GetLife(), 2);
}

}  // namespace
